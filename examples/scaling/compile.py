"""When to compile: a composite of many calendars evaluates each member over the days of
a question's range, while its compiled timeline answers from the working time it keeps
before each segment, so a ten-year question costs the timeline no more than a one-year
one."""

from collections.abc import Callable
from datetime import date, datetime, time
from time import perf_counter

from plenvora import PlenvoraCalendar


def microseconds(question: Callable[[], object]) -> float:
    """The fastest of a few runs of the question, in microseconds."""
    runs = []
    for _ in range(5):
        began = perf_counter()
        question()
        runs.append(perf_counter() - began)
    return min(runs) * 1e6


# Sixteen teams, each on weekdays with a shift of its own and its own days off.
teams = [
    PlenvoraCalendar.Weekdays(time(7 + team % 3), time(15 + team % 4))
    .AddHoliday(date(2025, 1 + team % 12, 1 + team))
    for team in range(16)
]
composite = PlenvoraCalendar.Intersect(*teams)
start = datetime(2025, 1, 1)
one_year, ten_years = datetime(2026, 1, 1), datetime(2035, 1, 1)

began = perf_counter()
timeline = composite.Compile(start, ten_years)
compiling = (perf_counter() - began) * 1e6

print(f"a composite of {len(teams)} calendars, asked for the working time of a range:")
for asked, end in (("one year", one_year), ("ten years", ten_years)):
    direct = microseconds(lambda: composite.GetWorkingDuration(start, end))
    looked_up = microseconds(lambda: timeline.GetWorkingDuration(start, end))
    print(f"  {asked}: {direct:,.0f} µs, its timeline {looked_up:,.1f} µs")
print(f"compiling the ten years took {compiling:,.0f} µs,"
      f" as long as {compiling / direct:,.0f} ten-year questions of the composite")
print("the same answers:", all(
    composite.GetWorkingDuration(start, end) == timeline.GetWorkingDuration(start, end)
    for end in (one_year, ten_years)))
