from datetime import date, datetime, time

import businesstimedelta as btd
from businesstime import BusinessTime

from plenvora import PlenvoraCalendar

calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
rules = btd.Rules([btd.WorkDayRule(start_time=time(9), end_time=time(17))])
daily = BusinessTime(business_hours=(time(9), time(17)), holidays=[date(2025, 1, 1)])
start, end = datetime(2024, 1, 8, 9), datetime(2024, 1, 9, 13)

# With the end before the start, businesstimedelta swaps them and businesstime answers a
# negative span; plenvora refuses.
print(rules.difference(end, start).timedelta, daily.businesstimedelta(end, start))
try:
    calendar.GetWorkingDuration(end, start)
except ValueError as error:
    print(error)
