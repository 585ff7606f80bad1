#ifdef __EMSCRIPTEN__
#include "platform/app/WebMain.h"

#include <emscripten.h>
#include <emscripten/heap.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/DesktopApp.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Text.h"

// The page's side lives in web/tolmking-pre.js.
EM_JS(void, tolm_page_started, (), {
  if (Module['tolmPage']) Module['tolmPage'].started();
});
EM_JS(void, tolm_page_ended, (), {
  if (Module['tolmPage']) Module['tolmPage'].ended();
});
EM_JS(void, tolm_page_open_url, (const char* url), {
  if (Module['tolmPage']) Module['tolmPage'].openUrl(UTF8ToString(url));
});

namespace tolm {

namespace {

// Milliseconds each Tick took (events, the scene, drawing), for the figures of the page.
struct TickTimes {
  static constexpr size_t kKept = 600;  // ten seconds at 60 frames per second
  std::vector<float> recent;
  size_t next = 0;
  uint64_t count = 0;

  void Add(float ms) {
    ++count;
    if (recent.size() < kKept) {
      recent.push_back(ms);
    } else {
      recent[next] = ms;
      next = (next + 1) % kKept;
    }
  }
  nlohmann::json Summary() const {
    std::vector<float> sorted = recent;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) {
      return sorted.empty() ? 0.0 : sorted[static_cast<size_t>(q * (sorted.size() - 1))];
    };
    double sum = 0;
    for (float ms : sorted) sum += ms;
    return {{"count", count},
            {"kept", sorted.size()},
            {"meanMs", sorted.empty() ? 0.0 : sum / sorted.size()},
            {"p50Ms", at(0.5)},
            {"p95Ms", at(0.95)},
            {"maxMs", sorted.empty() ? 0.0 : sorted.back()}};
  }
};

struct Browser {
  std::unique_ptr<DesktopApp> app;
  bool hidden = false;
  bool ended = false;
  uint64_t frames = 0;
  double firstFrameMs = -1;  // since the page started loading
  TickTimes ticks;
  std::string answer;  // the last probe's answer, alive until the next probe
};

Browser* g_browser = nullptr;

void Frame() {
  Browser& b = *g_browser;
  const double start = emscripten_get_now();
  if (!b.app->Tick()) {
    // The game quit and has saved; the page says so and starts afresh on a touch.
    emscripten_cancel_main_loop();
    b.ended = true;
    tolm_page_ended();
    return;
  }
  const double now = emscripten_get_now();
  b.ticks.Add(static_cast<float>(now - start));
  if (b.frames++ == 0) {
    b.firstFrameMs = now;
    LogInfo("web: first frame at {:.0f} ms of the page", now);
  }
}

// A name against a pattern with at most one '*' (any run of characters).
bool NameFits(std::string_view name, std::string_view pattern) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return name == pattern;
  const std::string_view head = pattern.substr(0, star), tail = pattern.substr(star + 1);
  return name.size() >= head.size() + tail.size() && name.substr(0, head.size()) == head &&
         name.substr(name.size() - tail.size()) == tail;
}

// A screen point (pixels, origin lower-left) as a fraction of the canvas, origin upper-left.
nlohmann::json CanvasPoint(Vec2 screen, Vec2 size) {
  if (size.x < 1 || size.y < 1) return nullptr;
  return {{"x", screen.x / size.x}, {"y", 1.0f - screen.y / size.y}};
}

// Questions about the running game, for the browser test and for a developer at the console
// (Module.tolmProbe('state')). Nothing here changes the game; only "ticks restart" restarts the
// measurement of tick times.
nlohmann::json Answer(std::string_view query) {
  Browser& b = *g_browser;
  Scene& scene = b.app->scene();
  const size_t space = query.find(' ');
  const std::string_view what = query.substr(0, space);
  const std::string arg(space == std::string_view::npos ? std::string_view() : query.substr(space + 1));
  const Vec2 screen = scene.input().screenSize();
  if (what == "state") {
    return {{"scene", scene.sceneName()},
            {"frames", b.frames},
            {"hidden", b.hidden},
            {"ended", b.ended},
            {"firstFrameMs", b.firstFrameMs},
            {"screen", {screen.x, screen.y}},
            {"pointer", CanvasPoint(scene.input().pointerPosition(), screen)},
            {"ticks", b.ticks.Summary()},
            {"heapMB", static_cast<double>(emscripten_get_heap_size()) / (1024.0 * 1024.0)}};
  }
  if (what == "ticks") {  // the tick times; "ticks restart" starts counting afresh
    if (arg == "restart") b.ticks = TickTimes{};
    return b.ticks.Summary();
  }
  if (what == "count" || what == "names") {  // shown objects whose name fits "jaksal_*(Clone)"
    int n = 0;
    nlohmann::json names = nlohmann::json::array();
    scene.ForEachObject([&](GameObject& o) {
      if (!o.activeInHierarchy() || !NameFits(o.name(), arg)) return;
      ++n;
      if (what == "names" && names.size() < 200) names.push_back(o.name());
    });
    return what == "count" ? nlohmann::json(n) : names;
  }
  GameObject* object = scene.Find(arg);  // shown objects only, like a player sees them
  if (what == "shown") return object != nullptr;
  if (what == "text") {
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? nlohmann::json(text->text) : nlohmann::json(nullptr);
  }
  if (what == "where") {
    Camera* camera = object ? FindCamera(scene, object->layer()) : nullptr;
    if (!camera) return nullptr;
    const Vec3 p = object->transform().position();
    return CanvasPoint(camera->WorldToScreen({p.x, p.y}, screen), screen);
  }
  return {{"error", "unknown question: " + std::string(query)}};
}

}  // namespace

void RunInBrowser(std::unique_ptr<DesktopApp> app) {
  static Browser browser;
  browser.app = std::move(app);
  g_browser = &browser;
  tolm_page_started();
  // 0: the browser's own frame rate (requestAnimationFrame); 1: this call never returns.
  emscripten_set_main_loop(Frame, 0, 1);
  __builtin_unreachable();
}

void OpenUrlInNewTab(const char* url) {
  tolm_page_open_url(url);
}

}  // namespace tolm

using tolm::g_browser;

// The page was hidden (another tab or app, the screen off, the page left) or shown again.
extern "C" EMSCRIPTEN_KEEPALIVE void tolm_web_set_hidden(int hidden) {
  if (!g_browser || g_browser->ended || g_browser->hidden == (hidden != 0)) return;
  g_browser->hidden = hidden != 0;
  g_browser->app->SetPageHidden(g_browser->hidden);
  if (g_browser->hidden)
    emscripten_pause_main_loop();
  else
    emscripten_resume_main_loop();
}

// Module.tolmProbe(question) in the page: the answer as JSON text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tolm_web_probe(const char* query) {
  if (!g_browser) return "null";
  g_browser->answer = tolm::Answer(query ? query : "").dump();
  return g_browser->answer.c_str();
}
#endif
