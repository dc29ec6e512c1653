from datetime import date, datetime, time

import businesstimedelta as btd
from businesstime import BusinessTime

from plenvora import PlenvoraCalendar

calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
daily = BusinessTime(business_hours=(time(9), time(17)), holidays=[date(2025, 1, 1)])

# businesstime counts no working time from after closing on one working day to after
# closing on the next: a whole working day is missing.
monday_evening, tuesday_evening = datetime(2024, 1, 8, 18), datetime(2024, 1, 9, 18)
print(daily.businesstimedelta(monday_evening, tuesday_evening))
print(calendar.GetWorkingDuration(monday_evening, tuesday_evening))

# With the end before the start, its hours come out 16 too many: 4 hours for minus 12.
start, end = datetime(2024, 1, 8, 9), datetime(2024, 1, 9, 13)
print(daily.businesstime_hours(end, start), calendar.GetWorkingDuration(start, end))

# It takes night hours without complaint and miscounts them: here nothing for 8 hours.
nights = BusinessTime(business_hours=(time(22), time(6)), holidays=[date(2025, 1, 1)])
night_calendar = PlenvoraCalendar.Weekdays(time(22), time(6))
night_hours = night_calendar.GetWorkingDuration(start, end)
print(nights.businesstimedelta(start, end), night_hours)

# businesstimedelta fails at an instant with none of its holidays in the five years
# after it (here a difference in 2024 with only a holiday of 1 January 2024).
rules = btd.Rules([
    btd.WorkDayRule(start_time=time(9), end_time=time(17)),
    btd.HolidayRule([date(2024, 1, 1)]),
])
try:
    rules.difference(start, end)
except TypeError as error:
    print(type(error).__name__, error)
print(calendar.AddHoliday(date(2024, 1, 1)).GetWorkingDuration(start, end))
