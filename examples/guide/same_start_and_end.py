from datetime import datetime, time

import businesstimedelta as btd

from plenvora import DayOfWeek, PlenvoraCalendar

# A rule from 09:00 to 09:00: businesstimedelta takes it and counts nothing in it,
# plenvora refuses it.
rule = btd.WorkDayRule(start_time=time(9), end_time=time(9), working_days=[0])
monday, tuesday = datetime(2024, 1, 8), datetime(2024, 1, 9, 12)
print(rule.difference(monday, tuesday).timedelta)
try:
    PlenvoraCalendar().AddOpenRule(DayOfWeek.Monday, time(9), time(9))
except ValueError as error:
    print(error)

# A day without working time takes no rule at all; a 24-hour shift from Monday 09:00
# is a rule to midnight and one from midnight on the next day.
shift = PlenvoraCalendar().AddOpenRule(DayOfWeek.Monday, time(9), time(0))
shift.AddOpenRule(DayOfWeek.Tuesday, time(0), time(9))
print(shift.GetOpenWindows(monday, tuesday), shift.GetWorkingDuration(monday, tuesday))
