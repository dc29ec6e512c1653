from collections.abc import Callable
from datetime import datetime, time, timezone

from plenvora import PlenvoraCalendar, TimeWindow

calendar = PlenvoraCalendar()
attempts: list[Callable[[], object]] = [
    lambda: TimeWindow(datetime(2024, 1, 2), datetime(2024, 1, 1)),
    lambda: calendar.AddOpenRule(7, time(8), time(17)),
    lambda: calendar.AddOpenRule(1, time(8), time(8)),
    lambda: calendar.AddOpenWindow(datetime(2024, 1, 1, tzinfo=timezone.utc), datetime(2024, 1, 2)),
    lambda: calendar.SetClosedWindow(" ", datetime(2024, 1, 1), datetime(2024, 1, 2)),
    lambda: calendar.Capacity(-1),
]
for attempt in attempts:
    try:
        attempt()
    except (TypeError, ValueError) as error:
        print(type(error).__name__, error)

# A failed call changes nothing.
print(calendar.OpenRules, calendar.OpenWindows, calendar.Entries, calendar.DefaultCapacity)
