#pragma once
// Seconds of the device's clock, for what has to follow real time across runs: the ages of the
// saved game's backups. Play runs on frame time; nothing else reads this. Tests install their own.
#include <cstdint>

namespace tolm {

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Seconds since 1970-01-01 00:00 UTC, read again on every call.
  virtual int64_t Now() const = 0;
};

// The device's clock.
class DeviceWallClock : public WallClock {
 public:
  int64_t Now() const override;
};

// The clock the game reads: the device's, unless one was installed.
const WallClock& LocalWallClock();
// Installs `clock` (which must outlive its installation); nullptr goes back to the device's.
void InstallWallClock(const WallClock* clock);

}  // namespace tolm
