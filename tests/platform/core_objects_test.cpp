// Object lifecycle, templates, messages, events and determinism of the engine core.
#include <gtest/gtest.h>

#include "platform/app/HeadlessPlatform.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"

namespace tolm {
namespace {

// Checks the engine core by building small scenes, stepping them frame by frame and comparing what
// happened with the expected order or state. Recorder writes each lifecycle hook into a log that
// the test owns and the component only refers to. Most of the flow is the same: create objects,
// add components, commit the object so that its hooks may run, then run frames. Templates,
// messages, events, lookups, transforms and seeded random runs are checked with small components
// declared inside the tests.
struct Recorder : Component {
  explicit Recorder(std::vector<std::string>& log, std::string who = "r") : log(log), who(std::move(who)) {}
  void Awake() override { log.push_back(who + " Awake"); }
  void OnEnable() override { log.push_back(who + " OnEnable"); }
  void Start() override { log.push_back(who + " Start"); }
  // Only the first call is logged, so a test can run several frames and still compare against a
  // short, fixed list.
  void Update() override { if (updates++ == 0) log.push_back(who + " Update"); }
  void LateUpdate() override { if (lates++ == 0) log.push_back(who + " LateUpdate"); }
  void OnDisable() override { log.push_back(who + " OnDisable"); }
  void OnDestroy() override { log.push_back(who + " OnDestroy"); }
  std::vector<std::string>& log;
  std::string who;
  int updates = 0, lates = 0;
};

using Log = std::vector<std::string>;

TEST(Lifecycle, AwakeEnableStartUpdateInOrder) {
  Log log;  // outlives the scene, whose teardown still calls the hooks
  HeadlessPlatform p;
  GameObject& o = p.scene().CreateObject("o");
  o.AddComponent<Recorder>(log);
  EXPECT_TRUE(log.empty());  // hooks wait until the object is committed
  p.scene().Commit(o);
  EXPECT_EQ(log, (Log{"r Awake", "r OnEnable"}));
  p.Frames(1);
  EXPECT_EQ(log, (Log{"r Awake", "r OnEnable", "r Start", "r Update", "r LateUpdate"}));
}

TEST(Lifecycle, HiddenObjectsAwakeWhenFirstShown) {
  Log log;  // outlives the scene, whose teardown still calls the hooks
  HeadlessPlatform p;
  GameObject& o = p.scene().CreateObject("o");
  // Hidden before the commit, so the commit finds nothing to wake and the log stays empty through
  // two frames.
  o.SetActive(false);
  o.AddComponent<Recorder>(log);
  p.scene().Commit(o);
  p.Frames(2);
  EXPECT_TRUE(log.empty());
  // These calls run their hooks at once, outside a frame. The first showing gives Awake and
  // OnEnable, hiding gives OnDisable, and the second showing gives OnEnable without another Awake.
  // Start waits for the next frame and so appears once, after all of them.
  o.SetActive(true);
  o.SetActive(false);
  o.SetActive(true);
  p.Frames(1);
  EXPECT_EQ(log, (Log{"r Awake", "r OnEnable", "r OnDisable", "r OnEnable", "r Start", "r Update",
                      "r LateUpdate"}));
}

TEST(Lifecycle, ShowingAndHidingRunHooksDownTheTree) {
  Log log;  // outlives the scene, whose teardown still calls the hooks
  HeadlessPlatform p;
  GameObject& parent = p.scene().CreateObject("parent");
  GameObject& shown = p.scene().CreateObject("shown", &parent);
  GameObject& hidden = p.scene().CreateObject("hidden", &parent);
  shown.AddComponent<Recorder>(log, "shown");
  hidden.AddComponent<Recorder>(log, "hidden");
  // This object's own switch is off, so showing the parent again does not show it, and its
  // recorder stays out of both logs.
  hidden.SetActive(false);
  p.scene().Commit(parent);
  // Drops the Awake and OnEnable of the commit, leaving only what the parent's switch causes.
  log.clear();
  parent.SetActive(false);
  EXPECT_EQ(log, (Log{"shown OnDisable"}));
  EXPECT_FALSE(shown.activeInHierarchy());
  log.clear();
  parent.SetActive(true);
  EXPECT_EQ(log, (Log{"shown OnEnable"}));
}

TEST(Templates, CopiesAreNamedAfterTheLastPartOfThePath) {
  HeadlessPlatform p;
  Scene& s = p.scene();
  // The root is named "template" on purpose: the copy's name must come from the registered path,
  // with "(Clone)" added, and not from the object that the function builds.
  s.resources().Register("Prefabs/quarvel/jaksal/jaksal_3", [](Scene& scene) -> GameObject& {
    GameObject& root = scene.CreateObject("template");
    scene.CreateObject("img", &root);
    return root;
  });
  GameObject* copy = s.Instantiate("Prefabs/quarvel/jaksal/jaksal_3", {10, 20, -5});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "jaksal_3(Clone)");
  EXPECT_NE(copy->FindChild("img"), nullptr);
  EXPECT_EQ(copy->transform().position(), (Vec3{10, 20, -5}));
  EXPECT_EQ(s.Instantiate("Prefabs/none"), nullptr);
}

TEST(Templates, ObjectsMadeDuringAFrameJoinAtTheEnd) {
  Log log;
  HeadlessPlatform p;
  Scene& s = p.scene();
  s.resources().Register("spawned", [&log](Scene& scene) -> GameObject& {
    GameObject& o = scene.CreateObject("spawned");
    o.AddComponent<Recorder>(log, "new");
    return o;
  });
  struct Spawner : Component {
    void Update() override {
      // The flag limits this to one copy, so the log holds the hooks of a single object even
      // though the spawner updates in both frames.
      if (!done) scene().Instantiate("spawned");
      done = true;
    }
    bool done = false;
  };
  GameObject& o = s.CreateObject("spawner");
  o.AddComponent<Spawner>();
  s.Commit(o);
  p.Frames(1);
  EXPECT_EQ(log, (Log{"new Awake", "new OnEnable"}));  // no Update in the frame it was made
  p.Frames(1);
  EXPECT_EQ(log, (Log{"new Awake", "new OnEnable", "new Start", "new Update", "new LateUpdate"}));
}

TEST(Destroy, HappensAtTheEndOfTheFrameOrAfterItsDelay) {
  Log log;
  // Frames of 0.1 s let the delay below be counted in whole frames.
  HeadlessPlatform p(HeadlessOptions{.seed = 1, .frame_time = 0.1f});
  Scene& s = p.scene();
  GameObject& victim = s.CreateObject("victim");
  victim.AddComponent<Recorder>(log);
  GameObject& child = s.CreateObject("child", &victim);
  s.Commit(victim);
  // These references turn false once their object is gone, so they can be tested after the frame,
  // when victim and child must no longer be used.
  ObjectRef victim_ref(&victim), child_ref(&child);
  struct Killer : Component {
    ObjectRef target;
    bool seen_after_destroy = false;
    void Update() override {
      // After the first frame the reference gives null, so the killer asks for the destruction
      // only once.
      if (GameObject* t = target.get()) {
        scene().Destroy(t);
        seen_after_destroy = target.get() != nullptr;  // still there until the frame ends
      }
    }
  };
  GameObject& k = s.CreateObject("killer");
  auto& killer = k.AddComponent<Killer>();
  killer.target = &victim;
  s.Commit(k);
  p.Frames(1);
  EXPECT_TRUE(killer.seen_after_destroy);
  EXPECT_FALSE(victim_ref);
  // The child was never destroyed by name: it goes with its parent.
  EXPECT_FALSE(child_ref);
  EXPECT_EQ(std::count(log.begin(), log.end(), "r OnDestroy"), 1);

  GameObject& later = s.CreateObject("later");
  s.Commit(later);
  ObjectRef later_ref(&later);
  // After seven frames 0.7 s have passed and the object remains. The eighth frame reaches 0.8 s
  // and removes it.
  s.Destroy(&later, 0.8f);
  p.Frames(7);
  EXPECT_TRUE(later_ref);
  p.Frames(1);
  EXPECT_FALSE(later_ref);
}

TEST(Messages, ReachEveryComponentThatAnswers) {
  HeadlessPlatform p;
  GameObject& o = p.scene().CreateObject("popup");
  struct Text : Component {
    std::string text;
    // The handler is registered in the constructor, so the component can answer as soon as it has
    // been added.
    Text() { AnswerText("SetText", [this](const std::string& t) { text = t; }); }
  };
  struct Silent : Component {};
  auto& a = o.AddComponent<Text>();
  o.AddComponent<Silent>();
  // A second component with the same handler shows that the message does not stop at the first one
  // that answers. The result is true when a component answered, and false for a name that none of
  // them knows.
  auto& b = o.AddComponent<Text>();
  p.scene().Commit(o);
  EXPECT_TRUE(o.SendMessage("SetText", "hello"));
  EXPECT_EQ(a.text, "hello");
  EXPECT_EQ(b.text, "hello");
  EXPECT_FALSE(o.SendMessage("Unknown"));
}

TEST(Events, SkipListenersWhoseObjectIsGone) {
  Event<> changed;
  int calls = 0;
  HeadlessPlatform p;
  GameObject& listener = p.scene().CreateObject("listener");
  auto& c = listener.AddComponent<Component>();
  p.scene().Commit(listener);
  changed.Subscribe(c, [&] { ++calls; });
  // This listener belongs to no object, so it has to be removed by its id. It adds 10 where the
  // other adds 1, so a total of 11 shows that each ran exactly once.
  int id = changed.Subscribe([&] { calls += 10; });
  changed.Invoke();
  EXPECT_EQ(calls, 11);
  changed.Unsubscribe(id);
  p.scene().Destroy(&listener);
  // No frame runs after Destroy, yet the listener no longer counts, and Invoke leaves the total at
  // 11.
  EXPECT_FALSE(changed.HasSubscribers());
  changed.Invoke();
  EXPECT_EQ(calls, 11);
}

TEST(Find, ByTagNameAndPathAmongShownObjects) {
  HeadlessPlatform p;
  Scene& s = p.scene();
  GameObject& hud = s.CreateObject("HUD");
  GameObject& bar = s.CreateObject("bottom", &hud);
  GameObject& button = s.CreateObject("upgrade", &bar);
  button.SetTag("UI");
  GameObject& hidden = s.CreateObject("hidden");
  // Has the same tag as the button but is hidden, so a count of one shows that the search by tag
  // leaves hidden objects out.
  hidden.SetTag("UI");
  hidden.SetActive(false);
  s.Commit(hud);
  s.Commit(hidden);
  EXPECT_EQ(s.Find("HUD/bottom/upgrade"), &button);
  EXPECT_EQ(s.Find("upgrade"), &button);
  EXPECT_EQ(s.FindWithTag("UI"), &button);
  EXPECT_EQ(s.FindGameObjectsWithTag("UI").size(), 1u);
  // Hides the button through its parent, while the button's own switch stays on. That is enough
  // for Find to miss it.
  bar.SetActive(false);
  EXPECT_EQ(s.Find("HUD/bottom/upgrade"), nullptr);
  EXPECT_EQ(hud.FindChild("bottom/upgrade"), &button);  // children are found hidden or not
}

TEST(Transform, WorldPositionFollowsParentsAndMirroring) {
  HeadlessPlatform p;
  Scene& s = p.scene();
  GameObject& parent = s.CreateObject("parent");
  GameObject& child = s.CreateObject("child", &parent);
  parent.transform().localPosition = {100, 50, -10};
  parent.transform().localScale = {2, 2, 1};
  child.transform().localPosition = {10, 5, -1};
  // The child's offset is scaled by the parent and then added: x is 100 + 2 * 10 = 120, y is 50 +
  // 2 * 5 = 60 and z is -10 - 1 = -11.
  EXPECT_EQ(child.transform().position(), (Vec3{120, 60, -11}));
  parent.transform().localEulerAngles = {0, 180, 0};  // facing left mirrors the children
  // The half turn flips only the x offset: 100 - 20 = 80. Depth stays at -11, where a full 3D
  // rotation would give -9, so turning does not change the drawing order.
  EXPECT_EQ(child.transform().position(), (Vec3{80, 60, -11}));
  // Sets the world position to the parent's own, so the local offset has to come out as zero,
  // through the parent's scale and turn.
  child.transform().SetPosition({100, 50, -10});
  EXPECT_NEAR(child.transform().localPosition.x, 0.0f, 1e-5f);
}

// A small world of movers and spawners driven by the seeded generator.
uint64_t SeededRunHash(uint64_t seed) {
  HeadlessPlatform p(HeadlessOptions{.seed = seed, .frame_time = 1.0f / 60});
  Scene& s = p.scene();
  struct Mover : Component {
    void Update() override {
      auto& t = transform().localPosition;
      // All movers and the spawner draw from the scene's one generator, so the order in which they
      // update decides which numbers each gets. A change in that order changes the hash.
      t.x += scene().random().Float(-5, 5);
      t.y += scene().random().Int(-3, 3);
      // One chance in a hundred per frame, so objects keep leaving while others join, and the run
      // covers removal as well as movement.
      if (scene().random().Int(0, 99) == 0) scene().Destroy(&gameObject());
    }
  };
  s.resources().Register("mover", [](Scene& scene) -> GameObject& {
    GameObject& o = scene.CreateObject("mover");
    o.AddComponent<Mover>();
    return o;
  });
  struct Spawner : Component {
    void Start() override {
      // The first copy is due at once and then one every 0.05 s, which is three frames. The 600
      // frames last 10 s and so make about 200 movers.
      InvokeRepeating("spawn", [this] { scene().Instantiate("mover", {scene().random().Float(0, 640), 0, 0}); },
                      0.0f, 0.05f);
    }
  };
  GameObject& sp = s.CreateObject("spawner");
  sp.AddComponent<Spawner>();
  s.Commit(sp);
  p.Frames(600);
  return s.StateHash();
}

TEST(Determinism, ASeededRunGivesTheSameStateTwice) {
  EXPECT_EQ(SeededRunHash(7), SeededRunHash(7));
  // Guards against a hash that ignores the state: a constant would pass the line above but fail
  // here.
  EXPECT_NE(SeededRunHash(7), SeededRunHash(8));
}

TEST(RandomNumbers, IntegerRangesIncludeBothEnds) {
  Random r(3);
  // One counter per possible value. An even spread of 3000 draws gives about 1000 each, so 800
  // leaves room for chance, while a range without its upper end would leave the last counter at 0.
  int seen[3] = {};
  for (int i = 0; i < 3000; ++i) {
    int v = r.Int(0, 2);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 2);
    ++seen[v];
  }
  for (int count : seen) EXPECT_GT(count, 800);
  for (int i = 0; i < 1000; ++i) {
    float f = r.Float(161, 530);
    ASSERT_GE(f, 161.0f);
    ASSERT_LE(f, 530.0f);
  }
}

}  // namespace
}  // namespace tolm

namespace tolm {
namespace {

TEST(Lifecycle, AComponentAddedByAwakeIsEnabledOnce) {
  std::vector<std::string> log;
  HeadlessPlatform p;
  // Adds a recorder to its own object while that object is being woken. The newcomer must not be
  // enabled both when it is added and again when the object's own enabling reaches it.
  struct Adder : Component {
    explicit Adder(std::vector<std::string>& log) : log(log) {}
    void Awake() override { gameObject().AddComponent<Recorder>(log, "added"); }
    std::vector<std::string>& log;
  };
  GameObject& o = p.scene().CreateObject("o");
  o.AddComponent<Adder>(log);
  p.scene().Commit(o);
  EXPECT_EQ(log, (std::vector<std::string>{"added Awake", "added OnEnable"}));
}

}  // namespace
}  // namespace tolm

namespace tolm {
namespace {

TEST(Lifecycle, AwakeOfASceneBuildFindsItsNeighboursByTag) {
  HeadlessPlatform p;
  struct Finder : Component {
    void Awake() override { found = scene().FindWithTag("manager") != nullptr; }
    bool found = false;
  };
  Finder* finder = nullptr;
  p.scene().RegisterScene("built", [&finder](Scene& s) {
    // The finder is created before the manager exists. Its Awake can only succeed if hooks wait
    // until the whole build function has returned.
    finder = &s.CreateObject("finder").AddComponent<Finder>();
    s.CreateObject("manager").SetTag("manager");
  });
  p.scene().LoadScene("built");
  ASSERT_NE(finder, nullptr);
  EXPECT_TRUE(finder->found);
}

}  // namespace
}  // namespace tolm

namespace tolm {
namespace {

// Whenever in a frame an object is made from a template (by a system before the updates, as
// physics contacts do, by an Update, or by an OnDestroy at the end of the frame), its
// components start once and then update every frame, though most frames start nothing.
enum class MadeBy { System, Update, OnDestroy };

// Counts its hooks so that the test can tell a missed Start from a repeated one.
struct Counter : Component {
  void Start() override { ++starts; }
  void Update() override { ++updates; }
  int starts = 0, updates = 0;
};

// Makes a copy before the updates of a frame, once each time it is armed, and disarms itself so
// that later frames make nothing.
struct MakerSystem : SceneSystem {
  explicit MakerSystem(Scene& scene) : scene(scene) {}
  void BeforeUpdate(float) override {
    if (armed) scene.Instantiate("made");
    armed = false;
  }
  Scene& scene;
  bool armed = false;
};

// Makes one object at the point of the frame chosen by its field, in the second frame in each
// case. That frame is late enough for the maker's own Start to be over.
struct Maker : Component {
  MadeBy by = MadeBy::Update;
  int frames = 0;
  void Update() override {
    if (++frames != 2) return;
    if (by == MadeBy::Update) scene().Instantiate("made");
    // The copy is made by OnDestroy, which runs when the frame ends and not during this call.
    if (by == MadeBy::OnDestroy) scene().Destroy(&gameObject());
  }
  void LateUpdate() override {
    // Armed late in frame 1, the system acts before the updates of frame 2, so this case lines up
    // with the other two.
    if (by == MadeBy::System && frames == 1) scene().System<MakerSystem>().armed = true;
  }
  void OnDestroy() override {
    if (by == MadeBy::OnDestroy) scene().Instantiate("made");
  }
};

TEST(Lifecycle, ObjectsMadeAtAnyPointOfAFrameStart) {
  for (MadeBy by : {MadeBy::System, MadeBy::Update, MadeBy::OnDestroy}) {
    SCOPED_TRACE(static_cast<int>(by));
    HeadlessPlatform p;
    p.scene().resources().Register("made", [](Scene& scene) -> GameObject& {
      GameObject& o = scene.CreateObject("made");
      o.AddComponent<Counter>();
      return o;
    });
    // Puts the system into the scene before the first frame, so that it is already in place when
    // the maker arms it.
    p.scene().System<MakerSystem>();
    GameObject& maker = p.scene().CreateObject("maker");
    maker.AddComponent<Maker>().by = by;
    p.scene().Commit(maker);
    p.Frames(8);
    GameObject* copy = p.scene().Find("made(Clone)");
    ASSERT_NE(copy, nullptr);
    const Counter* made = copy->GetComponent<Counter>();
    EXPECT_EQ(made->starts, 1);
    // Made in frame 2 and updating from frame 3 at the latest, the copy gets about six updates in
    // the eight frames. Requiring four leaves room for the different points of creation, but still
    // fails if updates stop after the start.
    EXPECT_GE(made->updates, 4);
  }
}

}  // namespace
}  // namespace tolm
