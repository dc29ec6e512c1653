from datetime import date, datetime, time

import pandas as pd

from plenvora import Hours, PlenvoraCalendar

# Monday to Friday 09:00 to 17:00 with a lunch break, closed on two holidays.
holidays = [date(2024, 12, 25), date(2024, 12, 26)]
hours = pd.offsets.CustomBusinessHour(
    start=["09:00", "13:00"], end=["12:00", "17:00"], holidays=holidays
)
calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
calendar.AddWeekdayBreakRule(time(12), time(13))
for holiday in holidays:
    calendar.AddHoliday(holiday)
start = datetime(2024, 12, 23, 10)

# Adding working hours.
print(pd.Timestamp(start) + 12 * hours, calendar.AddWorkDuration(start, Hours(12)))

# The next opening.
evening = datetime(2024, 12, 24, 18)
print(hours.rollforward(pd.Timestamp(evening)), calendar.GetNextOpenTime(evening))

# A night shift from 22:00 to 06:00 (pandas: the night that starts on each working day).
night_hours = pd.offsets.CustomBusinessHour(start="22:00", end="06:00")
night = PlenvoraCalendar()
for day in range(1, 6):  # Monday = 1 to Friday = 5
    night.AddOpenRule(day, time(22), time(6))
print(pd.Timestamp(start) + 12 * night_hours, night.AddWorkDuration(start, Hours(12)))

# pandas has no working time between two instants; plenvora answers it directly.
print(calendar.GetWorkingDuration(start, datetime(2024, 12, 27, 15)))
