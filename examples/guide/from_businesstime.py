from datetime import date, datetime, time

from businesstime import BusinessTime

from plenvora import Hours, PlenvoraCalendar

# Monday to Friday 09:00 to 17:00, closed on two holidays. businesstime knows no breaks.
holidays = [date(2024, 12, 25), date(2024, 12, 26)]
daily = BusinessTime(business_hours=(time(9), time(17)), holidays=holidays)
calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
for holiday in holidays:
    calendar.AddHoliday(holiday)
start, end = datetime(2024, 12, 23, 10), datetime(2024, 12, 27, 15)

# Working time between two instants: businesstime's days are as long as its opening
# hours, here 8 hours.
print(daily.businesstimedelta(start, end), daily.businesstime_hours(start, end))
working = calendar.GetWorkingDuration(start, end)
print(working, working / Hours(1))

# Is this a working day, and is work possible at this instant?
christmas = datetime(2024, 12, 25, 10)
print(daily.isbusinessday(christmas), daily.isduringbusinesshours(start))
midnight = datetime(2024, 12, 25)
christmas_day = calendar.GetWorkingDuration(midnight, midnight + Hours(24))
print(christmas_day > Hours(0), calendar.CanWork(start))
