"""A calendar against its compiled timeline: the same questions asked of each, and what
compiling costs, so that the number of questions after which compiling pays shows.

Run by bench.py with the other workloads, on the helpers of harness.py;
`python benchmarks/compile_bench.py [--quick]` runs these workloads alone.
"""

import datetime as dt
import operator
import random
import sys

import harness
from harness import DAY, HOUR, YEAR_END, YEAR_START

SPAN_DAYS = 30  # the longest span of a working-time sum
# Questions start early enough that the longest of them ends inside the compiled year.
START_DAYS = 365 - SPAN_DAYS


def holiday_calendar():
    """The reference calendar with 10,000 more holidays in 1975-2075, about 100 a year."""
    calendar = harness.reference_calendar()
    first = dt.date(1975, 1, 1).toordinal()
    days = dt.date(2075, 1, 1).toordinal() - first
    for ordinal in random.Random(5).sample(range(days), 10_000):
        calendar.AddHoliday(dt.date.fromordinal(first + ordinal))
    return calendar


CALENDARS = (("the reference calendar", harness.reference_calendar),
             ("10,000 holidays", holiday_calendar),
             ("a composite of two", harness.two_shift_composite))


def questions(n, repeats):
    """(title, method name, inputs, chunk) of each question: n single questions from seeded
    instants in 2025, and repeats of the lists over the whole year."""
    starts = harness.random_instants(n, seed=n + 9, days=START_DAYS)
    rng = random.Random(n + 10)
    spans = [(s, s + dt.timedelta(seconds=rng.randrange(SPAN_DAYS * 86400))) for s in starts]
    weeks = [(s, s + 7 * DAY) for s in starts]
    year = [(YEAR_START, YEAR_END)] * repeats
    return (
        ("CanWork at an instant", "CanWork", [(s,) for s in starts], harness.CHUNK),
        ("GetCapacityAt an instant", "GetCapacityAt", [(s,) for s in starts], harness.CHUNK),
        (f"GetWorkingDuration, spans up to {SPAN_DAYS} days", "GetWorkingDuration", spans,
         harness.CHUNK),
        ("FindFirstSlot of 4 hours", "FindFirstSlot", [(s, 4 * HOUR) for s in starts],
         harness.CHUNK),
        ("GetOpenWindows over a week", "GetOpenWindows", weeks, harness.CHUNK),
        ("GetStateWindows over a week", "GetStateWindows", weeks, harness.CHUNK),
        ("GetOpenWindows over the year", "GetOpenWindows", year, 1),
        ("GetStateWindows over the year", "GetStateWindows", year, 1),
    )


def pays_after(compiling, asked, looked_up):
    """The number of questions whose saving makes up for compiling, as text."""
    saved = asked - looked_up
    return f"{compiling / saved:,.0f}" if saved > 0 else "never"


def print_table(title, compiling, rows):
    print(f"\n### K. {title}: the calendar against its timeline of 2025, compiled in"
          f" {harness.fmt_time(compiling)}\n")
    print("| ops | question | calendar | timeline | calendar / timeline | compiling pays after |")
    print("|---:|---|---:|---:|---:|---:|")
    for ops, question, asked, looked_up in rows:
        print(f"| {ops:,} | {question} | {harness.fmt_time(asked)} | {harness.fmt_time(looked_up)}"
              f" | {asked / looked_up:.2f}× | {pays_after(compiling, asked, looked_up)} |")


def run(quick):
    """Asks each question of every calendar and timeline a chunk at a time in turn, so that
    all of them meet the same load."""
    harness.flush_notes()
    n, repeats = (1_000, 5) if quick else (10_000, 20)
    calendars = [(title, make()) for title, make in CALENDARS]
    year = [(YEAR_START, YEAR_END)] * repeats
    compiled = harness.measure_alternating([(c.Compile, year) for _, c in calendars], chunk=1)
    asked_of = [target for (_, calendar), timing in zip(calendars, compiled)
                for target in (calendar, timing[1][0])]
    rows = [[] for _ in calendars]
    for question, name, inputs, chunk in questions(n, repeats):
        timings = harness.measure_alternating(
            [(getattr(target, name), inputs) for target in asked_of], chunk)
        for k, (title, _) in enumerate(calendars):
            asked, looked_up = timings[2 * k], timings[2 * k + 1]
            harness.check(f"{title}, {question}, timeline against calendar", looked_up[1],
                          asked[1], operator.eq)
            rows[k].append((len(inputs), question, asked[0], looked_up[0]))
    for (title, _), timing, table in zip(calendars, compiled, rows):
        print_table(title, timing[0], table)


if __name__ == "__main__":
    run("--quick" in sys.argv[1:])
    harness.flush_notes()
