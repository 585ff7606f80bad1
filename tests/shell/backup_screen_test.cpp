// The backup screen from the settings screen: the game out as a code on the clipboard and back in
// after a question, the play scene starting over with it; refused codes change nothing; texts in
// both languages; shooting stays off while it is open.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/TextField.h"
#include "shell/BackupPop.h"
#include "shell/backup_fixture.h"
#include "shell/rewards_fixture.h"
#include "state/SaveCode.h"
#include "state/SavedGame.h"

namespace tolm::test {
namespace {

// Takes the backup screen through a round trip: the game is copied out as a code, changed, and
// loaded back from the clipboard. The fixture fills GameVar with recognisable values and opens the
// screen by way of settings; TryToLoad then pastes and submits a code, which leads either to a
// question or to a refusal. The game in memory and the store on disk are compared separately,
// because a load must replace both and a refusal must touch neither. The Korean fixture repeats
// the path in the other language.
class BackupScreen : public ::testing::Test {
 protected:
  // The values are set once f exists and before the screen opens, so the code the screen offers
  // can carry them. The language has to be passed here because f is built with it.
  explicit BackupScreen(const char* language = "English") : f(language) {
    GameVar.coin = 12345;
    GameVar.bosuk = 67;
    GameVar.line_level = 9;
    GameVar.CROWN = true;
    GameVar.mission_level[7] = 3;
    f.ui->env();
    f.PressOn("EnvPop/panel/backup");
    pop = f.Object("Screens/BackupPop")->GetComponent<BackupPop>();
  }
  std::string Field() { return pop->field->text(); }
  // Goes as far as the load button and no further. A good code leaves the question open for the
  // test to answer; a refused one leaves only a message.
  void TryToLoad(const std::string& code) {
    clipboard.text = code;
    f.PressOn("BackupPop/panel/paste");
    f.PressOn("BackupPop/panel/load");
  }

  // The clipboard and the clock come before f, so they are installed before the game starts and
  // outlive it.
  TestClipboard clipboard;
  TestWallClock clock;
  RewardsFixture f;
  BackupPop* pop = nullptr;
};

TEST_F(BackupScreen, TheGameGoesOutAsACodeAndComesBackAfterTheQuestion) {
  ASSERT_TRUE(f.Shown("Screens/BackupPop"));
  const std::pair<const char*, const char*> labels[] = {
      {"EnvPop/panel/backup/txt", "Backup"},
      {"BackupPop/panel/title_txt", "Backup"},
      {"BackupPop/panel/save_txt", "Copy this code to keep your game safe"},
      {"BackupPop/panel/copy/txt", "Copy"},
      {"BackupPop/panel/load_txt", "Load a game from a save code"},
      {"BackupPop/panel/paste/txt", "Paste"},
      {"BackupPop/panel/erase/txt", "Erase"},
      {"BackupPop/panel/load/txt", "Load"},
      {"BackupPop/panel/field/txt", "Paste a save code"},
  };
  for (const auto& [path, text] : labels) EXPECT_EQ(f.TextOf(std::string("Screens/") + path), text);
  EXPECT_TRUE(f.ui->isPopup());
  f.PressOn("BackupPop/panel/copy");
  EXPECT_EQ(f.LastMessage(), "Copied!");
  const std::string code = clipboard.text;
  EXPECT_EQ(code, pop->code());
  EXPECT_EQ(code.rfind("TOLM1-", 0), 0u);
  // Only the start is compared: the six characters of the prefix and the eight that follow.
  EXPECT_EQ(f.TextOf("Screens/BackupPop/panel/code/txt").substr(0, 14), code.substr(0, 14));
  const std::vector<SavedValue> exported = SavedValues(GameVar);

  // Played on and saved: the code is older now.
  GameVar.coin = 1;
  GameVar.CROWN = false;
  GameVar.mission_level[7] = 0;
  // Saved as well as changed, so memory and store both differ from the code, and a load that
  // restores only one of them is noticed.
  ASSERT_TRUE(GameVar.Save());

  TryToLoad(code);
  EXPECT_EQ(Field(), code);
  ASSERT_TRUE(f.Shown("Screens/BackupAsk"));
  EXPECT_EQ(f.TextOf("Screens/BackupAsk/panel/question_txt"),
            "Do you want to replace your game with this save?");
  f.PressOn("BackupAsk/panel/no");
  EXPECT_FALSE(f.Shown("Screens/BackupAsk"));
  EXPECT_EQ(GameVar.coin, 1u) << "no: nothing changes";

  // Nothing is pasted again: answering no must leave the code in the field.
  f.PressOn("BackupPop/panel/load");
  GameVar.target_deep_level = 4;  // in the middle of something the save does not hold
  f.PressOn("BackupAsk/panel/yes");
  // The play scene starts over in the frame after the answer. From here the test looks everything
  // up by path, since pop was fetched in the earlier scene.
  f.game().Frames(1);
  EXPECT_TRUE(SavedValues(GameVar) == exported) << "the game is the code's";
  // A separate record filled from the store, so the check cannot be met by the values in memory.
  GameVarRecord stored;
  stored.Load();
  EXPECT_TRUE(SavedValues(stored) == exported) << "and so is the store";
  EXPECT_EQ(GameVar.target_deep_level, 0u) << "started over, at the surface";
  EXPECT_FALSE(f.Shown("Screens/BackupPop")) << "the play scene anew";
  EXPECT_EQ(f.TextOf("Screens/MomentMessagePop/txt"), "Your save is loaded!");
  EXPECT_EQ(f.TextOf("HUD/coin_txt"), "12,345");
}

TEST_F(BackupScreen, RefusedCodesChangeNothing) {
  const std::string good = pop->code();
  ParsedSaveCode parsed = ParseSaveCode(good);
  // Only the value is replaced and the rest of the entry is kept. The result is written out as a
  // regular code, so the refusal has to come from checking the contents and not from a broken
  // format.
  parsed.contents.values[0].saved.value = "99999999";
  const std::string richer = WriteSaveCode(parsed.contents);
  // Gives the store a known state, so the rows read from the file next have something to be
  // compared with after each refusal.
  GameVar.Save();
  const auto rows = StoreRows(f.game().store().Path());
  const std::vector<SavedValue> game = SavedValues(GameVar);

  struct Case {
    const char* what;
    std::string code;
    const char* message;
  };
  const Case cases[] = {
      {"garbage", "my save please", "That save code is not valid"},
      {"a changed value", richer, "That save code is not valid"},
      {"cut short", good.substr(0, good.size() - 40), "That save code is not valid"},
      {"a newer version", "TOLM2-" + good.substr(6), "That save code needs a newer version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TryToLoad(c.code);
    EXPECT_EQ(f.LastMessage(), c.message);
    EXPECT_FALSE(f.Shown("Screens/BackupAsk"));
    EXPECT_TRUE(f.Shown("Screens/BackupPop"));
    EXPECT_TRUE(SavedValues(GameVar) == game) << "the game changed";
    EXPECT_TRUE(StoreRows(f.game().store().Path()) == rows) << "the store changed";
    // Empties the field before the next case, so a leftover code cannot be taken for the one just
    // pasted.
    f.PressOn("BackupPop/panel/erase");
    EXPECT_EQ(Field(), "") << "a code is erased as a whole";
  }
  // Blank text counts as an empty clipboard and must not reach the field.
  clipboard.text = "  \n";
  f.PressOn("BackupPop/panel/paste");
  EXPECT_EQ(f.LastMessage(), "Nothing to paste");
  EXPECT_EQ(Field(), "");
  clipboard.later = true;
  // With a clipboard that answers later, an empty result is not final, so pasting must stay
  // silent. The count shows this, since the last message would still be the old one.
  const size_t said = f.MessageCount();
  f.PressOn("BackupPop/panel/paste");
  EXPECT_EQ(f.MessageCount(), said) << "the browser answers later: nothing is missing yet";
  // Set back first, so that only the failing write is tested by the copy below.
  clipboard.later = false;
  clipboard.works = false;
  f.PressOn("BackupPop/panel/copy");
  EXPECT_EQ(f.LastMessage(), "Could not copy");
}

TEST_F(BackupScreen, ShootingStaysOffWhileItIsOpen) {
  GameVar.PUNCH_AVAIL = true;
  auto fires = [&] {
    // Set again for every attempt, so a missing shot is due to the open screen and not to this
    // flag. The count of sounds is compared before and after, as earlier shots add to it.
    GameVar.PUNCH_AVAIL = true;
    const int shots = f.Played("shoot");
    f.game().TapWorld({420, 460});
    f.game().Seconds(0.3f);
    return f.Played("shoot") > shots;
  };
  EXPECT_FALSE(fires());
  f.ui->EnvPop->SetActive(false);  // even without the settings screen under it
  EXPECT_FALSE(fires());
  f.PressOn("BackupPop/panel/close");
  EXPECT_FALSE(f.Shown("Screens/BackupPop"));
  // Also the counter-check for the two refusals above: the same tap does fire once the screen is
  // closed.
  EXPECT_TRUE(fires());
}

class BackupScreenKorean : public BackupScreen {
 protected:
  // Test fixtures are built without arguments, so another language needs a class of its own that
  // hands it on.
  BackupScreenKorean() : BackupScreen("Korean") {}
};

TEST_F(BackupScreenKorean, TextsInTheGamesStyle) {
  const std::pair<const char*, const char*> labels[] = {
      {"EnvPop/panel/backup/txt", "백업"},
      {"BackupPop/panel/title_txt", "백업"},
      {"BackupPop/panel/save_txt", "이 코드를 복사해 두면 게임을 지킬 수 있어요"},
      {"BackupPop/panel/copy/txt", "복사"},
      {"BackupPop/panel/load_txt", "저장 코드로 게임을 불러올 수 있어요"},
      {"BackupPop/panel/paste/txt", "붙여넣기"},
      {"BackupPop/panel/erase/txt", "지우기"},
      {"BackupPop/panel/load/txt", "불러오기"},
      {"BackupPop/panel/field/txt", "저장 코드를 붙여넣으세요"},
  };
  for (const auto& [path, text] : labels) EXPECT_EQ(f.TextOf(std::string("Screens/") + path), text);
  TryToLoad("엉터리 코드");
  EXPECT_EQ(f.LastMessage(), "저장 코드가 올바르지 않습니다");
  // The running game's own code, which is valid; the load therefore gets as far as the question,
  // whose texts are read next.
  TryToLoad(pop->code());
  EXPECT_EQ(f.TextOf("Screens/BackupAsk/panel/question_txt"),
            "지금 게임을 이 저장으로 바꾸실거에요?");
  EXPECT_EQ(f.TextOf("Screens/BackupAsk/panel/yes/txt"), "그래");
  EXPECT_EQ(f.TextOf("Screens/BackupAsk/panel/no/txt"), "아니");
  f.PressOn("BackupAsk/panel/yes");
  f.game().Frames(1);
  EXPECT_EQ(f.TextOf("Screens/MomentMessagePop/txt"), "저장을 불러왔습니다!");
  EXPECT_EQ(GameVar.nara, "Korean") << "the language chosen stays";
}

}  // namespace
}  // namespace tolm::test
