from datetime import datetime, time

from plenvora import Hours, PlenvoraCalendar, TimeWindow

# Open weekdays 09:00 to 17:00; on Tuesday morning three people work instead of one.
calendar = PlenvoraCalendar.Weekdays(time(9), time(17)).AddCapacityOverride(
    datetime(2024, 1, 9, 9), datetime(2024, 1, 9, 13), 3
)
monday, wednesday = datetime(2024, 1, 8), datetime(2024, 1, 10)

# How much working time lies in a range (ticks are 100 nanoseconds)?
print(calendar.GetWorkingDuration(monday, wednesday), calendar.GetWorkingTicks(monday, wednesday))

# Which windows are open, closed, or have a capacity of at least 2?
print(calendar.GetOpenWindows(monday, wednesday))
print(calendar.GetUnavailableWindows(datetime(2024, 1, 8, 12), datetime(2024, 1, 9, 12)))
print(calendar.GetCapacityWindows(monday, wednesday, minimumCapacity=2))
for segment in calendar.GetStateWindows(datetime(2024, 1, 9), wednesday):
    print(segment.Window, segment.Capacity)

# Is work possible throughout a window, and with enough capacity?
morning = TimeWindow(datetime(2024, 1, 9, 9), datetime(2024, 1, 9, 12))
print(calendar.CanWork(morning), calendar.HasCapacity(morning, 3), calendar.HasCapacity(morning, 4))

# The first slot of three hours with a capacity of at least 3.
print(calendar.FindFirstSlot(monday, Hours(3), minimumCapacity=3))

# The same questions about one range, asked of a copy bound to it.
tuesday = calendar.Between(datetime(2024, 1, 9), wednesday)
analysis = tuesday.Analyze()
print(analysis.WorkingDuration, len(analysis.Segments), tuesday.FindFirstSlot(Hours(5)))
