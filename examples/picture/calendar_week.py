"""Draws one week of the quickstart calendar, with a capacity override added: its open,
break and holiday windows by day and hour, and its capacity over the week. The picture
goes to the path given, or to docs/calendar-week.png.

The figure is tall and its type large, so that it stays readable on a phone's screen."""

import pathlib
import sys
from datetime import date, datetime, time, timedelta
from typing import TypedDict

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
from matplotlib.patches import Patch

from plenvora import PlenvoraCalendar, TimeWindow

calendar = (
    PlenvoraCalendar()
    .AddWeekdayOpenRule(time(8), time(17))
    .AddWeekdayBreakRule(time(12), time(13))
    .AddHoliday(date(2024, 1, 1))
    .AddCapacityOverride(datetime(2024, 1, 3, 13), datetime(2024, 1, 3, 17), 3)
)
monday = datetime(2024, 1, 1)
days = [monday + timedelta(days=n) for n in range(7)]
segments = calendar.GetStateWindows(monday, monday + timedelta(days=7))
HOUR = timedelta(hours=1)


class Style(TypedDict, total=False):
    color: str
    facecolor: str
    edgecolor: str
    hatch: str


# How each kind of window is drawn, by its name in the legend.
STYLES: dict[str, Style] = {
    "capacity 1": {"color": "tab:blue"},
    "capacity 3": {"color": "tab:purple"},
    "break": {"facecolor": "none", "edgecolor": "tab:orange", "hatch": "//"},
    "holiday": {"facecolor": "none", "edgecolor": "grey", "hatch": "xx"},
}


plt.rcParams["font.size"] = 13
figure, (by_day, over_week) = plt.subplots(
    2, 1, figsize=(5, 7), height_ratios=[3, 2], layout="constrained"
)


def bar(row: int, window: TimeWindow, style: Style) -> None:
    """Draws a window in the row of its day, against the hours of that day."""
    day = days[row]
    start, length = (window.Start - day) / HOUR, window.Duration / HOUR
    by_day.broken_barh([(start, length)], (row - 0.4, 0.8), **style)


# Each day a row: its working segments coloured by capacity, then hatched its holiday
# or, on any other day, its breaks.
for row, day in enumerate(days):
    for segment in calendar.GetStateWindows(day, day + timedelta(days=1)):
        if segment.Capacity > 0:
            bar(row, segment.Window, STYLES[f"capacity {segment.Capacity}"])
    holidays = [closed for closed in calendar.ClosedWindows if closed.Start == day]
    for holiday in holidays:
        bar(row, holiday, STYLES["holiday"])
    for rule in calendar.BreakRules:
        if not holidays and rule.Day == (day.weekday() + 1) % 7:
            bar(row, rule.ToWindow(day.date()), STYLES["break"])
by_day.set_yticks(range(7), [day.strftime("%a %d") for day in days])
by_day.invert_yaxis()
by_day.set_xlim(0, 24)
by_day.set_xticks(range(0, 25, 4))
by_day.set_xlabel("hour of the day")
by_day.set_title("The first week of 2024, by day")
# The legend above the panels, in two columns of large type.
figure.legend(
    handles=[Patch(label=name, **style) for name, style in STYLES.items()],
    loc="outside upper center",
    ncols=2,
    fontsize=15,
)

# The capacity timeline of the week, each working segment in the colour of its capacity.
starts = [segment.Window.Start for segment in segments] + [segments[-1].Window.End]
capacities = [segment.Capacity for segment in segments] + [segments[-1].Capacity]
over_week.step(starts, capacities, where="post", color="black", linewidth=0.8)
for segment in segments:
    if segment.Capacity > 0:
        window = [segment.Window.Start, segment.Window.End]
        style = STYLES[f"capacity {segment.Capacity}"]
        over_week.fill_between(window, segment.Capacity, **style)
over_week.set_xlim(monday, monday + timedelta(days=7))
over_week.set_xticks(days, [day.strftime("%a") for day in days])
over_week.set_yticks([0, 1, 2, 3])
over_week.set_xlabel("day of the week")
over_week.set_ylabel("capacity")
over_week.set_title("Capacity over the week")

default = pathlib.Path(__file__).resolve().parents[2] / "docs" / "calendar-week.png"
figure.savefig(sys.argv[1] if len(sys.argv) > 1 else default, dpi=180)
