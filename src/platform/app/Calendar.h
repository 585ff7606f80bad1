#pragma once
// The device's local calendar day, the one wall-clock reading the game makes (the daily coupon
// code). Everything else runs on frame time. Tests install their own calendar.
namespace tolm {

struct CalendarDate {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

class Calendar {
 public:
  virtual ~Calendar() = default;
  // Today in the device's local time zone; read again on every call, so it follows midnight.
  virtual CalendarDate Today() const = 0;
};

// The calendar of the device's clock and time zone.
class DeviceCalendar : public Calendar {
 public:
  CalendarDate Today() const override;
};

// The calendar the game reads: the device's, unless one was installed.
const Calendar& LocalCalendar();
// Installs `calendar` (which must outlive its installation); nullptr goes back to the device's.
void InstallCalendar(const Calendar* calendar);

}  // namespace tolm
