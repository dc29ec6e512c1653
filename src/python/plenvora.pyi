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

class _DurationLike(Protocol):
    """A timedelta, or any object with integer days, seconds and microseconds."""

    @property
    def days(self) -> SupportsIndex: ...
    @property
    def seconds(self) -> SupportsIndex: ...
    @property
    def microseconds(self) -> SupportsIndex: ...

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
    """The serialisable definition of a simple calendar."""

    def ToCalendar(self) -> PlenvoraCalendar: ...
    to_calendar = ToCalendar
    def ToJson(self, indented: bool = False) -> str: ...
    to_json = ToJson
    @staticmethod
    def FromJson(json: str) -> PlenvoraDefinition: ...
    from_json = FromJson

@final
class PlenvoraPointQuery:
    """Calendar questions about one bound instant, over a copy taken by PlenvoraCalendar.At."""

    def CanWork(self) -> bool: ...
    can_work = CanWork
    def HasCapacity(self, minimumCapacity: SupportsIndex) -> bool: ...
    has_capacity = HasCapacity
    def GetCapacity(self) -> int: ...
    get_capacity = GetCapacity
    def Analyze(self, searchRadius: _DurationLike | None = None) -> PlenvoraInstantAnalysis: ...
    analyze = Analyze
    def GetWindows(self, searchRadius: _DurationLike | None = None) -> list[PlenvoraWindowMatch]: ...
    get_windows = GetWindows
    def GetCurrentOpenWindow(self, searchRadius: _DurationLike | None = None) -> TimeWindow | None: ...
    get_current_open_window = GetCurrentOpenWindow
    def GetCurrentUnavailableWindow(
        self, searchRadius: _DurationLike | None = None
    ) -> TimeWindow | None: ...
    get_current_unavailable_window = GetCurrentUnavailableWindow
    def GetNextTransitionTime(self, searchRadius: _DurationLike | None = None) -> datetime | None: ...
    get_next_transition_time = GetNextTransitionTime
    def GetPreviousTransitionTime(
        self, searchRadius: _DurationLike | None = None
    ) -> datetime | None: ...
    get_previous_transition_time = GetPreviousTransitionTime
    def GetNearestTransitionTime(
        self, searchRadius: _DurationLike | None = None
    ) -> datetime | None: ...
    get_nearest_transition_time = GetNearestTransitionTime
    def GetNextOpenTime(self, searchUntil: datetime | None = None) -> datetime | None: ...
    get_next_open_time = GetNextOpenTime
    def AddWorkDuration(
        self, duration: _DurationLike, searchUntil: datetime | None = None
    ) -> datetime: ...
    add_work_duration = AddWorkDuration
    def TraceWorkDuration(
        self, duration: _DurationLike, searchUntil: datetime | None = None
    ) -> WorkingTimeTrace: ...
    trace_work_duration = TraceWorkDuration

@final
class PlenvoraRangeQuery:
    """Calendar questions about one bound range, over a copy taken by PlenvoraCalendar.Between."""

    def GetOpenWindows(self) -> list[TimeWindow]: ...
    get_open_windows = GetOpenWindows
    def GetUnavailableWindows(self) -> list[TimeWindow]: ...
    get_unavailable_windows = GetUnavailableWindows
    def GetStateWindows(self) -> list[PlenvoraStateWindow]: ...
    get_state_windows = GetStateWindows
    def Analyze(self) -> PlenvoraTimelineAnalysis: ...
    analyze = Analyze
    def GetWorkingDuration(self) -> timedelta: ...
    get_working_duration = GetWorkingDuration
    def GetWorkingTicks(self) -> int: ...
    get_working_ticks = GetWorkingTicks
    def GetCapacityWindows(self, minimumCapacity: SupportsIndex = 1) -> list[TimeWindow]: ...
    get_capacity_windows = GetCapacityWindows
    def CanWork(self) -> bool:
        """Whether work is possible throughout the range (an empty range: True)."""
    can_work = CanWork
    def HasCapacity(self, minimumCapacity: SupportsIndex) -> bool: ...
    has_capacity = HasCapacity
    def FindFirstSlot(
        self, duration: _DurationLike, minimumCapacity: SupportsIndex = 1
    ) -> TimeWindow | None:
        """The first slot of length duration that lies inside the range."""
    find_first_slot = FindFirstSlot

@final
class PlenvoraTimeline:
    """A calendar compiled over a fixed range; answers only inside that range, by lookup."""

    @property
    def Window(self) -> TimeWindow:
        """The compiled range."""
    window = Window
    def GetCapacityAt(self, instant: datetime) -> int: ...
    get_capacity_at = GetCapacityAt
    def GetCapacitiesAt(self, instants: Sequence[datetime]) -> list[int]: ...
    get_capacities_at = GetCapacitiesAt
    def CanWork(self, instant: datetime) -> bool: ...
    can_work = CanWork
    @overload
    def Analyze(  # type: ignore[overload-overlap]
        self, instant: datetime, second: datetime, includeMatches: bool = False
    ) -> PlenvoraTimelineAnalysis:
        """A datetime as second analyses the range [instant, second)."""
    @overload
    def Analyze(
        self, instant: datetime, second: object = None, includeMatches: bool = False
    ) -> PlenvoraInstantAnalysis:
        """A bool as second stands in for includeMatches; any other value is ignored."""
    analyze = Analyze
    def AnalyzeMany(
        self, instants: Sequence[datetime], includeMatches: bool = False
    ) -> list[PlenvoraInstantAnalysis]: ...
    analyze_many = AnalyzeMany
    def AnalyzeRange(self, start: datetime, end: datetime) -> PlenvoraTimelineAnalysis: ...
    analyze_range = AnalyzeRange
    def GetStateWindows(self, start: datetime, end: datetime) -> list[PlenvoraStateWindow]: ...
    get_state_windows = GetStateWindows
    def GetOpenWindows(self, start: datetime, end: datetime) -> list[TimeWindow]: ...
    get_open_windows = GetOpenWindows
    def GetUnavailableWindows(self, start: datetime, end: datetime) -> list[TimeWindow]: ...
    get_unavailable_windows = GetUnavailableWindows
    def GetCapacityWindows(
        self, start: datetime, end: datetime, minimumCapacity: SupportsIndex = 1
    ) -> list[TimeWindow]: ...
    get_capacity_windows = GetCapacityWindows
    def GetWorkingDuration(self, start: datetime, end: datetime) -> timedelta: ...
    get_working_duration = GetWorkingDuration
    def FindFirstSlot(
        self,
        start: datetime,
        duration: _DurationLike,
        minimumCapacity: SupportsIndex = 1,
        searchUntil: datetime | None = None,
    ) -> TimeWindow | None:
        """The first slot of the duration from start whose capacity stays at the minimum or more."""
    find_first_slot = FindFirstSlot

@final
class PlenvoraTimelineBatch:
    """Copies of several timelines, asked the same question at once."""

    def __new__(cls, timelines: Iterable[PlenvoraTimeline]) -> PlenvoraTimelineBatch: ...
    @staticmethod
    def Create(timelines: Iterable[PlenvoraTimeline]) -> PlenvoraTimelineBatch: ...
    create = Create
    @property
    def Count(self) -> int: ...
    count = Count
    def GetCapacitiesAt(self, instant: datetime) -> list[int]: ...
    get_capacities_at = GetCapacitiesAt
    def Analyze(
        self, instant: datetime, includeMatches: bool = False
    ) -> list[PlenvoraInstantAnalysis]: ...
    analyze = Analyze

@final
class PlenvoraInstantAnalysis:
    """What holds at one instant."""

    @property
    def Instant(self) -> datetime: ...
    instant = Instant
    @property
    def Capacity(self) -> int: ...
    capacity = Capacity
    @property
    def CurrentWindow(self) -> TimeWindow | None: ...
    current_window = CurrentWindow
    @property
    def PreviousTransition(self) -> datetime | None: ...
    previous_transition = PreviousTransition
    @property
    def NextTransition(self) -> datetime | None: ...
    next_transition = NextTransition
    @property
    def Matches(self) -> list[PlenvoraWindowMatch]: ...
    matches = Matches
    @property
    def CanWork(self) -> bool: ...
    can_work = CanWork

@final
class PlenvoraTimelineAnalysis:
    """The state segments of a range and its working duration."""

    @property
    def Window(self) -> TimeWindow: ...
    window = Window
    @property
    def Segments(self) -> list[PlenvoraStateWindow]: ...
    segments = Segments
    @property
    def WorkingDuration(self) -> timedelta: ...
    working_duration = WorkingDuration
    @property
    def WorkingTicks(self) -> int:
        """The working duration in 100-nanosecond ticks."""
    working_ticks = WorkingTicks

@final
class PlenvoraStateWindow:
    """One capacity segment; working when the capacity is above 0."""

    @property
    def Window(self) -> TimeWindow: ...
    window = Window
    @property
    def Capacity(self) -> int: ...
    capacity = Capacity
    @property
    def CanWork(self) -> bool: ...
    can_work = CanWork
    def __eq__(self, other: object, /) -> bool: ...
    def __ne__(self, other: object, /) -> bool: ...
    __hash__: ClassVar[None]  # type: ignore[assignment]

@final
class PlenvoraWindowMatch:
    """A state or calendar item that holds an instant; Kind is a PlenvoraWindowKind number."""

    @property
    def Kind(self) -> int: ...
    kind = Kind
    @property
    def Window(self) -> TimeWindow: ...
    window = Window
    @property
    def Capacity(self) -> int | None: ...
    capacity = Capacity
    def __eq__(self, other: object, /) -> bool: ...
    def __ne__(self, other: object, /) -> bool: ...
    __hash__: ClassVar[None]  # type: ignore[assignment]

@final
class WorkingTimeTrace:
    """A working-time addition, step by step."""

    @property
    def Start(self) -> datetime: ...
    start = Start
    @property
    def RequestedDuration(self) -> timedelta: ...
    requested_duration = RequestedDuration
    @property
    def Result(self) -> datetime: ...
    result = Result
    @property
    def Steps(self) -> list[WorkingTimeTraceStep]: ...
    steps = Steps
    @property
    def RequestedTicks(self) -> int: ...
    requested_ticks = RequestedTicks
    @property
    def ConsumedTicks(self) -> int: ...
    consumed_ticks = ConsumedTicks

@final
class WorkingTimeTraceStep:
    """One window of working time that an addition took."""

    @property
    def Window(self) -> TimeWindow: ...
    window = Window
    @property
    def Duration(self) -> timedelta: ...
    duration = Duration

def Hours(value: SupportsIndex) -> timedelta: ...
def Minutes(value: SupportsIndex) -> timedelta: ...
def Seconds(value: SupportsIndex) -> timedelta: ...
def hours(value: SupportsIndex) -> timedelta: ...
def minutes(value: SupportsIndex) -> timedelta: ...
def seconds(value: SupportsIndex) -> timedelta: ...
