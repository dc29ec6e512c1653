from datetime import date, datetime, time

from plenvora import Hours, PlenvoraCalendar

# Open Monday to Friday 08:00 to 17:00 with a lunch break; closed on New Year's Day.
calendar = (
    PlenvoraCalendar()
    .AddWeekdayOpenRule(time(8), time(17))
    .AddWeekdayBreakRule(time(12), time(13))
    .AddHoliday(date(2024, 1, 1))
)

# Nine working hours from Friday 15:00 skip the weekend and the holiday on Monday.
friday = datetime(2023, 12, 29, 15)
print(calendar.CanWork(friday), calendar.CanWork(datetime(2024, 1, 1, 10)))
print(calendar.AddWorkDuration(friday, Hours(9)))

# Compile the first week of the year once, then answer by lookup.
week = calendar.Compile(datetime(2024, 1, 1), datetime(2024, 1, 8))
print(week.GetWorkingDuration(datetime(2024, 1, 1), datetime(2024, 1, 8)))
print(week.GetCapacityAt(datetime(2024, 1, 2, 12, 30)))
print(week.FindFirstSlot(datetime(2024, 1, 2, 9), Hours(4)))
