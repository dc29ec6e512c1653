from datetime import datetime, time

import businesstimedelta as btd
import pandas as pd

from plenvora import Hours, PlenvoraCalendar

calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
calendar.AddWeekdayBreakRule(time(12), time(13))
rules = btd.Rules([
    btd.WorkDayRule(start_time=time(9), end_time=time(17)),
    btd.LunchTimeRule(start_time=time(12), end_time=time(13)),
])
hours = pd.offsets.CustomBusinessHour(start=["09:00", "13:00"], end=["12:00", "17:00"])
monday = datetime(2024, 1, 8, 9)

# Three hours from 09:00 fit exactly before the break: plenvora and businesstimedelta
# end at its start, pandas at the next opening.
first = calendar.AddWorkDuration(monday, Hours(3))
print(first, monday + btd.BusinessTimeDelta(rules, hours=3))
print(pd.Timestamp(monday) + 3 * hours)

# A task that follows starts at the next opening after the first one ends.
second_start = calendar.GetNextOpenTime(first)
assert second_start is not None  # None only where nothing opens inside the search range
print(second_start, calendar.AddWorkDuration(second_start, Hours(2)))
