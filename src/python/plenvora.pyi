"""Working-time calendars: weekly rules, breaks, holidays, capacity, queries and compiled timelines.

Instants are naive ``datetime.datetime`` values (no ``tzinfo``); every day has 86,400 seconds.
Windows are half-open, ``[start, end)``: the start counts, the end does not. A capacity of 0
means no work is possible. Every CamelCase method and property has a snake_case alias
(``add_open_rule``), and every constant an UPPER_CASE one (``DayOfWeek.MONDAY``).
"""

from collections.abc import Iterable, Sequence
from datetime import date, datetime, time, timedelta
from typing import ClassVar, Final, Protocol, SupportsIndex, final, overload

__version__: Final[str]
"""The version of the module, for example "0.1.6"."""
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

class _DurationLike(Protocol):
    """A timedelta, or any object with integer days, seconds and microseconds (not normalised)."""

    @property
    def days(self) -> SupportsIndex: ...
    @property
    def seconds(self) -> SupportsIndex: ...
    @property
    def microseconds(self) -> SupportsIndex: ...

@final
class DayOfWeek:
    """Day numbers of weekly rules, Sunday = 0 to Saturday = 6 (plain ints).

    Each constant also has an UPPER_CASE alias (``DayOfWeek.MONDAY``). The numbering is not that
    of ``date.weekday()`` (Monday = 0): ``(d.weekday() + 1) % 7`` gives the day number of ``d``.
    """

    Sunday: Final = 0
    """Sunday, day number 0."""
    SUNDAY: Final = 0
    Monday: Final = 1
    """Monday, day number 1."""
    MONDAY: Final = 1
    Tuesday: Final = 2
    """Tuesday, day number 2."""
    TUESDAY: Final = 2
    Wednesday: Final = 3
    """Wednesday, day number 3."""
    WEDNESDAY: Final = 3
    Thursday: Final = 4
    """Thursday, day number 4."""
    THURSDAY: Final = 4
    Friday: Final = 5
    """Friday, day number 5."""
    FRIDAY: Final = 5
    Saturday: Final = 6
    """Saturday, day number 6; an overnight Saturday rule runs into Sunday."""
    SATURDAY: Final = 6

@final
class PlenvoraEntryKind:
    """Kinds of entries addressed by id (plain ints): the ``Kind`` of a ``PlenvoraEntry``.

    Each constant also has an UPPER_CASE alias (``PlenvoraEntryKind.OPEN``).
    """

    Open: Final = 0
    """An open entry, made by ``SetOpenWindow``; it opens its window as an open window does."""
    OPEN: Final = 0
    Closed: Final = 1
    """A closed entry, made by ``SetClosedWindow``; it closes its window as a closed window does."""
    CLOSED: Final = 1
    Capacity: Final = 2
    """A capacity entry, made by ``SetCapacityWindow``; its capacity wins over every override."""
    CAPACITY: Final = 2

@final
class PlenvoraWindowKind:
    """Kinds of states and of calendar items that hold an instant (plain ints).

    The ``Kind`` of a ``PlenvoraWindowMatch``. Each constant also has an UPPER_CASE alias
    (``PlenvoraWindowKind.OPEN_RULE``).
    """

    Available: Final = 0
    """The state at the instant when its capacity is above 0."""
    AVAILABLE: Final = 0
    Unavailable: Final = 1
    """The state at the instant when its capacity is 0 (no work possible)."""
    UNAVAILABLE: Final = 1
    OpenRule: Final = 2
    """A weekly open rule covers the instant."""
    OPEN_RULE: Final = 2
    OpenWindow: Final = 3
    """An open window or an open entry holds the instant."""
    OPEN_WINDOW: Final = 3
    BreakRule: Final = 4
    """A weekly break rule covers the instant."""
    BREAK_RULE: Final = 4
    ClosedWindow: Final = 5
    """A closed window (a holiday included) or a closed entry holds the instant."""
    CLOSED_WINDOW: Final = 5
    CapacityOverride: Final = 6
    """A capacity override or a capacity entry holds the instant."""
    CAPACITY_OVERRIDE: Final = 6

@final
class TimeWindow:
    """The half-open span ``[start, end)``: start included, end excluded; equal bounds: empty.

    Windows are immutable. ``==`` compares start and end; ``<`` and the other orderings raise
    ValueError "TimeWindow only supports equality comparison."; windows are not hashable.

    Examples
    --------
    >>> window = TimeWindow(datetime(2024, 1, 1, 9), datetime(2024, 1, 1, 17))
    >>> window.Duration, window.Contains(datetime(2024, 1, 1, 17))
    (datetime.timedelta(seconds=28800), False)
    >>> window.Intersect(TimeWindow(datetime(2024, 1, 1, 16), datetime(2024, 1, 1, 18)))
    TimeWindow(2024-01-01 16:00:00, 2024-01-01 17:00:00)
    """

    def __new__(cls, start: datetime, end: datetime) -> TimeWindow:
        """Make the window ``[start, end)``.

        Parameters
        ----------
        start : datetime.datetime
            The first instant of the window (included); naive, without ``tzinfo``.
        end : datetime.datetime
            The end of the window (excluded); equal to start for an empty window.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start.
        TypeError
            When start or end is not a naive ``datetime.datetime``, for example
            "argument 'start': expected a datetime without tzinfo".
        """

    @property
    def Start(self) -> datetime:
        """The first instant of the window, included."""
    start = Start
    @property
    def End(self) -> datetime:
        """The end of the window, not included."""
    end = End
    @property
    def Duration(self) -> timedelta:
        """End minus start; zero for an empty window."""
    duration = Duration
    @property
    def IsEmpty(self) -> bool:
        """True when start equals end; such a window holds no instant."""
    is_empty = IsEmpty
    def Contains(self, instant: datetime) -> bool:
        """Whether the instant lies in the window: start <= instant < end.

        Parameters
        ----------
        instant : datetime.datetime
            The naive instant to test.

        Returns
        -------
        bool
            True from the start up to, not including, the end; an empty window holds nothing.

        Raises
        ------
        TypeError
            When instant is not a naive ``datetime.datetime``
            ("argument 'instant': expected a datetime without tzinfo").
        """
    contains = Contains
    def Overlaps(self, other: TimeWindow) -> bool:
        """Whether the windows share time: start < other's end and other's start < end.

        Parameters
        ----------
        other : TimeWindow
            The window to compare with.

        Returns
        -------
        bool
            True when both strict tests hold. Windows that only touch do not overlap; an empty
            window strictly inside the other passes both tests, although ``Intersect`` of the
            two is None.

        Raises
        ------
        TypeError
            When other is not a TimeWindow
            ("argument 'other': 'int' object cannot be cast as 'TimeWindow'").
        """
    overlaps = Overlaps
    def Intersect(self, other: TimeWindow) -> TimeWindow | None:
        """The time that the two windows share.

        Parameters
        ----------
        other : TimeWindow
            The window to intersect with.

        Returns
        -------
        TimeWindow or None
            A new window from the later start to the earlier end; None when no time is shared
            (disjoint or touching windows, or an empty one).

        Raises
        ------
        TypeError
            When other is not a TimeWindow
            ("argument 'other': 'int' object cannot be cast as 'TimeWindow'").
        """
    intersect = Intersect
    def __eq__(self, other: object, /) -> bool: ...
    def __ne__(self, other: object, /) -> bool: ...
    __hash__: ClassVar[None]  # type: ignore[assignment]

@final
class PlenvoraWeeklyRule:
    """A weekly rule: a day number with a start and an end time of day.

    A start after the end makes an overnight rule, from start on its day to end on the next day.
    Calendars return their rules as these (``OpenRules``, ``BreakRules``); the calendar's edits
    take the day, start and end themselves.
    """

    def __new__(cls, day: SupportsIndex, start: time, end: time) -> PlenvoraWeeklyRule:
        """Make the rule for day from start to end.

        Parameters
        ----------
        day : int
            The day number, ``DayOfWeek.Sunday`` (0) to ``DayOfWeek.Saturday`` (6).
        start : datetime.time
            The time of day at which the rule starts (included); a ``tzinfo`` is dropped.
        end : datetime.time
            The time of day at which it ends (excluded); before start for an overnight rule.

        Raises
        ------
        ValueError
            "Day must be in DayOfWeek range 0..6." for a day from 7 to 255 (checked first);
            "Start and end cannot be the same time." when start equals end.
        OverflowError
            "out of range integral type conversion attempted" for a day below 0 or above 255.
        TypeError
            When start or end is not a ``datetime.time``
            ("argument 'end': 'int' object cannot be cast as 'time'").
        """

    @property
    def Day(self) -> int:
        """The day number, Sunday = 0 to Saturday = 6 (a ``DayOfWeek`` value)."""
    day = Day
    @property
    def Start(self) -> time:
        """The time of day at which the rule starts, included."""
    start = Start
    @property
    def End(self) -> time:
        """The time of day at which the rule ends, excluded; before Start when overnight."""
    end = End
    def Contains(self, instant: datetime) -> bool:
        """Whether the rule covers the instant, in whatever week it lies.

        Parameters
        ----------
        instant : datetime.datetime
            The naive instant to test; only its weekday and time of day count.

        Returns
        -------
        bool
            True on the rule's day from Start up to, not including, End; an overnight rule
            also covers the next day before End. The early morning of the rule's own day
            belongs to the previous day's rule and is not covered.

        Raises
        ------
        TypeError
            When instant is not a naive ``datetime.datetime``
            ("argument 'instant': 'date' object cannot be cast as 'datetime'").
        """
    contains = Contains
    def ToWindow(self, date: date) -> TimeWindow:
        """The window that the rule opens on the given date, whatever its weekday.

        Parameters
        ----------
        date : datetime.date
            The date on which the window starts; of a ``datetime.datetime`` only the date
            counts. Its weekday is not compared with Day.

        Returns
        -------
        TimeWindow
            From Start on the date to End on the same date, or on the next date when the rule
            runs overnight.

        Raises
        ------
        TypeError
            When date is not a ``datetime.date``
            ("argument 'date': 'int' object cannot be cast as 'date'").
        """
    to_window = ToWindow

@final
class PlenvoraCapacityWindow:
    """A capacity override of a calendar: a window and the capacity used in it.

    Read-only copies returned by ``PlenvoraCalendar.CapacityOverrides``; the class cannot be
    called.
    """

    @property
    def Window(self) -> TimeWindow:
        """The span ``[start, end)`` that the override covers."""
    window = Window
    @property
    def Capacity(self) -> int:
        """The capacity used instead of the default where the calendar is open in the window."""
    capacity = Capacity

@final
class PlenvoraEntry:
    """An entry of a calendar, addressed by its text id; Kind is a PlenvoraEntryKind number.

    Read-only copies returned by ``GetEntry`` and ``Entries``; the class cannot be called.
    """

    @property
    def Id(self) -> str:
        """The id exactly as it was given, not trimmed; case and white space count."""
    id = Id
    @property
    def Kind(self) -> int:
        """The kind as a plain int, 0 open, 1 closed or 2 capacity (``PlenvoraEntryKind``)."""
    kind = Kind
    @property
    def Window(self) -> TimeWindow:
        """The span ``[start, end)`` that the entry opens, closes or sets the capacity of."""
    window = Window
    @property
    def Capacity(self) -> int:
        """The capacity of a capacity entry; stored but not used for open and closed entries."""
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
    @property
    def IsComposite(self) -> bool: ...
    is_composite = IsComposite
    @property
    def Components(self) -> list[PlenvoraCalendar]:
        """Copies of the calendars that a composite was made of."""
    components = Components
    @property
    def OpenRules(self) -> list[PlenvoraWeeklyRule]: ...
    open_rules = OpenRules
    @property
    def BreakRules(self) -> list[PlenvoraWeeklyRule]: ...
    break_rules = BreakRules
    @property
    def OpenWindows(self) -> list[TimeWindow]: ...
    open_windows = OpenWindows
    @property
    def ClosedWindows(self) -> list[TimeWindow]:
        """Closed windows, holidays included."""
    closed_windows = ClosedWindows
    @property
    def CapacityOverrides(self) -> list[PlenvoraCapacityWindow]: ...
    capacity_overrides = CapacityOverrides
    @property
    def Entries(self) -> list[PlenvoraEntry]: ...
    entries = Entries
    @staticmethod
    def Create() -> PlenvoraCalendar:
        """A new empty calendar."""
    create = Create
    @staticmethod
    def Weekdays(start: time, end: time) -> PlenvoraCalendar:
        """A new calendar open Monday to Friday from start to end."""
    weekdays = Weekdays
    @staticmethod
    def Window(start: datetime, end: datetime) -> PlenvoraCalendar:
        """A new calendar with the one open window [start, end)."""
    window = Window
    @staticmethod
    def Intersect(*calendars: PlenvoraCalendar) -> PlenvoraCalendar:
        """A composite of copies of the calendars (a plain copy for a single calendar)."""
    intersect = Intersect
    def And(self, other: PlenvoraCalendar) -> PlenvoraCalendar:
        """A composite of copies of this calendar and other."""
    and_ = And
    def At(self, start: datetime) -> PlenvoraPointQuery:
        """A point query over a copy of the calendar, bound to start."""
    at = At
    def Between(self, start: datetime, end: datetime) -> PlenvoraRangeQuery:
        """A range query over a copy of the calendar, bound to [start, end); not checked here."""
    between = Between
    def Compile(self, start: datetime, end: datetime) -> PlenvoraTimeline:
        """The calendar evaluated once over [start, end); later edits do not reach it."""
    compile = Compile
    def ToDefinition(self) -> PlenvoraDefinition:
        """The definition of a simple calendar; a composite raises RuntimeError."""
    to_definition = ToDefinition
    def ToJson(self, indented: bool = False) -> str:
        """The definition as JSON text; a composite raises RuntimeError."""
    to_json = ToJson
    @staticmethod
    def FromDefinition(definition: PlenvoraDefinition) -> PlenvoraCalendar: ...
    from_definition = FromDefinition
    @staticmethod
    def FromJson(json: str) -> PlenvoraCalendar:
        """Read a definition document; errors are ValueErrors ending in the line and column."""
    from_json = FromJson
    @overload
    def Analyze(
        self, instant: datetime, end: datetime, searchRadius: object = None
    ) -> PlenvoraTimelineAnalysis:
        """The state segments of [instant, end); searchRadius is not read."""
    @overload
    def Analyze(
        self, instant: datetime, end: _DurationLike | None = None,
        searchRadius: _DurationLike | None = None
    ) -> PlenvoraInstantAnalysis:
        """What holds at instant, looking searchRadius (else end, else 7 days) either way."""
    analyze = Analyze
    def SetDefaultCapacity(self, capacity: SupportsIndex) -> PlenvoraCalendar: ...
    set_default_capacity = SetDefaultCapacity
    @overload
    def Capacity(self, capacity: SupportsIndex, /) -> PlenvoraCalendar:
        """Set the default capacity."""
    @overload
    def Capacity(self, start: datetime, end: datetime, capacity: SupportsIndex, /) -> PlenvoraCalendar:
        """Add a capacity override over [start, end)."""
    capacity = Capacity
    def AddOpenRule(self, day: SupportsIndex, start: time, end: time) -> PlenvoraCalendar:
        """Open every week on day from start to end; start after end runs overnight."""
    add_open_rule = AddOpenRule
    def AddWeekdayOpenRule(self, start: time, end: time) -> PlenvoraCalendar:
        """Add the open rule for each day Monday to Friday."""
    add_weekday_open_rule = AddWeekdayOpenRule
    def OpenWeekdays(self, start: time, end: time) -> PlenvoraCalendar: ...
    open_weekdays = OpenWeekdays
    def AddBreakRule(self, day: SupportsIndex, start: time, end: time) -> PlenvoraCalendar:
        """Close every week on day from start to end; start after end runs overnight."""
    add_break_rule = AddBreakRule
    def AddWeekdayBreakRule(self, start: time, end: time) -> PlenvoraCalendar:
        """Add the break rule for each day Monday to Friday."""
    add_weekday_break_rule = AddWeekdayBreakRule
    def BreakWeekdays(self, start: time, end: time) -> PlenvoraCalendar: ...
    break_weekdays = BreakWeekdays
    def AddOpenWindow(self, start: datetime, end: datetime) -> PlenvoraCalendar:
        """Open [start, end) once, whatever the weekly rules say."""
    add_open_window = AddOpenWindow
    def Open(self, start: datetime, end: datetime) -> PlenvoraCalendar: ...
    open = Open
    def AddHoliday(self, date: date) -> PlenvoraCalendar:
        """Close the whole day, midnight to midnight."""
    add_holiday = AddHoliday
    @overload
    def Close(self, date: date, /) -> PlenvoraCalendar:
        """Add the holiday of date."""
    @overload
    def Close(self, start: datetime, end: datetime, /) -> PlenvoraCalendar:
        """Add the closed window [start, end)."""
    close = Close
    def AddDowntime(self, start: datetime, end: datetime) -> PlenvoraCalendar: ...
    add_downtime = AddDowntime
    def Down(self, start: datetime, end: datetime) -> PlenvoraCalendar: ...
    down = Down
    def AddClosedWindow(self, start: datetime, end: datetime) -> PlenvoraCalendar:
        """Close [start, end); closed windows win over every opening item."""
    add_closed_window = AddClosedWindow
    def AddCapacityOverride(
        self, start: datetime, end: datetime, capacity: SupportsIndex
    ) -> PlenvoraCalendar:
        """Use capacity instead of the default where the calendar is open in [start, end)."""
    add_capacity_override = AddCapacityOverride
    def SetOpenWindow(self, id: str, start: datetime, end: datetime) -> PlenvoraCalendar:
        """Add or replace the open entry id."""
    set_open_window = SetOpenWindow
    def SetClosedWindow(self, id: str, start: datetime, end: datetime) -> PlenvoraCalendar:
        """Add or replace the closed entry id."""
    set_closed_window = SetClosedWindow
    def SetCapacityWindow(
        self, id: str, start: datetime, end: datetime, capacity: SupportsIndex
    ) -> PlenvoraCalendar:
        """Add or replace the capacity entry id."""
    set_capacity_window = SetCapacityWindow
    def GetEntry(self, id: str) -> PlenvoraEntry | None: ...
    get_entry = GetEntry
    def RemoveEntry(self, id: str) -> bool:
        """True when an entry with exactly this id was removed."""
    remove_entry = RemoveEntry
    def ClearOpenRules(self) -> PlenvoraCalendar: ...
    clear_open_rules = ClearOpenRules
    def ClearOpenWindows(self) -> PlenvoraCalendar: ...
    clear_open_windows = ClearOpenWindows
    def ClearBreakRules(self) -> PlenvoraCalendar: ...
    clear_break_rules = ClearBreakRules
    def ClearClosedWindows(self) -> PlenvoraCalendar:
        """Remove every closed window, holidays included."""
    clear_closed_windows = ClearClosedWindows
    def ClearCapacityOverrides(self) -> PlenvoraCalendar: ...
    clear_capacity_overrides = ClearCapacityOverrides
    def ClearEntries(self) -> PlenvoraCalendar: ...
    clear_entries = ClearEntries
    def Clear(self) -> PlenvoraCalendar:
        """Back to a new calendar: everything removed, default capacity 1."""
    clear = Clear
    @overload
    def CanWork(self, target: TimeWindow) -> bool:
        """Whether the capacity is at least 1 throughout the window (an empty window: True)."""
    @overload
    def CanWork(self, target: datetime) -> bool:
        """Whether the capacity at the instant is above 0."""
    can_work = CanWork
    @overload
    def HasCapacity(self, target: TimeWindow, minimumCapacity: SupportsIndex) -> bool:
        """Whether the capacity is at least minimumCapacity throughout the window."""
    @overload
    def HasCapacity(self, target: datetime, minimumCapacity: SupportsIndex) -> bool:
        """Whether the capacity at the instant is at least minimumCapacity."""
    has_capacity = HasCapacity
    def GetCapacityAt(self, instant: datetime) -> int: ...
    get_capacity_at = GetCapacityAt
    def GetNextOpenTime(self, start: datetime, searchUntil: datetime | None = None) -> datetime | None:
        """The first working instant at or after start (searching 1,830 days by default)."""
    get_next_open_time = GetNextOpenTime
    def AddWorkDuration(
        self, start: datetime, duration: _DurationLike, searchUntil: datetime | None = None
    ) -> datetime:
        """The instant at which duration of working time counted from start is used up."""
    add_work_duration = AddWorkDuration
    def TraceWorkDuration(
        self, start: datetime, duration: _DurationLike, searchUntil: datetime | None = None
    ) -> WorkingTimeTrace: ...
    trace_work_duration = TraceWorkDuration
    def GetWorkingDuration(self, start: datetime, end: datetime) -> timedelta: ...
    get_working_duration = GetWorkingDuration
    def GetWorkingTicks(self, start: datetime, end: datetime) -> int:
        """The working duration in 100-nanosecond ticks."""
    get_working_ticks = GetWorkingTicks
    def GetOpenWindows(self, start: datetime, end: datetime) -> list[TimeWindow]:
        """The merged spans of [start, end) with capacity above 0."""
    get_open_windows = GetOpenWindows
    def GetCapacityWindows(
        self, start: datetime, end: datetime, minimumCapacity: SupportsIndex = 1
    ) -> list[TimeWindow]: ...
    get_capacity_windows = GetCapacityWindows
    def GetUnavailableWindows(self, start: datetime, end: datetime) -> list[TimeWindow]: ...
    get_unavailable_windows = GetUnavailableWindows
    def GetStateWindows(self, start: datetime, end: datetime) -> list[PlenvoraStateWindow]:
        """Every capacity segment of [start, end), those without work included."""
    get_state_windows = GetStateWindows
    def GetWindowsAt(
        self, instant: datetime, searchRadius: _DurationLike | None = None
    ) -> list[PlenvoraWindowMatch]: ...
    get_windows_at = GetWindowsAt
    def GetCurrentOpenWindow(
        self, instant: datetime, searchRadius: _DurationLike | None = None
    ) -> TimeWindow | None: ...
    get_current_open_window = GetCurrentOpenWindow
    def GetCurrentUnavailableWindow(
        self, instant: datetime, searchRadius: _DurationLike | None = None
    ) -> TimeWindow | None: ...
    get_current_unavailable_window = GetCurrentUnavailableWindow
    def GetNextTransitionTime(
        self, instant: datetime, searchRadius: _DurationLike | None = None
    ) -> datetime | None: ...
    get_next_transition_time = GetNextTransitionTime
    def GetPreviousTransitionTime(
        self, instant: datetime, searchRadius: _DurationLike | None = None
    ) -> datetime | None: ...
    get_previous_transition_time = GetPreviousTransitionTime
    def GetNearestTransitionTime(
        self, instant: datetime, searchRadius: _DurationLike | None = None
    ) -> datetime | None: ...
    get_nearest_transition_time = GetNearestTransitionTime
    def FindFirstSlot(
        self, start: datetime, duration: _DurationLike, minimumCapacity: SupportsIndex = 1,
        searchUntil: datetime | None = None
    ) -> TimeWindow | None:
        """The first window of length duration from start with at least minimumCapacity."""
    find_first_slot = FindFirstSlot

@final
class PlenvoraDefinition:
    """The serialisable definition of a simple calendar: default capacity and item lists.

    Made by ``PlenvoraCalendar.ToDefinition`` and ``FromJson``; the class cannot be called. It
    is not checked until ``ToCalendar``: a definition read from JSON may hold a day above 6.
    """

    def ToCalendar(self) -> PlenvoraCalendar:
        """A new calendar built from the definition, with the checks of the calendar's edits.

        Returns
        -------
        PlenvoraCalendar
            A new simple calendar that shares nothing with the definition; each call makes
            another one.

        Raises
        ------
        ValueError
            For the first item refused, in the order default capacity, open rules, break
            rules, open windows, closed windows, capacity windows, entries:
            "Capacity cannot be negative.", "Day must be in DayOfWeek range 0..6.",
            "Start and end cannot be the same time.",
            "End must be greater than or equal to start." or "Entry id cannot be empty.".
        """
    to_calendar = ToCalendar
    def ToJson(self, indented: bool = False) -> str:
        """The definition as JSON text.

        Parameters
        ----------
        indented : bool
            False (the default) writes one line without white space; True writes one member
            per line, indented by two spaces. Only True or False is accepted.

        Returns
        -------
        str
            One JSON object with the members ``defaultCapacity``, ``openRules``,
            ``breakRules``, ``openWindows``, ``closedWindows``, ``capacityWindows`` and
            ``entries``, in that order; ``FromJson`` reads it back to the same definition.

        Raises
        ------
        TypeError
            When indented is not a bool
            ("argument 'indented': 'int' object cannot be cast as 'bool'").

        Examples
        --------
        >>> definition = PlenvoraCalendar().SetDefaultCapacity(2).ToDefinition()
        >>> print(definition.ToJson(indented=True))
        {
          "defaultCapacity": 2,
          "openRules": [],
          "breakRules": [],
          "openWindows": [],
          "closedWindows": [],
          "capacityWindows": [],
          "entries": []
        }
        """
    to_json = ToJson
    @staticmethod
    def FromJson(json: str) -> PlenvoraDefinition:
        """Read a definition from JSON text, as ``ToJson`` writes it.

        Members may come in any order and unknown members are skipped; each of the seven
        members is required and none may be null. Days and kinds are checked by ToCalendar.

        Parameters
        ----------
        json : str
            The text of one JSON definition object.

        Returns
        -------
        PlenvoraDefinition
            A new definition holding what the text says.

        Raises
        ------
        ValueError
            "JSON cannot be empty." for a text that is empty or only white space; for any
            other fault a message that ends in its line and column, for example
            "``missing field `openRules` at line 1 column 22``" or
            "``invalid type: integer `5`, expected a sequence at line 1 column 15``".
        TypeError
            When json is not a str ("argument 'json': 'bytes' object cannot be cast as 'str'").

        Examples
        --------
        >>> text = PlenvoraCalendar.Weekdays(time(9), time(17)).ToJson()
        >>> PlenvoraDefinition.FromJson(text).ToCalendar().CanWork(datetime(2024, 1, 1, 9))
        True
        >>> PlenvoraDefinition.FromJson('{"defaultCapacity": 1}')
        Traceback (most recent call last):
        ValueError: missing field `openRules` at line 1 column 22
        """
    from_json = FromJson

@final
class PlenvoraPointQuery:
    """Questions about one instant, asked of the copy of a calendar that ``At`` takes.

    The copy is taken by ``PlenvoraCalendar.At(start)``: later edits of the calendar do not
    reach the query, and the instant cannot be read back. The forward searches end 1,830 days
    after the instant unless given ``searchUntil``; the questions around the instant look 7 days
    either way unless given ``searchRadius``. The class cannot be called.

    Examples
    --------
    >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
    >>> query = calendar.At(datetime(2024, 1, 1, 16))  # a Monday
    >>> query.CanWork(), query.GetNextTransitionTime()
    (True, datetime.datetime(2024, 1, 1, 17, 0))
    >>> print(query.AddWorkDuration(Hours(2)))
    2024-01-02 10:00:00
    """

    def CanWork(self) -> bool:
        """Whether work is possible at the instant.

        Returns
        -------
        bool
            True when the capacity at the instant is above 0.
        """
    can_work = CanWork
    def HasCapacity(self, minimumCapacity: SupportsIndex) -> bool:
        """Whether the capacity at the instant is at least minimumCapacity.

        Parameters
        ----------
        minimumCapacity : int
            The capacity required, 1 or more.

        Returns
        -------
        bool
            True when the capacity at the instant reaches minimumCapacity.

        Raises
        ------
        ValueError
            "Required capacity must be positive." when minimumCapacity is below 1.
        """
    has_capacity = HasCapacity
    def GetCapacity(self) -> int:
        """The capacity at the instant.

        Returns
        -------
        int
            0 where no work is possible; otherwise the capacity in force there (the default,
            an override or a capacity entry); for a composite the least of its components'.
        """
    get_capacity = GetCapacity
    def Analyze(self, searchRadius: _DurationLike | None = None) -> PlenvoraInstantAnalysis:
        """What holds at the instant: capacity, state window, transitions and items.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far to look on each side of the instant; None (the default) means 7 days.

        Returns
        -------
        PlenvoraInstantAnalysis
            The capacity at the instant; the state window that holds it, cut at the search
            range; the transitions before and after it within the radius (None where there is
            none); and the matches of ``GetWindows``.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative.
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        """
    analyze = Analyze
    def GetWindows(self, searchRadius: _DurationLike | None = None) -> list[PlenvoraWindowMatch]:
        """The state at the instant and every calendar item that holds it.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far the state window may reach on each side of the instant; None (the
            default) means 7 days.

        Returns
        -------
        list of PlenvoraWindowMatch
            First the Available match (capacity above 0) or the Unavailable match, with the
            state window that holds the instant, cut at the search range, and its capacity;
            then one match per item that holds the instant, whether it wins or not: open
            rules, break rules, open windows, closed windows, entries, capacity overrides.
            A composite lists each component's items after its own state.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative.
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        """
    get_windows = GetWindows
    def GetCurrentOpenWindow(self, searchRadius: _DurationLike | None = None) -> TimeWindow | None:
        """The working span of one capacity that holds the instant.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far the window may reach on each side of the instant; None (the default)
            means 7 days.

        Returns
        -------
        TimeWindow or None
            The segment of capacity above 0 that holds the instant, cut at the search range
            (next to it a segment of another capacity is not included); None when the
            capacity at the instant is 0.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative.
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        """
    get_current_open_window = GetCurrentOpenWindow
    def GetCurrentUnavailableWindow(
        self, searchRadius: _DurationLike | None = None
    ) -> TimeWindow | None:
        """The span without work that holds the instant.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far the window may reach on each side of the instant; None (the default)
            means 7 days.

        Returns
        -------
        TimeWindow or None
            The span of capacity 0 that holds the instant, cut at the search range; None
            when work is possible at the instant.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative.
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        """
    get_current_unavailable_window = GetCurrentUnavailableWindow
    def GetNextTransitionTime(self, searchRadius: _DurationLike | None = None) -> datetime | None:
        """The first instant after the query's instant at which the capacity changes.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far to look ahead; None (the default) means 7 days.

        Returns
        -------
        datetime.datetime or None
            The next change of capacity; None when there is none within the radius.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative.
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        """
    get_next_transition_time = GetNextTransitionTime
    def GetPreviousTransitionTime(
        self, searchRadius: _DurationLike | None = None
    ) -> datetime | None:
        """The last instant before the query's instant at which the capacity changed.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far to look back; None (the default) means 7 days.

        Returns
        -------
        datetime.datetime or None
            The previous change of capacity (the one before, when the instant is itself a
            change); None when there is none within the radius.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative.
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        """
    get_previous_transition_time = GetPreviousTransitionTime
    def GetNearestTransitionTime(
        self, searchRadius: _DurationLike | None = None
    ) -> datetime | None:
        """The change of capacity nearest to the instant, before or after it.

        Parameters
        ----------
        searchRadius : datetime.timedelta or None
            How far to look on each side; None (the default) means 7 days.

        Returns
        -------
        datetime.datetime or None
            The instant itself when the capacity changes there; otherwise the nearer of the
            previous and the next transition, a tie going to the previous one; None when
            neither lies within the radius.

        Raises
        ------
        ValueError
            "Search radius must be positive." when searchRadius is zero or negative.
        AttributeError
            When searchRadius is not a duration ("'int' object has no attribute 'days'").
        """
    get_nearest_transition_time = GetNearestTransitionTime
    def GetNextOpenTime(self, searchUntil: datetime | None = None) -> datetime | None:
        """The first working instant at or after the query's instant.

        Parameters
        ----------
        searchUntil : datetime.datetime or None
            Where the search ends (excluded); None (the default) means 1,830 days after the
            instant.

        Returns
        -------
        datetime.datetime or None
            The instant itself when work is possible there, else the start of the next
            working span; None when there is none before searchUntil (also when searchUntil
            is not after the instant).

        Raises
        ------
        TypeError
            When searchUntil is not a naive ``datetime.datetime``
            ("argument 'searchUntil': expected a datetime without tzinfo").
        """
    get_next_open_time = GetNextOpenTime
    def AddWorkDuration(
        self, duration: _DurationLike, searchUntil: datetime | None = None
    ) -> datetime:
        """The instant at which duration of working time, counted from the instant, is used up.

        Parameters
        ----------
        duration : datetime.timedelta
            The working time to add, zero or more; zero answers the instant itself, even
            where no work is possible.
        searchUntil : datetime.datetime or None
            Where the search ends (excluded); None (the default) means 1,830 days after the
            instant.

        Returns
        -------
        datetime.datetime
            Where the last of the duration is used; a duration that exactly fills a working
            span ends at that span's end, not at the start of the next one.

        Raises
        ------
        ValueError
            "Duration cannot be negative." when duration is below zero.
        RuntimeError
            "The requested working duration was not found inside the search range." when
            there is less working time than duration before searchUntil.
        AttributeError
            When duration is not a duration ("'int' object has no attribute 'days'").
        TypeError
            When searchUntil is not a naive ``datetime.datetime``
            ("argument 'searchUntil': expected a datetime without tzinfo").
        """
    add_work_duration = AddWorkDuration
    def TraceWorkDuration(
        self, duration: _DurationLike, searchUntil: datetime | None = None
    ) -> WorkingTimeTrace:
        """The addition of ``AddWorkDuration``, with every span of working time it took.

        Parameters
        ----------
        duration : datetime.timedelta
            The working time to add, zero or more.
        searchUntil : datetime.datetime or None
            Where the search ends (excluded); None (the default) means 1,830 days after the
            instant.

        Returns
        -------
        WorkingTimeTrace
            Its Result is what ``AddWorkDuration`` answers; its Steps are the spans taken in
            time order (none for a zero duration); a span that crosses a 7-day mark counted
            from the instant is split there into two touching steps.

        Raises
        ------
        ValueError
            "Duration cannot be negative." when duration is below zero.
        RuntimeError
            "The requested working duration was not found inside the search range." when
            there is less working time than duration before searchUntil.
        AttributeError
            When duration is not a duration ("'int' object has no attribute 'days'").
        TypeError
            When searchUntil is not a naive ``datetime.datetime``
            ("argument 'searchUntil': expected a datetime without tzinfo").
        """
    trace_work_duration = TraceWorkDuration

@final
class PlenvoraRangeQuery:
    """Questions about one range ``[start, end)``, asked of the copy that ``Between`` takes.

    The copy is taken by ``PlenvoraCalendar.Between(start, end)``: later edits of the calendar
    do not reach the query. The ends are not compared there: for an inverted range (end before
    start) the methods raise ValueError "End must be greater than or equal to start.", and
    ``FindFirstSlot`` answers None. An empty range answers empty lists, a zero duration, and
    True to ``CanWork`` and ``HasCapacity``. The class cannot be called.

    Examples
    --------
    >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
    >>> morning = calendar.Between(datetime(2024, 1, 1, 8), datetime(2024, 1, 1, 12))
    >>> morning.GetWorkingDuration(), morning.CanWork()
    (datetime.timedelta(seconds=10800), False)
    >>> morning.FindFirstSlot(Hours(3))
    TimeWindow(2024-01-01 09:00:00, 2024-01-01 12:00:00)
    """

    def GetOpenWindows(self) -> list[TimeWindow]:
        """The spans of the range in which work is possible.

        Returns
        -------
        list of TimeWindow
            The spans of capacity above 0, cut to the range, in time order and merged:
            touching spans of different capacities come back as one. Empty when nothing in
            the range works.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    get_open_windows = GetOpenWindows
    def GetUnavailableWindows(self) -> list[TimeWindow]:
        """The spans of the range in which no work is possible.

        Returns
        -------
        list of TimeWindow
            The rest of the range after ``GetOpenWindows``: closed time and open time of
            capacity 0, in time order. Empty when the whole range works.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    get_unavailable_windows = GetUnavailableWindows
    def GetStateWindows(self) -> list[PlenvoraStateWindow]:
        """Every capacity segment of the range, those without work included.

        Returns
        -------
        list of PlenvoraStateWindow
            Segments covering the range without gaps, in time order, no two neighbours of the
            same capacity; empty for an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    get_state_windows = GetStateWindows
    def Analyze(self) -> PlenvoraTimelineAnalysis:
        """The capacity segments of the range and its working duration.

        Returns
        -------
        PlenvoraTimelineAnalysis
            Window is the range; Segments are those of ``GetStateWindows``.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    analyze = Analyze
    def GetWorkingDuration(self) -> timedelta:
        """The working time inside the range.

        Returns
        -------
        datetime.timedelta
            The total length of the spans of capacity above 0, whatever their capacity; zero
            for an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    get_working_duration = GetWorkingDuration
    def GetWorkingTicks(self) -> int:
        """The working time inside the range in 100-nanosecond ticks.

        Returns
        -------
        int
            ``GetWorkingDuration`` in whole microseconds times 10; 0 for an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    get_working_ticks = GetWorkingTicks
    def GetCapacityWindows(self, minimumCapacity: SupportsIndex = 1) -> list[TimeWindow]:
        """The spans of the range whose capacity is at least minimumCapacity.

        Parameters
        ----------
        minimumCapacity : int
            The capacity required, 1 or more; the default 1 gives the spans of
            ``GetOpenWindows``.

        Returns
        -------
        list of TimeWindow
            The spans, cut to the range, in time order and merged: touching spans of
            different capacities that both reach the minimum come back as one.

        Raises
        ------
        ValueError
            "Required capacity must be positive." when minimumCapacity is below 1 (tested
            first); "End must be greater than or equal to start." for an inverted range.
        """
    get_capacity_windows = GetCapacityWindows
    def CanWork(self) -> bool:
        """Whether work is possible throughout the range.

        Returns
        -------
        bool
            True when spans of capacity above 0 cover the whole range without a gap; True for
            an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." for an inverted range.
        """
    can_work = CanWork
    def HasCapacity(self, minimumCapacity: SupportsIndex) -> bool:
        """Whether the capacity is at least minimumCapacity throughout the range.

        Parameters
        ----------
        minimumCapacity : int
            The capacity required, 1 or more.

        Returns
        -------
        bool
            True when spans of at least that capacity cover the whole range without a gap;
            True for an empty range.

        Raises
        ------
        ValueError
            "Required capacity must be positive." when minimumCapacity is below 1 (tested
            first); "End must be greater than or equal to start." for an inverted range.
        """
    has_capacity = HasCapacity
    def FindFirstSlot(
        self, duration: _DurationLike, minimumCapacity: SupportsIndex = 1
    ) -> TimeWindow | None:
        """The first slot of length duration inside the range with at least minimumCapacity.

        Parameters
        ----------
        duration : datetime.timedelta
            The length of the slot, zero or more.
        minimumCapacity : int
            The capacity required throughout the slot, 1 or more; 1 by default.

        Returns
        -------
        TimeWindow or None
            ``[s, s + duration)``, where s starts the first run of enough capacity in the
            range (cut at the range start) that is at least duration long before the range
            end; for a zero duration the empty window at the first such run. None when no
            slot fits, and for an empty or inverted range.

        Raises
        ------
        ValueError
            "Duration cannot be negative." when duration is below zero (tested first);
            "Required capacity must be positive." when minimumCapacity is below 1.
        AttributeError
            When duration is not a duration ("'int' object has no attribute 'days'").
        """
    find_first_slot = FindFirstSlot

@final
class PlenvoraTimeline:
    """A calendar compiled over a fixed range ``[start, end)``: it answers inside it, by lookup.

    Made by ``PlenvoraCalendar.Compile``; later edits of the calendar do not reach it. Every
    instant asked about must lie in ``Window`` (its start included, its end not), else
    ValueError "Timestamp is outside the compiled timeline."; every range must lie inside it
    (touching either end is inside), else ValueError "Range is outside the compiled timeline.".
    Searches end at the timeline's end. The class cannot be called.

    Examples
    --------
    >>> calendar = PlenvoraCalendar.Weekdays(time(9), time(17))
    >>> timeline = calendar.Compile(datetime(2024, 1, 1), datetime(2024, 1, 8))
    >>> timeline.GetCapacitiesAt([datetime(2024, 1, 1, 10), datetime(2024, 1, 6, 10)])
    [1, 0]
    >>> timeline.GetCapacityAt(datetime(2024, 1, 8))
    Traceback (most recent call last):
    ValueError: Timestamp is outside the compiled timeline.
    """

    @property
    def Window(self) -> TimeWindow:
        """The compiled range; when it is empty the timeline refuses every instant."""
    window = Window
    def GetCapacityAt(self, instant: datetime) -> int:
        """The capacity at an instant of the compiled range.

        Parameters
        ----------
        instant : datetime.datetime
            A naive instant at or after the timeline's start and before its end.

        Returns
        -------
        int
            The capacity of the compiled segment that holds the instant; 0 means no work.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." when instant is before the start
            or at or after the end.
        TypeError
            When instant is not a naive ``datetime.datetime``
            ("argument 'instant': expected a datetime without tzinfo").
        """
    get_capacity_at = GetCapacityAt
    def GetCapacitiesAt(self, instants: Sequence[datetime]) -> list[int]:
        """The capacities at several instants of the compiled range, in the order given.

        Parameters
        ----------
        instants : collections.abc.Sequence of datetime.datetime
            A list or tuple of naive instants inside the compiled range; they may repeat and
            need not be sorted.

        Returns
        -------
        list of int
            One capacity per instant, in their order; an empty list for no instants.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." for the first instant outside the
            range; no list is returned.
        TypeError
            When instants is not a sequence of naive datetimes
            ("argument 'instants': 'set' object cannot be cast as 'Sequence'").
        """
    get_capacities_at = GetCapacitiesAt
    def CanWork(self, instant: datetime) -> bool:
        """Whether work is possible at an instant of the compiled range.

        Parameters
        ----------
        instant : datetime.datetime
            A naive instant at or after the timeline's start and before its end.

        Returns
        -------
        bool
            True when the capacity at the instant is above 0.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." when instant is before the start
            or at or after the end.
        TypeError
            When instant is not a naive ``datetime.datetime``.
        """
    can_work = CanWork
    @overload
    def Analyze(  # type: ignore[overload-overlap]
        self, instant: datetime, second: datetime, includeMatches: bool = False
    ) -> PlenvoraTimelineAnalysis:
        """The segments of ``[instant, second)``: the form with a naive datetime as second.

        It answers as ``AnalyzeRange(instant, second)``.

        Parameters
        ----------
        instant : datetime.datetime
            The start of the range (included).
        second : datetime.datetime
            The end of the range (excluded), a naive datetime.
        includeMatches : bool
            Not used in this form, but it must still be True or False (default False).

        Returns
        -------
        PlenvoraTimelineAnalysis
            Window ``[instant, second)`` and the compiled segments inside it, cut at its
            ends; no segments when second equals instant.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when second is before instant;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When includeMatches is not a bool
            ("argument 'includeMatches': 'int' object cannot be cast as 'bool'").
        """
    @overload
    def Analyze(
        self, instant: datetime, second: object = None, includeMatches: bool = False
    ) -> PlenvoraInstantAnalysis:
        """What holds at an instant: the form with second None, a bool or any other value.

        Parameters
        ----------
        instant : datetime.datetime
            The instant to analyse, at or after the timeline's start and before its end.
        second : bool or None
            None (the default) leaves includeMatches as given; a bool stands in for
            includeMatches; any other value that is not a naive datetime (an int, a date, a
            str, an aware datetime) is ignored without an error.
        includeMatches : bool
            True fills Matches from the timeline's copy of the calendar, searching 7 days
            either way; False (the default) leaves Matches empty.

        Returns
        -------
        PlenvoraInstantAnalysis
            Capacity and CurrentWindow from the compiled segment that holds the instant (the
            whole segment); the transitions are segment boundaries inside the compiled range,
            never its start or end, and None where there is none.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." when instant is before the start
            or at or after the end.
        TypeError
            When includeMatches is not a bool
            ("argument 'includeMatches': 'int' object cannot be cast as 'bool'").
        """
    analyze = Analyze
    def AnalyzeMany(
        self, instants: Sequence[datetime], includeMatches: bool = False
    ) -> list[PlenvoraInstantAnalysis]:
        """The analyses of several instants of the compiled range, in the order given.

        Parameters
        ----------
        instants : collections.abc.Sequence of datetime.datetime
            A list or tuple of naive instants inside the compiled range; they may repeat and
            need not be sorted.
        includeMatches : bool
            True fills each analysis's Matches from the timeline's copy of the calendar;
            False (the default) leaves them empty.

        Returns
        -------
        list of PlenvoraInstantAnalysis
            One analysis per instant, as ``Analyze(instant, includeMatches=...)`` gives it;
            an empty list for no instants.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." for the first instant outside the
            range; no list is returned.
        TypeError
            When instants is not a sequence of naive datetimes
            ("argument 'instants': expected a datetime without tzinfo"), or includeMatches
            is not a bool.
        """
    analyze_many = AnalyzeMany
    def AnalyzeRange(self, start: datetime, end: datetime) -> PlenvoraTimelineAnalysis:
        """The segments of a range inside the compiled range and its working duration.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included), not before the timeline's start.
        end : datetime.datetime
            The end of the range (excluded), not after the timeline's end.

        Returns
        -------
        PlenvoraTimelineAnalysis
            Window ``[start, end)`` and the compiled segments inside it, cut at its ends; no
            segments for an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When start or end is not a naive ``datetime.datetime``.
        """
    analyze_range = AnalyzeRange
    def GetStateWindows(self, start: datetime, end: datetime) -> list[PlenvoraStateWindow]:
        """Every capacity segment of ``[start, end)``, those without work included.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included), not before the timeline's start.
        end : datetime.datetime
            The end of the range (excluded), not after the timeline's end.

        Returns
        -------
        list of PlenvoraStateWindow
            The compiled segments inside the range, cut at its ends, in time order, covering
            it without gaps; empty for an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When start or end is not a naive ``datetime.datetime``.
        """
    get_state_windows = GetStateWindows
    def GetOpenWindows(self, start: datetime, end: datetime) -> list[TimeWindow]:
        """The spans of ``[start, end)`` in which work is possible.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included), not before the timeline's start.
        end : datetime.datetime
            The end of the range (excluded), not after the timeline's end.

        Returns
        -------
        list of TimeWindow
            The spans of capacity above 0, cut to the range, in time order and merged:
            touching spans of different capacities come back as one. Empty when none.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When start or end is not a naive ``datetime.datetime``.
        """
    get_open_windows = GetOpenWindows
    def GetUnavailableWindows(self, start: datetime, end: datetime) -> list[TimeWindow]:
        """The spans of ``[start, end)`` in which no work is possible.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included), not before the timeline's start.
        end : datetime.datetime
            The end of the range (excluded), not after the timeline's end.

        Returns
        -------
        list of TimeWindow
            The spans of capacity 0, cut to the range, in time order and merged. Empty when
            the whole range works.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When start or end is not a naive ``datetime.datetime``.
        """
    get_unavailable_windows = GetUnavailableWindows
    def GetCapacityWindows(
        self, start: datetime, end: datetime, minimumCapacity: SupportsIndex = 1
    ) -> list[TimeWindow]:
        """The spans of ``[start, end)`` whose capacity is at least minimumCapacity.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included), not before the timeline's start.
        end : datetime.datetime
            The end of the range (excluded), not after the timeline's end.
        minimumCapacity : int
            The capacity required, 1 or more; the default 1 gives the spans of
            ``GetOpenWindows``.

        Returns
        -------
        list of TimeWindow
            The spans, cut to the range, in time order and merged: touching spans of
            different capacities that both reach the minimum come back as one.

        Raises
        ------
        ValueError
            "Required capacity must be positive." when minimumCapacity is below 1 (tested
            first); "End must be greater than or equal to start." when end is before start;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When start or end is not a naive ``datetime.datetime``.
        """
    get_capacity_windows = GetCapacityWindows
    def GetWorkingDuration(self, start: datetime, end: datetime) -> timedelta:
        """The working time inside ``[start, end)``.

        Parameters
        ----------
        start : datetime.datetime
            The start of the range (included), not before the timeline's start.
        end : datetime.datetime
            The end of the range (excluded), not after the timeline's end.

        Returns
        -------
        datetime.timedelta
            The total length of the spans of capacity above 0, whatever their capacity; zero
            for an empty range.

        Raises
        ------
        ValueError
            "End must be greater than or equal to start." when end is before start;
            "Range is outside the compiled timeline." when the range reaches outside it.
        TypeError
            When start or end is not a naive ``datetime.datetime``.
        """
    get_working_duration = GetWorkingDuration
    def FindFirstSlot(
        self,
        start: datetime,
        duration: _DurationLike,
        minimumCapacity: SupportsIndex = 1,
        searchUntil: datetime | None = None,
    ) -> TimeWindow | None:
        """The first slot of length duration from start whose capacity stays at the minimum.

        Parameters
        ----------
        start : datetime.datetime
            Where the search begins, inside the compiled range.
        duration : datetime.timedelta
            The length of the slot, zero or more.
        minimumCapacity : int
            The capacity required throughout the slot; 1 by default. Unlike the calendar's
            search any value is accepted: 0 or below lets every span qualify.
        searchUntil : datetime.datetime or None
            Where the search ends (excluded), not after the timeline's end; None (the
            default) means the timeline's end.

        Returns
        -------
        TimeWindow or None
            ``[s, s + duration)``, where s starts the first run of enough capacity from start
            that is at least duration long before searchUntil; for a zero duration the empty
            window at the first such run. None when no slot fits.

        Raises
        ------
        ValueError
            "Duration cannot be negative." when duration is below zero (tested first);
            "End must be greater than or equal to start." when searchUntil is before start
            (also when start lies after the timeline's end and searchUntil is None);
            "Range is outside the compiled timeline." when start is before the timeline's
            start or searchUntil after its end.
        AttributeError
            When duration is not a duration ("'int' object has no attribute 'days'").
        """
    find_first_slot = FindFirstSlot

@final
class PlenvoraTimelineBatch:
    """Copies of several compiled timelines, each asked the same question about one instant.

    A batch of timelines, not of instants: ``GetCapacitiesAt`` and ``Analyze`` take one instant
    and answer one value per timeline, in batch order. To ask one timeline about many instants,
    use ``PlenvoraTimeline.GetCapacitiesAt`` or ``AnalyzeMany``. Every timeline must hold the
    instant: one that does not fails the whole call.

    Examples
    --------
    >>> day = PlenvoraCalendar.Weekdays(time(9), time(17))
    >>> late = PlenvoraCalendar.Weekdays(time(12), time(20))
    >>> start, end = datetime(2024, 1, 1), datetime(2024, 1, 8)
    >>> batch = PlenvoraTimelineBatch([day.Compile(start, end), late.Compile(start, end)])
    >>> batch.GetCapacitiesAt(datetime(2024, 1, 1, 10))
    [1, 0]
    """

    def __new__(cls, timelines: Iterable[PlenvoraTimeline]) -> PlenvoraTimelineBatch:
        """Make a batch of copies of the timelines, in the order given.

        Parameters
        ----------
        timelines : collections.abc.Iterable of PlenvoraTimeline
            Any iterable of timelines (a generator is consumed once); an empty one makes an
            empty batch. Each timeline is copied: the batch shares nothing with them.

        Raises
        ------
        TypeError
            "'PlenvoraCalendar' object cannot be cast as 'PlenvoraTimeline'" (with the
            item's type) for an item that is not a timeline; the interpreter's
            "'int' object is not iterable" when timelines is not iterable.
        """
    @staticmethod
    def Create(timelines: Iterable[PlenvoraTimeline]) -> PlenvoraTimelineBatch:
        """A batch of copies of the timelines, as the constructor makes it.

        Parameters
        ----------
        timelines : collections.abc.Iterable of PlenvoraTimeline
            Any iterable of timelines (a generator is consumed once); an empty one makes an
            empty batch.

        Returns
        -------
        PlenvoraTimelineBatch
            A new batch of copies of the timelines, in the order given.

        Raises
        ------
        TypeError
            "'PlenvoraCalendar' object cannot be cast as 'PlenvoraTimeline'" (with the
            item's type) for an item that is not a timeline; the interpreter's
            "'int' object is not iterable" when timelines is not iterable.
        """
    create = Create
    @property
    def Count(self) -> int:
        """The number of timelines in the batch."""
    count = Count
    def GetCapacitiesAt(self, instant: datetime) -> list[int]:
        """The capacity of every timeline of the batch at one instant.

        Parameters
        ----------
        instant : datetime.datetime
            A naive instant inside the compiled range of every timeline.

        Returns
        -------
        list of int
            One capacity per timeline, in batch order; an empty list for an empty batch,
            whatever the instant.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." when any timeline does not hold
            the instant; no list is returned.
        TypeError
            When instant is not a naive ``datetime.datetime``
            ("argument 'instant': 'list' object cannot be cast as 'datetime'").
        """
    get_capacities_at = GetCapacitiesAt
    def Analyze(
        self, instant: datetime, includeMatches: bool = False
    ) -> list[PlenvoraInstantAnalysis]:
        """The analysis of one instant on every timeline of the batch.

        Parameters
        ----------
        instant : datetime.datetime
            A naive instant inside the compiled range of every timeline.
        includeMatches : bool
            True fills each analysis's Matches from that timeline's copy of the calendar;
            False (the default) leaves them empty.

        Returns
        -------
        list of PlenvoraInstantAnalysis
            One analysis per timeline, in batch order, as ``PlenvoraTimeline.Analyze`` gives
            it; an empty list for an empty batch.

        Raises
        ------
        ValueError
            "Timestamp is outside the compiled timeline." when any timeline does not hold
            the instant; no list is returned.
        TypeError
            When instant is not a naive ``datetime.datetime``, or includeMatches is not a
            bool ("argument 'includeMatches': 'int' object cannot be cast as 'bool'").
        """
    analyze = Analyze

@final
class PlenvoraInstantAnalysis:
    """What holds at one instant: capacity, the state window around it, transitions and items.

    Made by ``Analyze`` of a calendar, a point query, a timeline or a batch; read-only.
    """

    @property
    def Instant(self) -> datetime:
        """The instant analysed."""
    instant = Instant
    @property
    def Capacity(self) -> int:
        """The capacity at the instant; 0 means no work is possible."""
    capacity = Capacity
    @property
    def CurrentWindow(self) -> TimeWindow | None:
        """The state window, a span of one capacity, that holds the instant; None if none does.

        From a calendar or a point query it is cut at the search range (7 days either way by
        default); from a timeline it is the whole compiled segment. Every analysis the module
        makes finds one, so it is not None in practice.
        """
    current_window = CurrentWindow
    @property
    def PreviousTransition(self) -> datetime | None:
        """The last change of capacity before the instant; None when there is none in range.

        When the instant is itself a change, the one before it. The range is the search radius
        of a calendar or point query, or the compiled range of a timeline, whose start never
        counts.
        """
    previous_transition = PreviousTransition
    @property
    def NextTransition(self) -> datetime | None:
        """The first change of capacity after the instant; None when there is none in range.

        The range is the search radius of a calendar or point query, or the compiled range of
        a timeline, whose end never counts.
        """
    next_transition = NextTransition
    @property
    def Matches(self) -> list[PlenvoraWindowMatch]:
        """The state and the calendar items that hold the instant, as ``GetWindowsAt`` lists them.

        Empty for a timeline or batch analysis made without includeMatches.
        """
    matches = Matches
    @property
    def CanWork(self) -> bool:
        """True when Capacity is above 0."""
    can_work = CanWork

@final
class PlenvoraTimelineAnalysis:
    """The capacity segments of a range and its working duration.

    Made by ``Analyze`` of a calendar or a range query and by ``AnalyzeRange`` of a timeline;
    read-only.
    """

    @property
    def Window(self) -> TimeWindow:
        """The analysed range ``[start, end)``."""
    window = Window
    @property
    def Segments(self) -> list[PlenvoraStateWindow]:
        """The capacity segments of the range in time order, without gaps; empty if it is empty.

        No two neighbours have the same capacity; segments of capacity 0 are included.
        """
    segments = Segments
    @property
    def WorkingDuration(self) -> timedelta:
        """The total length of the segments of capacity above 0; zero when none."""
    working_duration = WorkingDuration
    @property
    def WorkingTicks(self) -> int:
        """The working duration in 100-nanosecond ticks (whole microseconds times 10)."""
    working_ticks = WorkingTicks

@final
class PlenvoraStateWindow:
    """One capacity segment: a span of one capacity; working when the capacity is above 0.

    ``==`` compares window and capacity; ``<`` and the other orderings raise ValueError
    "PlenvoraStateWindow only supports equality comparison."; not hashable.
    """

    @property
    def Window(self) -> TimeWindow:
        """The span ``[start, end)`` of the segment."""
    window = Window
    @property
    def Capacity(self) -> int:
        """The capacity throughout the segment; 0 means no work is possible."""
    capacity = Capacity
    @property
    def CanWork(self) -> bool:
        """True when Capacity is above 0."""
    can_work = CanWork
    def __eq__(self, other: object, /) -> bool: ...
    def __ne__(self, other: object, /) -> bool: ...
    __hash__: ClassVar[None]  # type: ignore[assignment]

@final
class PlenvoraWindowMatch:
    """A state or calendar item that holds an instant; Kind is a PlenvoraWindowKind number.

    Made by ``GetWindowsAt``, ``GetWindows`` and the analyses. ``==`` compares kind, window and
    capacity (None never equals 0); ``<`` and the other orderings raise ValueError
    "PlenvoraWindowMatch only supports equality comparison."; not hashable.
    """

    @property
    def Kind(self) -> int:
        """What holds the instant, as a ``PlenvoraWindowKind`` number from 0 to 6."""
    kind = Kind
    @property
    def Window(self) -> TimeWindow:
        """The state's segment, cut at the search range, or the item's window.

        A weekly rule's window is the one it opened on its own day, so an overnight rule seen
        after midnight shows the window that began the evening before.
        """
    window = Window
    @property
    def Capacity(self) -> int | None:
        """The capacity the match carries; None when it carries none.

        Available and Unavailable matches carry the capacity at the instant (0 when
        unavailable), a closed window carries 0, capacity overrides and capacity entries carry
        their own. Rules, open windows, open entries and closed entries carry None.
        """
    capacity = Capacity
    def __eq__(self, other: object, /) -> bool: ...
    def __ne__(self, other: object, /) -> bool: ...
    __hash__: ClassVar[None]  # type: ignore[assignment]

@final
class WorkingTimeTrace:
    """A working-time addition step by step, as ``TraceWorkDuration`` makes it; read-only."""

    @property
    def Start(self) -> datetime:
        """The instant from which the working time was counted."""
    start = Start
    @property
    def RequestedDuration(self) -> timedelta:
        """The working duration asked for."""
    requested_duration = RequestedDuration
    @property
    def Result(self) -> datetime:
        """The instant at which the requested duration is used up (what AddWorkDuration gives)."""
    result = Result
    @property
    def Steps(self) -> list[WorkingTimeTraceStep]:
        """The spans of working time taken, in time order; empty for a zero duration.

        Their durations add up to RequestedDuration and the last one ends at Result.
        """
    steps = Steps
    @property
    def RequestedTicks(self) -> int:
        """The requested duration in 100-nanosecond ticks."""
    requested_ticks = RequestedTicks
    @property
    def ConsumedTicks(self) -> int:
        """The steps' durations added up, in 100-nanosecond ticks; equal to RequestedTicks."""
    consumed_ticks = ConsumedTicks

@final
class WorkingTimeTraceStep:
    """One span of working time that an addition took."""

    @property
    def Window(self) -> TimeWindow:
        """The span taken, from the start of a working span to where the time taken ends."""
    window = Window
    @property
    def Duration(self) -> timedelta:
        """The working time taken in this step, the length of Window; always above zero."""
    duration = Duration

def Hours(value: SupportsIndex) -> timedelta:
    """A ``datetime.timedelta`` of a whole number of hours.

    Parameters
    ----------
    value : int
        The number of hours; negative values give negative durations.

    Returns
    -------
    datetime.timedelta
        value times 3,600 seconds: ``Hours(-1)`` is ``timedelta(days=-1, seconds=82800)``.

    Raises
    ------
    TypeError
        When value is not an integer
        ("argument 'value': 'float' object cannot be interpreted as an integer").
    OverflowError
        "Duration is outside Python timedelta range." beyond 2,562,047,788 hours either way.
        From 2,562,047,788,016 hours the module's fault exception ``PlenvoraFault`` is raised
        instead; it derives from BaseException, so ``except Exception`` does not catch it.
    """

def Minutes(value: SupportsIndex) -> timedelta:
    """A ``datetime.timedelta`` of a whole number of minutes.

    Parameters
    ----------
    value : int
        The number of minutes; negative values give negative durations.

    Returns
    -------
    datetime.timedelta
        value times 60 seconds.

    Raises
    ------
    TypeError
        When value is not an integer
        ("argument 'value': 'float' object cannot be interpreted as an integer").
    OverflowError
        "Duration is outside Python timedelta range." beyond 153,722,867,280 minutes either
        way. From 153,722,867,280,913 minutes the module's fault exception ``PlenvoraFault``
        is raised instead; it derives from BaseException, so ``except Exception`` misses it.
    """

def Seconds(value: SupportsIndex) -> timedelta:
    """A ``datetime.timedelta`` of a whole number of seconds.

    Parameters
    ----------
    value : int
        The number of seconds; negative values give negative durations.

    Returns
    -------
    datetime.timedelta
        value seconds.

    Raises
    ------
    TypeError
        When value is not an integer
        ("argument 'value': 'float' object cannot be interpreted as an integer").
    OverflowError
        "Duration is outside Python timedelta range." beyond 9,223,372,036,854 seconds either
        way. From 9,223,372,036,854,776 seconds the module's fault exception ``PlenvoraFault``
        is raised instead; it derives from BaseException, so ``except Exception`` misses it.
    """

def hours(value: SupportsIndex) -> timedelta:
    """The lower-case twin of ``Hours``: the same answers and errors under another name.

    Only its argument errors name it ("hours() missing 1 required positional argument:
    'value'"); it is a function of its own, so ``hours is Hours`` is False.

    Parameters
    ----------
    value : int
        The number of hours, as for ``Hours``.

    Returns
    -------
    datetime.timedelta
        The same value as ``Hours(value)``.
    """

def minutes(value: SupportsIndex) -> timedelta:
    """The lower-case twin of ``Minutes``: the same answers and errors under another name.

    Only its argument errors name it ("minutes() missing 1 required positional argument:
    'value'"); it is a function of its own, so ``minutes is Minutes`` is False.

    Parameters
    ----------
    value : int
        The number of minutes, as for ``Minutes``.

    Returns
    -------
    datetime.timedelta
        The same value as ``Minutes(value)``.
    """

def seconds(value: SupportsIndex) -> timedelta:
    """The lower-case twin of ``Seconds``: the same answers and errors under another name.

    Only its argument errors name it ("seconds() missing 1 required positional argument:
    'value'"); it is a function of its own, so ``seconds is Seconds`` is False.

    Parameters
    ----------
    value : int
        The number of seconds, as for ``Seconds``.

    Returns
    -------
    datetime.timedelta
        The same value as ``Seconds(value)``.
    """
