from datetime import date, datetime, time

import businesstimedelta as btd
import pandas as pd

from plenvora import Hours, PlenvoraCalendar


def night_shifts() -> PlenvoraCalendar:
    """Night shifts from 22:00 to 06:00 that start Monday to Friday."""
    calendar = PlenvoraCalendar()
    for day in range(1, 6):
        calendar.AddOpenRule(day, time(22), time(6))
    return calendar


holiday = date(2024, 1, 10)  # a Wednesday
calendar = night_shifts().AddHoliday(holiday)
tuesday, thursday = datetime(2024, 1, 9, 12), datetime(2024, 1, 11, 12)

# The holiday closes its date from midnight to midnight: Tuesday's night keeps 22:00 to
# 24:00, Wednesday's night keeps its 00:00 to 06:00 on Thursday.
for window in calendar.GetOpenWindows(tuesday, thursday):
    print(window)

# businesstimedelta and pandas keep the whole night into the holiday and drop the whole
# night that starts on it: three hours from Tuesday noon end on the holiday, not on
# Thursday.
weekdays = [0, 1, 2, 3, 4]
rules = btd.Rules([
    btd.WorkDayRule(start_time=time(22), end_time=time(6), working_days=weekdays),
    btd.HolidayRule([holiday, date(2025, 1, 1)]),
])
nights = pd.offsets.CustomBusinessHour(start="22:00", end="06:00", holidays=[holiday])
print(tuesday + btd.BusinessTimeDelta(rules, hours=3))
print(pd.Timestamp(tuesday) + 3 * nights)
print(calendar.AddWorkDuration(tuesday, Hours(3)))

# A closed window from 22:00 on the holiday to 06:00 after it, in place of the holiday,
# does the same as they do from a start outside a night.
evening = datetime.combine(holiday, time(22))
like_theirs = night_shifts().AddClosedWindow(evening, evening + Hours(8))
print(like_theirs.GetOpenWindows(tuesday, thursday))
print(like_theirs.AddWorkDuration(tuesday, Hours(3)))
