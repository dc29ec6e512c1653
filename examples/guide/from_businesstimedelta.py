from datetime import date, datetime, time

import businesstimedelta as btd

from plenvora import DayOfWeek, Hours, PlenvoraCalendar

# Monday to Friday 09:00 to 17:00 with a lunch break, closed on holidays
# (businesstimedelta needs one of them in the five years after each instant it meets, or
# before it when it subtracts; see its faults below).
holidays = [date(2024, 12, 25), date(2024, 12, 26), date(2025, 1, 1)]
weekdays = [0, 1, 2, 3, 4]  # businesstimedelta counts from Monday = 0
rules = btd.Rules([
    btd.WorkDayRule(start_time=time(9), end_time=time(17), working_days=weekdays),
    btd.LunchTimeRule(start_time=time(12), end_time=time(13), working_days=weekdays),
    btd.HolidayRule(holidays),
])
calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
calendar.AddWeekdayBreakRule(time(12), time(13))
for holiday in holidays:
    calendar.AddHoliday(holiday)
start, end = datetime(2024, 12, 23, 10), datetime(2024, 12, 27, 15)

# Working time between two instants.
print(rules.difference(start, end).timedelta, calendar.GetWorkingDuration(start, end))

# Adding working hours (businesstimedelta answers in UTC, its rules' default zone).
twelve = btd.BusinessTimeDelta(rules, hours=12)
print(start + twelve, calendar.AddWorkDuration(start, Hours(12)))

# A night shift from 22:00 to 06:00, Monday to Friday nights.
night_rules = btd.Rules([
    btd.WorkDayRule(start_time=time(22), end_time=time(6), working_days=weekdays),
])
night = PlenvoraCalendar()
for day in range(DayOfWeek.Monday, DayOfWeek.Saturday):
    night.AddOpenRule(day, time(22), time(6))
night_difference = night_rules.difference(start, end).timedelta
print(night_difference, night.GetWorkingDuration(start, end))
