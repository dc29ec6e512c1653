from datetime import date, datetime, time

from plenvora import DayOfWeek, PlenvoraWeeklyRule, TimeWindow

# A window is half-open: it holds its start but not its end.
morning = TimeWindow(datetime(2024, 1, 5, 8), datetime(2024, 1, 5, 12))
afternoon = TimeWindow(datetime(2024, 1, 5, 12), datetime(2024, 1, 5, 17))
print(morning, morning.Duration)
print(morning.Contains(datetime(2024, 1, 5, 8)), morning.Contains(datetime(2024, 1, 5, 12)))
print(morning.Overlaps(afternoon), morning.Intersect(afternoon))
print(morning.Intersect(TimeWindow(datetime(2024, 1, 5, 11), datetime(2024, 1, 5, 13))))

# A rule whose start is after its end runs overnight into the next day.
night = PlenvoraWeeklyRule(DayOfWeek.Friday, time(22), time(6))
print(night.Contains(datetime(2024, 1, 6, 5)), night.Contains(datetime(2024, 1, 5, 5)))
print(night.ToWindow(date(2024, 1, 5)))
