"""Working-time calendars: weekly rules, breaks, holidays, capacity, queries and compiled timelines.

Instants are naive ``datetime.datetime`` values (no ``tzinfo``); every day has 86,400 seconds.
Windows are half-open: ``[start, end)``. A capacity of 0 means no work is possible.
"""

from collections.abc import Iterable, Sequence
from datetime import date, datetime, time, timedelta
from typing import ClassVar, Final, Protocol, SupportsIndex, final, overload

__version__: Final[str]
__all__ = [
    "__version__",
    "DayOfWeek",
    "PlenvoraEntryKind",
    "PlenvoraWindowKind",
    "TimeWindow",
    "PlenvoraWeeklyRule",
    "PlenvoraCapacityWindow",
    "PlenvoraEntry",
    "PlenvoraCalendar",
    "PlenvoraDefinition",
    "PlenvoraPointQuery",
    "PlenvoraRangeQuery",
    "PlenvoraTimeline",
    "PlenvoraTimelineBatch",
    "PlenvoraInstantAnalysis",
    "PlenvoraTimelineAnalysis",
    "PlenvoraStateWindow",
    "PlenvoraWindowMatch",
    "WorkingTimeTrace",
    "WorkingTimeTraceStep",
    "Hours",
    "Minutes",
    "Seconds",
    "hours",
    "minutes",
    "seconds",
]

@final
class DayOfWeek:
    """Day numbers of weekly rules, Sunday = 0 to Saturday = 6 (plain ints)."""

    Sunday: Final = 0
    SUNDAY: Final = 0
    Monday: Final = 1
    MONDAY: Final = 1
    Tuesday: Final = 2
    TUESDAY: Final = 2
    Wednesday: Final = 3
    WEDNESDAY: Final = 3
    Thursday: Final = 4
    THURSDAY: Final = 4
    Friday: Final = 5
    FRIDAY: Final = 5
    Saturday: Final = 6
    SATURDAY: Final = 6

@final
class PlenvoraEntryKind:
    """Kinds of entries addressed by id (plain ints)."""

    Open: Final = 0
    OPEN: Final = 0
    Closed: Final = 1
    CLOSED: Final = 1
    Capacity: Final = 2
    CAPACITY: Final = 2

@final
class PlenvoraWindowKind:
    """Kinds of states and of calendar items that hold an instant (plain ints)."""

    Available: Final = 0
    AVAILABLE: Final = 0
    Unavailable: Final = 1
    UNAVAILABLE: Final = 1
    OpenRule: Final = 2
    OPEN_RULE: Final = 2
    OpenWindow: Final = 3
    OPEN_WINDOW: Final = 3
    BreakRule: Final = 4
    BREAK_RULE: Final = 4
    ClosedWindow: Final = 5
    CLOSED_WINDOW: Final = 5
    CapacityOverride: Final = 6
    CAPACITY_OVERRIDE: Final = 6

@final
class TimeWindow:
    """The half-open span ``[start, end)``; equal bounds make an empty window."""

    def __new__(cls, start: datetime, end: datetime) -> TimeWindow:
        """Raises ValueError when end is before start."""

    @property
    def Start(self) -> datetime: ...
    start = Start
    @property
    def End(self) -> datetime: ...
    end = End
    @property
    def Duration(self) -> timedelta:
        """End minus start."""
    duration = Duration
    @property
    def IsEmpty(self) -> bool: ...
    is_empty = IsEmpty
    def Contains(self, instant: datetime) -> bool:
        """True when start <= instant < end."""
    contains = Contains
    def Overlaps(self, other: TimeWindow) -> bool:
        """True when the windows share time; windows that only touch do not overlap."""
    overlaps = Overlaps
    def Intersect(self, other: TimeWindow) -> TimeWindow | None:
        """The common part, or None when no time is shared."""
    intersect = Intersect
    def __eq__(self, other: object, /) -> bool: ...
    def __ne__(self, other: object, /) -> bool: ...
    __hash__: ClassVar[None]  # type: ignore[assignment]

@final
class PlenvoraWeeklyRule:
    """A weekly rule: a day number and a time span; start after end runs overnight into the next day."""

    def __new__(cls, day: SupportsIndex, start: time, end: time) -> PlenvoraWeeklyRule:
        """Raises ValueError for a day above 6 or a start equal to the end."""

    @property
    def Day(self) -> int: ...
    day = Day
    @property
    def Start(self) -> time: ...
    start = Start
    @property
    def End(self) -> time: ...
    end = End
    def Contains(self, instant: datetime) -> bool:
        """True when the rule covers the instant (an overnight rule covers the next morning)."""
    contains = Contains
    def ToWindow(self, date: date) -> TimeWindow:
        """The window that the rule opens on the given date, whatever its weekday."""
    to_window = ToWindow

@final
class PlenvoraCapacityWindow:
    """A capacity override: a window with a capacity."""

    @property
    def Window(self) -> TimeWindow: ...
    window = Window
    @property
    def Capacity(self) -> int: ...
    capacity = Capacity

@final
class PlenvoraEntry:
    """An entry addressed by its text id; Kind is a PlenvoraEntryKind number."""

    @property
    def Id(self) -> str: ...
    id = Id
    @property
    def Kind(self) -> int: ...
    kind = Kind
    @property
    def Window(self) -> TimeWindow: ...
    window = Window
    @property
    def Capacity(self) -> int: ...
    capacity = Capacity

@final
class PlenvoraCalendar:
    """A working-time calendar. Changing methods return the calendar itself, so calls chain.

    A composite (made by And or Intersect) answers every query but refuses every edit.
    """

    def __new__(cls) -> PlenvoraCalendar: ...
    @property
    def DefaultCapacity(self) -> int:
        """The capacity wherever the calendar is open and no override applies (1 when created)."""
    default_capacity = DefaultCapacity
    @staticmethod
    def Create() -> PlenvoraCalendar:
        """A new empty calendar."""
    create = Create

@final
class PlenvoraDefinition:
    """The serialisable definition of a simple calendar."""

@final
class PlenvoraPointQuery:
    """Calendar questions about one bound instant, over a copy taken by PlenvoraCalendar.At."""

@final
class PlenvoraRangeQuery:
    """Calendar questions about one bound range, over a copy taken by PlenvoraCalendar.Between."""

@final
class PlenvoraTimeline:
    """A calendar compiled over a fixed range; answers only inside that range, by lookup."""

@final
class PlenvoraTimelineBatch:
    """Copies of several timelines, asked the same question at once."""

@final
class PlenvoraInstantAnalysis:
    """What holds at one instant."""

@final
class PlenvoraTimelineAnalysis:
    """The state segments of a range and its working duration."""

@final
class PlenvoraStateWindow:
    """One capacity segment; working when the capacity is above 0."""

@final
class PlenvoraWindowMatch:
    """A state or calendar item that holds an instant; Kind is a PlenvoraWindowKind number."""

@final
class WorkingTimeTrace:
    """A working-time addition, step by step."""

@final
class WorkingTimeTraceStep:
    """One window of working time that an addition took."""

def Hours(value: SupportsIndex) -> timedelta: ...
def Minutes(value: SupportsIndex) -> timedelta: ...
def Seconds(value: SupportsIndex) -> timedelta: ...
def hours(value: SupportsIndex) -> timedelta: ...
def minutes(value: SupportsIndex) -> timedelta: ...
def seconds(value: SupportsIndex) -> timedelta: ...
