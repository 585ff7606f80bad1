/*
 * Runs the ranking screen as two states, signed out (not_login) and signed in (ok_login), chosen
 * each time it is shown. Entering the signed-in state writes a waiting text in the rank rows,
 * requests all ranks and starts a timeout. The rank texts themselves hold the progress: an answer
 * overwrites the waiting text, and a timeout replaces it only where it still stands. Callbacks
 * hold a ComponentRef and not `this`, since they may arrive after the screen is gone.
 */
#include "shell/RankPop.h"

#include "platform/app/BuildSettings.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "platform/services/GameServices.h"
#include "shell/RankBoardList.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"

namespace tolm {

namespace {
bool Korean() { return GameVar.nara == "Korean"; }
}  // namespace

void RankPop::Awake() {
  aUIManager = scene().FindComponentWithTag<UIManager>(tags::kUIManager);
  Answer("not_login", [this] { not_login(); });
  Answer("ok_login", [this] { ok_login(); });
  Answer("Enter_Login", [this] { Enter_Login(); });
  Answer("Enter_Board", [this] { Enter_Board(); });
  // Each row has its own operation name, and `row` is captured by value so that each button keeps
  // its own index.
  for (int row = 0; row < kRankRows; ++row)
    Answer(kRankRowInfo[static_cast<size_t>(row)].refresh_op, [this, row] { Refresh(row); });
}

GameServices* RankPop::Services() const { return scene().services().game_services; }

// True also means that Services() is not null, which Enter_Board relies on.
bool RankPop::SignedIn() const {
  GameServices* services = Services();
  return services && services->IsSignedIn();
}

void RankPop::OnEnable() {
  if (title_txt) title_txt->text = Korean() ? "랭킹" : "Ranking";
  if (!SignedIn()) {
    not_login();
  } else {
    if (aUIManager) aUIManager->Report();
    ok_login();
  }
}

void RankPop::WriteValues() {
  for (int row = 0; row < kRankRows; ++row)
    if (Text* t = con_txt[static_cast<size_t>(row)]) t->text = RankValueText(GameVar, row);
}

void RankPop::SetAllRanks(const std::string& text) {
  for (Text* t : rank_txt)
    if (t) t->text = text;
}

void RankPop::not_login() {
  if (LoginBtnObj) LoginBtnObj->SetActive(true);
  if (ShowRankBtnObj) ShowRankBtnObj->SetActive(false);
  WriteValues();
  SetAllRanks(Korean() ? kRankNeedLoginKr : kRankNeedLoginEn);
}

void RankPop::ok_login() {
  if (LoginBtnObj) LoginBtnObj->SetActive(false);
  if (ShowRankBtnObj) ShowRankBtnObj->SetActive(true);
  WriteValues();
  // Written before ShowData, so that an answer given at once is not overwritten by the waiting
  // text.
  SetAllRanks(Korean() ? kRankConnectingKr : kRankConnectingEn);
  ShowData();
  // Enter_Login's callback can get here with the screen closed; the ranks are still requested
  // then, but no timeout is started.
  if (gameObject().activeInHierarchy()) {
    // Stops the wait of an earlier call, which would otherwise end this one early.
    StopCoroutine(screen_timeout_);
    screen_timeout_ = StartCoroutine(ScreenTimeout());
  }
}

void RankPop::Request(int row) {
  GameServices* services = Services();
  const BuildSettings* settings = scene().services().settings;
  if (!services || !settings) return;
  // The board id comes from the row's table entry, so the order of leaderboard_ids need not be the
  // row order.
  const RankRowInfo& info = kRankRowInfo[static_cast<size_t>(row)];
  ComponentRef<RankPop> self(this);
  services->LoadPlayerScore(settings->leaderboard_ids[info.board],
                            [self, row](std::optional<PlayerScore> own) {
                              RankPop* pop = self.get();
                              // An answer without a score leaves the text alone, so a waiting row
                              // is left to its timeout.
                              if (!pop || !own) return;
                              if (Text* t = pop->rank_txt[static_cast<size_t>(row)])
                                t->text = "rank : " + std::to_string(own->rank);
                            });
}

void RankPop::ShowData() {
  for (int row = 0; row < kRankRows; ++row) Request(row);
}

// Rows that were answered read like "rank : 12", no longer match the waiting text and so keep
// their rank.
Routine RankPop::ScreenTimeout() {
  co_await wait_seconds(kTimeout);
  // Only the English waiting text is matched; a Korean one stays as it is.
  for (Text* t : rank_txt)
    if (t && t->text == kRankConnectingEn) t->text = kRankScreenTimeout;
}

void RankPop::Refresh(int row) {
  PlaySound(scene(), "button");
  // The English waiting text is used in either language, and it is the one RowTimeout looks for.
  if (Text* t = rank_txt[static_cast<size_t>(row)]) t->text = kRankConnectingEn;
  Request(row);
  if (gameObject().activeInHierarchy()) {
    // Each row has its own timer, so pressing one refresh button restarts the 11 s of that row and
    // leaves the other rows' timers running.
    StopCoroutine(row_timeout_[static_cast<size_t>(row)]);
    row_timeout_[static_cast<size_t>(row)] = StartCoroutine(RowTimeout(row));
  }
}

Routine RankPop::RowTimeout(int row) {
  co_await wait_seconds(kTimeout);
  Text* t = rank_txt[static_cast<size_t>(row)];
  if (t && t->text == kRankConnectingEn) t->text = kRankRowTimeout;
}

// Does nothing when already signed in. Without game services it reports the failure at once;
// otherwise the outcome arrives in the callback.
void RankPop::Enter_Login() {
  GameServices* services = Services();
  if (SignedIn()) return;
  if (!services) {
    if (aUIManager) aUIManager->Alert("Login Failed..");
    return;
  }
  ComponentRef<RankPop> self(this);
  services->SignIn([self](bool ok) {
    RankPop* pop = self.get();
    if (!pop) return;
    UIManager* ui = pop->aUIManager;
    if (!ok) {
      if (ui) ui->Alert("Login Failed..");
      return;
    }
    // The HUD manager may be missing: the report and the message are skipped then, but the screen
    // still changes to its signed-in state.
    if (ui) {
      ui->Report();
      ui->AlertSuccess("Login ok!");
    }
    pop->ok_login();
  });
}

void RankPop::Enter_Board() {
  PlaySound(scene(), "button");
  if (!SignedIn()) {
    if (aUIManager) aUIManager->Alert(Korean() ? "로그인이 안되어 있습니다" : "Please log in first");
    return;
  }
  GameServices* services = Services();
  // A provider with its own display is preferred; otherwise the in-game list opens at row 0, the
  // best depth.
  if (services->HasOwnDisplay()) {
    services->ShowLeaderboards();
  } else if (board_list) {
    board_list->Open(0);
  }
}

}  // namespace tolm
