/*
 * Shows one leaderboard at a time in a fixed set of reused text rows. Open records the board,
 * clears the rows and asks the game services for scores; the answer comes through a callback,
 * which passes it to Fill if that board is still on show. The previous and next buttons simply
 * call Open with another row, so `board` is the state that ties a request to its answer.
 */
#include "shell/RankBoardList.h"

#include <string>

#include "platform/app/BuildSettings.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "shell/Bilingual.h"
#include "shell/SoundManager.h"

namespace tolm {

namespace {

// Indexed by ranking row, so the order has to match kRankRowInfo, which supplies the board id and
// suffix for the same index.
constexpr std::array<Bilingual, kRankRows> kBoardNames = {{
    {"최고 수심", "Best depth"},
    {"300m 물고기 잡은수", "Fish caught (300m)"},
    {"1080m 물고기 잡은수", "Fish caught (1080m)"},
    {"2040m 물고기 잡은수", "Fish caught (2040m)"},
    {"3000m 물고기 잡은수", "Fish caught (3000m)"},
    {"4080m 물고기 잡은수", "Fish caught (4080m)"},
}};

constexpr Color kOwnColor{255, 236, 120, 255};

}  // namespace

void RankBoardList::Awake() {
  Answer("BoardPrev", [this] {
    PlaySound(scene(), "button");
    BoardPrev();
  });
  Answer("BoardNext", [this] {
    PlaySound(scene(), "button");
    BoardNext();
  });
  Answer("BoardClose", [this] {
    PlaySound(scene(), "button");
    gameObject().SetActive(false);
  });
}

// `row` must lie from 0 to kRankRows - 1, as it indexes the tables unchecked. The buttons keep to
// this by wrapping: from row 0, previous gives (0 + 6 - 1) % 6 = 5.
void RankBoardList::Open(int row) {
  board = row;
  gameObject().SetActive(true);
  if (title_txt) title_txt->text = kBoardNames[static_cast<size_t>(row)].Pick();
  if (note_txt)
    note_txt->text = Bilingual{"이 기기에서 한 게임들의 기록", "Your games on this device"}.Pick();
  // Cleared before the request, so the last board's scores do not stand under the new title while
  // the answer is awaited.
  for (Text* t : row_txt)
    if (t) t->text.clear();
  GameServices* services = scene().services().game_services;
  const BuildSettings* settings = scene().services().settings;
  if (!services || !settings) return;
  // The answer may come after this component is gone; the reference then yields null and the
  // answer is dropped.
  ComponentRef<RankBoardList> self(this);
  const LeaderboardRow id = kRankRowInfo[static_cast<size_t>(row)].board;
  services->LoadTopScores(settings->leaderboard_ids[id], kRows,
                          [self, row](std::vector<BoardRow> rows) {
                            // An answer for a board no longer on show is dropped.
                            if (RankBoardList* list = self.get(); list && list->board == row)
                              list->Fill(rows);
                          });
}

void RankBoardList::Fill(const std::vector<BoardRow>& rows) {
  const char* unit = kRankRowInfo[static_cast<size_t>(board)].suffix;
  for (size_t i = 0; i < row_txt.size(); ++i) {
    Text* t = row_txt[i];
    if (!t) continue;
    // Rows past the end of the answer are blanked, and an empty answer puts its message in the
    // first row.
    if (i >= rows.size()) {
      t->text = i == 0 ? Bilingual{"아직 기록이 없어요", "No records yet"}.Pick() : "";
      t->color = Color::White();
      continue;
    }
    const BoardRow& r = rows[i];
    const char* who = r.own ? Bilingual{"이번 게임", "This game"}.Pick()
                            : Bilingual{"지난 게임", "Earlier game"}.Pick();
    t->text = std::to_string(r.rank) + ".  " + who + "  " + std::to_string(r.score) + unit;
    // Set on every filled row, because the row that held the player's own score may now hold
    // another.
    t->color = r.own ? kOwnColor : Color::White();
  }
}

}  // namespace tolm
