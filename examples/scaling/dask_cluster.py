"""The working time of every row of a partitioned DataFrame, computed on a Dask cluster.

Without an argument it starts a LocalCluster of worker processes on this machine,
listening on 127.0.0.1 only; with a scheduler's address it runs the same code on that
cluster (its workers need plenvora installed):
python examples/scaling/dask_cluster.py [tcp://scheduler:8786]
"""

import random
import sys
from datetime import date, datetime, time, timedelta

import dask.dataframe as dd
import pandas as pd
from distributed import Client, LocalCluster

from plenvora import PlenvoraCalendar

# The local cluster's scheduler, workers and dashboard listen on the loopback address,
# the dashboard on a free port: nothing is reachable from another machine. Give another
# address here to open them to the network.
HOST = "127.0.0.1"


def working_ticks(rows: pd.DataFrame, text: str) -> pd.Series:
    calendar = PlenvoraCalendar.FromJson(text)
    starts, ends = rows["start"].dt.to_pydatetime(), rows["end"].dt.to_pydatetime()
    ticks = [calendar.GetWorkingTicks(start, end) for start, end in zip(starts, ends)]
    return pd.Series(ticks, index=rows.index, dtype="int64")


def random_rows(count: int) -> pd.DataFrame:
    rng = random.Random(23)
    year = datetime(2024, 1, 1)
    starts = [year + timedelta(minutes=rng.randrange(366 * 1440)) for _ in range(count)]
    ends = [start + timedelta(minutes=rng.randrange(30 * 1440)) for start in starts]
    return pd.DataFrame({"start": starts, "end": ends})


def working_ticks_on(client: Client, frame: dd.DataFrame, text: str) -> pd.Series:
    # One copy of the text for each worker.
    broadcast = client.scatter(text, broadcast=True)
    workers = len(client.scheduler_info()["workers"])
    print(f"{frame.npartitions} partitions on {workers} workers")
    ticks = frame.map_partitions(working_ticks, broadcast, meta=("ticks", "int64"))
    answers: pd.Series = ticks.compute()
    return answers


def main() -> None:
    text = (
        PlenvoraCalendar.Weekdays(time(9), time(17))
        .AddWeekdayBreakRule(time(12), time(13))
        .AddHoliday(date(2024, 12, 25))
        .ToJson()
    )
    rows = random_rows(100_000)
    frame = dd.from_pandas(rows, npartitions=8)
    if len(sys.argv) > 1:
        with Client(sys.argv[1]) as client:
            ticks = working_ticks_on(client, frame, text)
    else:
        cluster = LocalCluster(
            n_workers=2, threads_per_worker=1, host=HOST, dashboard_address=f"{HOST}:0"
        )
        with cluster, Client(cluster) as client:
            ticks = working_ticks_on(client, frame, text)

    hours = ticks.sum() / 36_000_000_000
    print(f"{len(rows):,} rows, {hours:,.0f} working hours in all")
    print("the same answers as one process:", ticks.equals(working_ticks(rows, text)))


if __name__ == "__main__":
    main()
