from datetime import datetime, time

import pandas as pd

from plenvora import Hours, PlenvoraCalendar

# Sunday to Thursday 09:00 to 17:00: pandas takes the working days as a weekmask,
# plenvora as one open rule for each of them.
weekmask = "Sun Mon Tue Wed Thu"
# (pandas-stubs leaves out the weekmask argument, which pandas takes.)
hours = pd.offsets.CustomBusinessHour(  # type: ignore[call-arg]
    start="09:00", end="17:00", weekmask=weekmask
)
day_names = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]  # DayOfWeek order
calendar = PlenvoraCalendar()
for name in weekmask.split():
    calendar.AddOpenRule(day_names.index(name), time(9), time(17))
print([rule.Day for rule in calendar.OpenRules])

# Two working hours from Thursday 16:00 skip Friday and Saturday.
thursday = datetime(2024, 1, 11, 16)
print(pd.Timestamp(thursday) + 2 * hours, calendar.AddWorkDuration(thursday, Hours(2)))

# Friday is closed, Sunday open.
friday, sunday = datetime(2024, 1, 12, 10), datetime(2024, 1, 14, 10)
print(hours.is_on_offset(pd.Timestamp(friday)), calendar.CanWork(friday))
print(hours.is_on_offset(pd.Timestamp(sunday)), calendar.CanWork(sunday))
