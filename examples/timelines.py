from datetime import datetime, time

from plenvora import DayOfWeek, Hours, PlenvoraCalendar, PlenvoraTimelineBatch

day_shift = PlenvoraCalendar.Weekdays(time(6), time(14))
night_shift = PlenvoraCalendar().AddOpenRule(DayOfWeek.Monday, time(22), time(6)).SetDefaultCapacity(3)
start, end = datetime(2024, 1, 8), datetime(2024, 1, 15)  # Monday to Monday

# Evaluate each calendar once over the week; the timelines answer only inside it.
day, night = day_shift.Compile(start, end), night_shift.Compile(start, end)
print(night.Window)
instants = [datetime(2024, 1, 8, 7), datetime(2024, 1, 8, 23), datetime(2024, 1, 9, 5)]
print(day.GetCapacitiesAt(instants), night.GetCapacitiesAt(instants))
print(night.GetOpenWindows(start, end))

# An instant with the calendar items that hold it, and a range.
analysis = night.Analyze(datetime(2024, 1, 9, 5), includeMatches=True)
print(analysis.Capacity, analysis.CurrentWindow, len(analysis.Matches))
week = day.Analyze(start, end)
print(week.WorkingDuration, week.WorkingTicks)
print(day.FindFirstSlot(datetime(2024, 1, 8, 12), Hours(4)))

# A batch asks several timelines the same question at once.
batch = PlenvoraTimelineBatch([day, night])
print(batch.Count, batch.GetCapacitiesAt(datetime(2024, 1, 8, 23)))

try:
    day.GetCapacityAt(end)
except ValueError as error:
    print(error)
