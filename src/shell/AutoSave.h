#pragma once
// Saves beyond the game's own moments (focus, pause, quit, rewards, coupons): right after every
// purchase and after every 30 seconds of play, so a crash or a dead battery costs at most that
// much. A purchase is seen in one place, at the end of the frame: a level, a tool kind, a
// heritage item or a mission tier rose, or money or gems went down, while nothing fell (a reset
// or a loaded save code is no purchase). Nothing is saved with `debug` set or once the game is
// quitting (its own save on quitting follows). One frame after a save, the rolling backups take
// their next step when due (a new snapshot, or making the waiting one durable and moving the
// others along), so no frame holds more than one slow write. When the play scene
// starts, it tells the player what became of a damaged save or a loaded save code.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "shell/Bilingual.h"
#include "state/GameVar.h"
#include "state/SavedGame.h"

namespace tolm {

class SaveBackups;
class UIManager;

class AutoSave : public Component {
 public:
  AutoSave();
  ~AutoSave() override;

  float period = 30;  // seconds of play (scaled time) between saves
  UIManager* aUIManager = nullptr;

  void Start() override;       // finds the HUD manager, tells a waiting message, takes a first look
  void LateUpdate() override;  // a purchase this frame saves now; 30 s of play save too

  // Saves now unless `debug` is set or the game is quitting, and starts the 30 s again. False
  // when nothing was saved.
  bool SaveNow();

 private:
  // What a purchase changes.
  struct Marks {
    uint64_t coin = 0;
    int32_t bosuk = 0;
    std::array<uint64_t, 12> levels{};               // tool kinds and upgrade levels kept as uint64
    std::array<int32_t, 8 + kMissionCount> small{};  // int32 levels, heritage items, mission tiers
  };
  static Marks Look();
  static bool Bought(const Marks& before, const Marks& after);

  Marks last_;
  float since_save_ = 0;
  enum class Step { None, Prepare, Publish };
  Step backup_step_ = Step::None;  // for the next frame
  std::vector<SavedValue> saved_;  // what the last save of this component wrote
  std::unique_ptr<SaveBackups> backups_;
};

// A message for the player when the play scene starts next (after a save code reloads it).
void TellAtPlayStart(Bilingual message);

}  // namespace tolm
