"""A million working-time questions answered by a pool of processes and by one process.

Run it with an optional number of questions and of processes:
python examples/scaling/processes.py [QUESTIONS [PROCESSES]]
"""

import os
import random
import sys
from array import array
from collections.abc import Sequence
from concurrent.futures import ProcessPoolExecutor
from datetime import date, datetime, time, timedelta
from time import perf_counter

from plenvora import PlenvoraCalendar

# A question is a start and an end, held as minutes since EPOCH: compact columns of
# integers, as they might come from a file, travel to the processes far faster than
# datetime objects.
EPOCH, MINUTE = datetime(2024, 1, 1), timedelta(minutes=1)
SHARE = 10_000  # questions sent to a process at a time
Questions = tuple[Sequence[int], Sequence[int]]

# Each process's own calendar, read once from the JSON text by the pool's initializer.
calendar = PlenvoraCalendar()


def load(text: str) -> None:
    global calendar
    calendar = PlenvoraCalendar.FromJson(text)


def answer(questions: Questions) -> list[int]:
    starts, ends = questions
    return [
        calendar.GetWorkingTicks(EPOCH + start * MINUTE, EPOCH + end * MINUTE)
        for start, end in zip(starts, ends)
    ]


def answer_in_processes(text: str, questions: Questions, processes: int) -> list[int]:
    # Shares of SHARE questions: a process that finishes early takes the next share.
    starts, ends = questions
    firsts = range(0, len(starts), SHARE)
    shares = [(starts[i : i + SHARE], ends[i : i + SHARE]) for i in firsts]
    with ProcessPoolExecutor(processes, initializer=load, initargs=(text,)) as pool:
        return [ticks for share in pool.map(answer, shares) for ticks in share]


def random_questions(count: int) -> Questions:
    rng = random.Random(23)
    starts = array("q", (rng.randrange(366 * 1440) for _ in range(count)))
    ends = array("q", (start + rng.randrange(30 * 1440) for start in starts))
    return starts, ends


def main() -> None:
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
    processes = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count() or 1
    text = (
        PlenvoraCalendar.Weekdays(time(9), time(17))
        .AddWeekdayBreakRule(time(12), time(13))
        .AddHoliday(date(2024, 12, 25))
        .ToJson()
    )
    questions = random_questions(count)

    started = perf_counter()
    load(text)
    alone = answer(questions)
    one = perf_counter() - started
    started = perf_counter()
    together = answer_in_processes(text, questions, processes)
    many = perf_counter() - started

    hours = sum(alone) / 36_000_000_000
    print(f"{count:,} questions, {hours:,.0f} working hours in all")
    times = f"one process {one:.2f} s, {processes} processes {many:.2f} s"
    print(f"{times}: {one / many:.1f} times as fast")
    print("the same answers:", together == alone)


if __name__ == "__main__":
    main()
