from datetime import date, datetime, time

from plenvora import PlenvoraCalendar

# A workshop open on weekdays with two people, and a machine that is down one morning.
workshop = PlenvoraCalendar.Weekdays(time(8), time(18)).SetDefaultCapacity(2)
machine = (
    PlenvoraCalendar.Weekdays(time(6), time(22))
    .AddClosedWindow(datetime(2024, 1, 8, 8), datetime(2024, 1, 8, 10))
    .AddHoliday(date(2024, 1, 9))
)

# The composite works only where both do, with the smaller capacity.
both = workshop.And(machine)
print(both.IsComposite, len(both.Components))
print(both.GetOpenWindows(datetime(2024, 1, 8), datetime(2024, 1, 10)))
print(both.GetCapacityAt(datetime(2024, 1, 8, 11)))

# The composite holds copies: later edits of its sources do not reach it.
machine.Clear()
print(both.CanWork(datetime(2024, 1, 9, 11)), machine.CanWork(datetime(2024, 1, 8, 11)))

# Composites answer questions but refuse edits.
try:
    PlenvoraCalendar.Intersect(workshop, machine, workshop).AddHoliday(date(2024, 1, 10))
except RuntimeError as error:
    print(error)
