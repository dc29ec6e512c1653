from datetime import datetime, time

from plenvora import PlenvoraCalendar, PlenvoraWindowKind

KINDS = {
    PlenvoraWindowKind.Available: "available",
    PlenvoraWindowKind.Unavailable: "unavailable",
    PlenvoraWindowKind.OpenRule: "open rule",
    PlenvoraWindowKind.OpenWindow: "open window",
    PlenvoraWindowKind.BreakRule: "break rule",
    PlenvoraWindowKind.ClosedWindow: "closed window",
    PlenvoraWindowKind.CapacityOverride: "capacity override",
}

calendar = PlenvoraCalendar.Weekdays(time(9), time(17)).AddWeekdayBreakRule(time(12), time(13))
lunch = datetime(2024, 1, 8, 12, 30)  # a Monday

# Can work happen now, and with how much capacity?
print(calendar.CanWork(lunch), calendar.GetCapacityAt(datetime(2024, 1, 8, 10)))
print(calendar.HasCapacity(datetime(2024, 1, 8, 10), 2))

# When does it open next, and what is the state around the instant?
print(calendar.GetNextOpenTime(lunch))
print(calendar.GetCurrentUnavailableWindow(lunch), calendar.GetCurrentOpenWindow(lunch))
print(calendar.GetPreviousTransitionTime(lunch), calendar.GetNextTransitionTime(lunch))
print(calendar.GetNearestTransitionTime(datetime(2024, 1, 8, 16, 50)))

# Everything at once: the state and the calendar items that hold the instant.
analysis = calendar.Analyze(lunch)
print(analysis.CanWork, analysis.Capacity, analysis.CurrentWindow)
for match in analysis.Matches:
    print(KINDS[match.Kind], match.Window, match.Capacity)

# The same questions about one instant, asked of a copy bound to it.
query = calendar.At(lunch)
print(query.CanWork(), query.GetNextOpenTime())
