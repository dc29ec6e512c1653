from datetime import datetime, time

from plenvora import Hours, PlenvoraCalendar

# Open Monday to Friday from 09:00 to 17:00, with a lunch break.
calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
calendar.AddWeekdayBreakRule(time(12), time(13))

# Ten working hours from Friday 14:00 skip the weekend; a week holds 35 working hours.
print(calendar.AddWorkDuration(datetime(2025, 3, 7, 14), Hours(10)))
print(calendar.GetWorkingDuration(datetime(2025, 3, 3), datetime(2025, 3, 10)))

# Closed over lunch on Monday, and open again at 13:00.
lunch = datetime(2025, 3, 10, 12, 30)
print(calendar.CanWork(lunch), calendar.GetNextOpenTime(lunch))
