// The ranking screen: six record rows with their rank and refresh button, sign-in and the board
// display buttons.
#include <string>

#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/ui/Widget.h"
#include "scenes/LifeScene.h"
#include "scenes/RewardScreens.h"
#include "screens/ScreenKit.h"
#include "shell/RankBoardList.h"
#include "shell/RankPop.h"
#include "shell/UIManager.h"

namespace tolm {

namespace {

// Centre of row 0. With a pitch of 86 the six rows run from y = 232 down to -198, and the last one
// ends 20 above the wide button at the bottom.
constexpr float kFirstRowY = 232;
constexpr float kRowPitch = 86;

// Rows count from 0 here. The same index picks the two texts and the entry in kRankRowInfo, so a
// row's refresh button and its texts stay matched as long as these share one order.
void BuildRow(GameObject& panel, GameObject& screen, RankPop& pop, int row) {
  const auto i = static_cast<size_t>(row);
  GameObject& box = kit::Node(panel, "row_" + std::to_string(row), {0, kFirstRowY - kRowPitch * row});
  kit::Panel(box, "bg", "panel_dark", {0, 0}, {556, 80});
  pop.con_txt[i] = &kit::Label(box, "con_txt", "", {-256, 14},
                               {.size = 20, .align = TextAlign::Left, .bold = true});
  pop.rank_txt[i] = &kit::Label(box, "rank_txt", "", {-256, -18},
                                {.size = 18, .align = TextAlign::Left, .color = kit::kSoftColor});
  kit::IconButton(box, "refresh", "icon_refresh", {234, 0}, {56, 56}, &screen,
                  kRankRowInfo[i].refresh_op);
}

// Builds a wide button at the bottom of the panel and returns the button object, not its caption,
// so the screen can show or hide it whole. The caption follows the language by itself and is not
// stored in the screen.
GameObject& WideButton(GameObject& panel, const char* name, GameObject& screen, const char* op,
                       const char* korean, const char* english) {
  Text& caption = CaptionButton(panel, name, {0, -292}, {280, 68}, &screen, op, {}, 24);
  LanguageText(caption.gameObject(), korean, english);
  return *caption.gameObject().parent();
}

// The in-game leaderboard display, in front of the rows, hidden.
RankBoardList& BuildBoardList(GameObject& panel) {
  // The negative z puts the display in front of the record rows, which share its parent.
  GameObject& list = kit::Node(panel, "board_list", {0, -20}, -5);
  // It covers the rows, and so do its touches: the refresh buttons behind stay out of reach.
  GameObject& bg = kit::Panel(list, "bg", "panel_dark", {0, 0}, {560, 620}).gameObject();
  bg.SetTag("UI");
  EnsureHitBox(bg);
  auto& board = list.AddComponent<RankBoardList>();
  // Title, note and rows start without text; the board component receives pointers to them and
  // fills them in.
  board.title_txt = &kit::Label(list, "title_txt", "", {0, 260},
                                {.size = 28, .color = kit::kTitleColor, .bold = true, .outline = true});
  board.note_txt = &kit::Label(list, "note_txt", "", {0, 218}, {.size = 18, .color = kit::kSoftColor});
  // Row 0 is at y = 160 and the next ones follow 50 apart. RankBoardList::kRows sets both the
  // number of texts and the array range, so the two cannot drift apart.
  for (int i = 0; i < RankBoardList::kRows; ++i)
    board.row_txt[static_cast<size_t>(i)] =
        &kit::Label(list, "row_" + std::to_string(i), "", {-230, 160 - 50.0f * i},
                    {.size = 22, .align = TextAlign::Left, .bold = true});
  // One arrow picture serves both directions: the button is turned a quarter one way here and the
  // other way for "next". It is square, so the turn does not change the space it takes.
  kit::IconButton(list, "prev", "icon_up", {-220, 260}, {56, 56}, &list, "BoardPrev")
      .transform().localEulerAngles.z = 90;
  kit::IconButton(list, "next", "icon_up", {220, 260}, {56, 56}, &list, "BoardNext")
      .transform().localEulerAngles.z = -90;
  // The display's three buttons call `list` itself, where the board component lives, not the
  // ranking screen. Closing the display therefore need not close the screen behind it.
  LanguageText(CaptionButton(list, "close", {0, -262}, {220, 60}, &list, "BoardClose").gameObject(),
               "닫기", "Close");
  list.SetActive(false);
  return board;
}

}  // namespace

void BuildRankScreen(LifeSceneParts& parts) {
  GameObject& screen = RewardScreen(parts, "RankPop", false, "x_Rank");
  parts.ui->RankPop = &screen;
  auto& pop = screen.AddComponent<RankPop>();
  // The frame must have a "panel" child; the title is optional.
  GameObject& panel = *screen.FindChild("panel");
  if (GameObject* title = screen.FindChild("panel/title_txt")) pop.title_txt = title->GetComponent<Text>();
  for (int row = 0; row < kRankRows; ++row) BuildRow(panel, screen, pop, row);
  // Sign-in and leaderboards lie at exactly the same place and are both active after building. The
  // screen keeps both objects so that it can show the one that fits.
  pop.LoginBtnObj = &WideButton(panel, "login", screen, "Enter_Login", "로그인", "Sign in");
  pop.ShowRankBtnObj = &WideButton(panel, "board", screen, "Enter_Board", "순위표", "Leaderboards");
  // The display is a child of the panel, so it disappears together with the ranking screen.
  pop.board_list = &BuildBoardList(panel);
}

}  // namespace tolm
