"""Composite calendars at scale: chains of And, and Intersect of many different calendars.

Run by bench.py with the other workloads, on the helpers of harness.py;
`python benchmarks/composite_bench.py [--quick]` runs these workloads alone.
"""

import datetime as dt
import random
import sys
import time

import harness
from harness import DAY, YEAR_START, Calendar

WEEK = 7 * DAY
MEMBERS = 64


def member_calendar(seed):
    """Weekdays with opening hours of their own, four holidays and six capacity overrides over
    2025 and 2026, default capacity 2."""
    rng = random.Random(seed)
    calendar = Calendar.Weekdays(dt.time(rng.randrange(7, 10), 30 * rng.randrange(2)),
                                 dt.time(rng.randrange(15, 18), 30 * rng.randrange(2)))
    calendar.SetDefaultCapacity(2)
    for day in rng.sample(range(730), 4):
        calendar.AddHoliday((YEAR_START + day * DAY).date())
    for _ in range(6):
        start = YEAR_START + dt.timedelta(hours=rng.randrange(730 * 24))
        calendar.AddCapacityOverride(start, start + dt.timedelta(hours=rng.randrange(8, 72)),
                                     rng.randrange(1, 4))
    return calendar


def chained(calendars):
    composite = calendars[0]
    for calendar in calendars[1:]:
        composite = composite.And(calendar)
    return composite


def and_chain(quick):
    """1. The time of one And at depth 10 and at depth 10,000."""
    other = member_calendar(0)
    harness.table_head("C1. And chained 10,000 deep, per And")
    chain, depths, t0 = other, {}, time.perf_counter()
    for depth in range(1, 10_001):
        chain = chain.And(other)
        if depth in (10, 10_000):
            depths[depth] = chain
    build = time.perf_counter() - t0
    ops = 200 if quick else 1_000
    # Each composite made is released at once, so the release is timed with it.
    timings = {depth: harness.measure(lambda c=c: c.And(other).IsComposite, [()] * ops)
               for depth, c in depths.items()}
    harness.row(ops, "And at depth 10", timings[10])
    ratio = harness.row(ops, "And at depth 10,000", timings[10_000], timings[10])
    per_and = harness.fmt_time(build / 10_000)
    print(f"| 10,000 | building the chain, per And | {per_and} | — | — |")
    harness.target("C1", "And at depth 10,000 / at depth 10", ratio, ratio <= 2, "≤ 2×")


def many_members(quick):
    """2. One-week sums and 40-hour additions on 64 different calendars, flat and chained."""
    calendars = [member_calendar(seed) for seed in range(1, MEMBERS + 1)]
    flat, chain, one = Calendar.Intersect(*calendars), chained(calendars), calendars[0]
    n = 500 if quick else 5_000
    rng = random.Random(7)
    starts = [YEAR_START + dt.timedelta(seconds=rng.randrange(365 * 86400)) for _ in range(n)]
    weeks = [(s, s + WEEK) for s in starts]
    # The state windows take the merge of the members' capacity timelines; they have no target.
    questions = (("one-week GetWorkingDuration", "GetWorkingDuration", weeks, True),
                 ("40-hour AddWorkDuration", "AddWorkDuration",
                  [(s, dt.timedelta(hours=40)) for s in starts], True),
                 ("one-week GetStateWindows", "GetStateWindows", weeks, False))
    harness.table_head(f"C2. {MEMBERS} different calendars: Intersect, And chained {MEMBERS} deep,"
                       " and one of them")
    for title, name, inputs, targeted in questions:
        mine = {label: harness.measure(getattr(c, name), inputs)
                for label, c in (("one", one), ("flat", flat), ("chain", chain))}
        harness.check(f"{title}, chained against flat", mine["chain"][1], mine["flat"][1],
                      lambda a, b: a == b)
        harness.row(n, f"{title}, one calendar", mine["one"])
        flat_ratio = harness.row(n, f"{title}, Intersect of {MEMBERS}", mine["flat"], mine["one"])
        chain_ratio = harness.row(n, f"{title}, And chained {MEMBERS} deep", mine["chain"],
                                  mine["flat"])
        if not targeted:
            continue
        harness.target("C2", f"{title}: Intersect of {MEMBERS} / one", flat_ratio,
                       flat_ratio <= MEMBERS, f"≤ {MEMBERS}×")
        harness.target("C2", f"{title}: chained / Intersect", chain_ratio, chain_ratio <= 1.5,
                       "≤ 1.5×")


def run(quick):
    and_chain(quick)
    many_members(quick)


if __name__ == "__main__":
    run("--quick" in sys.argv[1:])
    harness.print_targets()
