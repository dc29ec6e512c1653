from datetime import datetime, time

from plenvora import PlenvoraCalendar

calendar = (
    PlenvoraCalendar.Weekdays(time(8), time(16))
    .SetDefaultCapacity(2)
    .AddCapacityOverride(datetime(2024, 1, 8, 8), datetime(2024, 1, 8, 12), 5)
    .SetCapacityWindow("rush", datetime(2024, 1, 8, 10), datetime(2024, 1, 8, 11), 7)
    .SetOpenWindow("overtime", datetime(2024, 1, 6, 9), datetime(2024, 1, 6, 13))
)
# The default, an override, an entry that wins over the override, and a Saturday entry.
for hour in (datetime(2024, 1, 8, 14), datetime(2024, 1, 8, 9), datetime(2024, 1, 8, 10)):
    print(hour, calendar.GetCapacityAt(hour))
print(calendar.GetCapacityAt(datetime(2024, 1, 6, 10)))

# Setting an id again replaces that entry in its place, whatever its kind.
calendar.SetClosedWindow("overtime", datetime(2024, 1, 6, 9), datetime(2024, 1, 6, 13))
for entry in calendar.Entries:
    print(entry.Id, entry.Kind, entry.Window, entry.Capacity)
print(calendar.CanWork(datetime(2024, 1, 6, 10)))

# Ids match exactly; removing answers whether an entry went.
print(calendar.GetEntry("Rush"), calendar.RemoveEntry("rush"), calendar.RemoveEntry("rush"))
print(calendar.GetCapacityAt(datetime(2024, 1, 8, 10)))
