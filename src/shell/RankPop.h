#pragma once
// The ranking screen: six records (RankRows.h) with the player's place on each leaderboard,
// sign-in, a refresh per row with its own 11 s timeout, and the leaderboard display. Answers of
// the game services may come late (after a timeout, or with the screen closed): they still write
// the row's rank.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/time/Routine.h"
#include "shell/RankRows.h"

namespace tolm {

class GameObject;
class GameServices;
class RankBoardList;
class Text;
class UIManager;

class RankPop : public Component {
 public:
  static constexpr float kTimeout = 11;

  UIManager* aUIManager = nullptr;
  Text* title_txt = nullptr;             // scene
  GameObject* LoginBtnObj = nullptr;     // scene: the sign-in button
  GameObject* ShowRankBtnObj = nullptr;  // scene: the leaderboard display button
  std::array<Text*, kRankRows> con_txt{};   // scene: value texts, in row order
  std::array<Text*, kRankRows> rank_txt{};  // scene: rank texts, in row order
  RankBoardList* board_list = nullptr;   // scene: the display for providers without their own

  void Awake() override;     // finds the HUD manager; answers the buttons and messages
  void OnEnable() override;  // title; signed out: not_login, else Report and ok_login

  void not_login();  // sign-in button, values, "need to login" ranks
  void ok_login();   // board button, values, "Connecting.." ranks, ShowData, screen-wide timeout
  void ShowData();   // asks for the player's row on every board
  void Refresh(int row);  // one row's refresh button: ask again, restart its timeout
  void Enter_Login();     // signs in: report, "Login ok!" and ok_login, or "Login Failed.."
  // The provider's leaderboard display (or the in-game list when it has none), or "please log
  // in" when signed out.
  void Enter_Board();

  bool SignedIn() const;

 private:
  GameServices* Services() const;
  void WriteValues();
  void SetAllRanks(const std::string& text);
  void Request(int row);
  Routine ScreenTimeout();
  Routine RowTimeout(int row);

  RoutineId screen_timeout_ = 0;
  std::array<RoutineId, kRankRows> row_timeout_{};
};

// Rank texts.
inline constexpr const char* kRankNeedLoginKr = "순위 : 로그인필요..";
inline constexpr const char* kRankNeedLoginEn = "rank : need to login..";
inline constexpr const char* kRankConnectingKr = "순위 : Connecting..";
inline constexpr const char* kRankConnectingEn = "rank : Connecting..";
inline constexpr const char* kRankScreenTimeout = "rank : login fail";
inline constexpr const char* kRankRowTimeout = "rank : login faild!";

}  // namespace tolm
