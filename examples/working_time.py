from datetime import datetime, time

from plenvora import Hours, Minutes, PlenvoraCalendar

calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
friday = datetime(2024, 1, 5, 15)

# When do four hours of work, started on Friday at 15:00, end?
print(calendar.AddWorkDuration(friday, Hours(4)))

# The same addition, step by step.
trace = calendar.TraceWorkDuration(friday, Hours(4) + Minutes(30))
for step in trace.Steps:
    print(step.Window, step.Duration)
print(trace.Result, trace.RequestedTicks == trace.ConsumedTicks)

# An addition that cannot be completed before searchUntil raises.
try:
    calendar.AddWorkDuration(friday, Hours(4), searchUntil=datetime(2024, 1, 6))
except RuntimeError as error:
    print(error)
