/*
 * Hands out the installed clock or else one static device clock that reads std::time; the
 * installed pointer is not owned.
 */
#include "platform/store/WallClock.h"

#include <ctime>

namespace tolm {

namespace {
const WallClock* installed = nullptr;
}  // namespace

int64_t DeviceWallClock::Now() const {
  return static_cast<int64_t>(std::time(nullptr));
}

const WallClock& LocalWallClock() {
  static const DeviceWallClock device;
  return installed ? *installed : device;
}

void InstallWallClock(const WallClock* clock) {
  installed = clock;
}

}  // namespace tolm
