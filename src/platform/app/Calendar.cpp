/*
 * Turns the device's clock into a local date and holds the one replaceable calendar.
 */
#include "platform/app/Calendar.h"

#include <ctime>

namespace tolm {

namespace {
const Calendar* installed = nullptr;
}  // namespace

CalendarDate DeviceCalendar::Today() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

const Calendar& LocalCalendar() {
  static const DeviceCalendar device;
  return installed ? *installed : device;
}

void InstallCalendar(const Calendar* calendar) { installed = calendar; }

}  // namespace tolm
