from datetime import date, time

import pandas as pd

from plenvora import DayOfWeek, PlenvoraCalendar

# DayOfWeek counts from Sunday = 0; datetime.weekday(), pandas, businesstimedelta's
# working_days and businesstime's weekends count from Monday = 0.
monday = date(2024, 1, 8)
print(DayOfWeek.Sunday, DayOfWeek.Monday)
print(monday.weekday(), pd.Timestamp(monday).day_of_week)

# Turn a day counted from Monday = 0 into a DayOfWeek.
working_days = [0, 1, 2, 3, 4]  # Monday to Friday, as businesstimedelta takes them
calendar = PlenvoraCalendar()
for day in working_days:
    calendar.AddOpenRule((day + 1) % 7, time(9), time(17))
print([rule.Day for rule in calendar.OpenRules])
print((monday.weekday() + 1) % 7 == DayOfWeek.Monday)
