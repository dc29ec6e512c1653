from datetime import date, datetime, time

import businesstimedelta as btd
import pandas as pd

from plenvora import Hours, PlenvoraCalendar

calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
rules = btd.Rules([btd.WorkDayRule(start_time=time(9), end_time=time(17))])
hours = pd.offsets.CustomBusinessHour(start="09:00", end="17:00")
saturday = datetime(2024, 1, 6, 10)

# Adding zero working time returns the start, even where the calendar is closed; the
# others move it to the next opening.
print(calendar.AddWorkDuration(saturday, Hours(0)), calendar.CanWork(saturday))
zero = btd.BusinessTimeDelta(rules, hours=0)
print(saturday + zero, pd.Timestamp(saturday) + 0 * hours)

# The next opening is a question of its own.
print(calendar.GetNextOpenTime(saturday))
