from datetime import datetime, time, timedelta, timezone

from plenvora import PlenvoraCalendar

# The calendar holds the office's local time, UTC+01:00.
calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
office = timezone(timedelta(hours=1))
arrival = datetime(2024, 1, 8, 8, 30, tzinfo=timezone.utc)

# A datetime with a tzinfo is refused: convert it to the calendar's local time first.
try:
    calendar.CanWork(arrival)
except TypeError as error:
    print(error)
local = arrival.astimezone(office).replace(tzinfo=None)
print(local, calendar.CanWork(local))
