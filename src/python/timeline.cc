// The timeline and batch classes.
#include "engine/range_queries.h"
#include "engine/timeline.h"
#include "engine/timeline_batch.h"
#include "python/answer_lists.h"
#include "python/classes.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

// An optional parameter with a default other than None: the default when it is left out, and
// otherwise the conversion of whatever was passed, None included.
template <class Convert, class Value>
auto argument_or(const Arguments& arguments, std::size_t i, Convert convert, Value fallback)
    -> decltype(convert(nullptr)) {
  // A parameter that is left out returns the fallback without calling convert, so the fallback
  // must turn into convert's result type. An explicit None still goes through convert.
  if (!arguments.given(i)) return fallback;
  return arguments.convert(i, convert);
}

// Analyze reads includeMatches at position 2, while AnalyzeMany and the batch Analyze read it at
// position 1. All three get false when it is left out.
PyResult<bool> include_matches(const Arguments& arguments, std::size_t i) {
  return argument_or(arguments, i, bool_from_python, false);
}

// These adapters are handed to answer_instants and answer_each, which call them on each engine
// value they collect to make its Python object.
PyResult<Ref> capacity_to_python(std::int32_t capacity) { return int_to_python(capacity); }

// The analysis is taken by value so that it can be moved into the new Python object rather than
// copied again.
PyResult<Ref> analysis_to_python(PlenvoraInstantAnalysis analysis) {
  return create_instant_analysis_object(std::move(analysis));
}

// PlenvoraTimeline
constexpr const char* kTimeline = "PlenvoraTimeline";
// Each ParameterList pairs the class name with a text signature in CPython's form: the line before
// "--" is the Python signature and the empty part after it is the docstring.
constexpr ParameterList kGetCapacityAt =
    describe(kTimeline, "GetCapacityAt($self, instant)\n--\n\n");
constexpr ParameterList kTimelineCapacitiesAt =
    describe(kTimeline, "GetCapacitiesAt($self, instants)\n--\n\n");
constexpr ParameterList kCanWork = describe(kTimeline, "CanWork($self, instant)\n--\n\n");
// second defaults to None here, unlike includeMatches. analyze tests it with given_not_none rather
// than through argument_or.
constexpr ParameterList kTimelineAnalyze =
    describe(kTimeline, "Analyze($self, instant, second=None, includeMatches=False)\n--\n\n");
constexpr ParameterList kAnalyzeMany =
    describe(kTimeline, "AnalyzeMany($self, instants, includeMatches=False)\n--\n\n");
constexpr ParameterList kAnalyzeRange =
    describe(kTimeline, "AnalyzeRange($self, start, end)\n--\n\n");
constexpr ParameterList kGetStateWindows =
    describe(kTimeline, "GetStateWindows($self, start, end)\n--\n\n");
constexpr ParameterList kGetOpenWindows =
    describe(kTimeline, "GetOpenWindows($self, start, end)\n--\n\n");
constexpr ParameterList kGetUnavailableWindows =
    describe(kTimeline, "GetUnavailableWindows($self, start, end)\n--\n\n");
// minimumCapacity defaults to 1 through argument_or in both GetCapacityWindows and FindFirstSlot.
constexpr ParameterList kGetCapacityWindows =
    describe(kTimeline, "GetCapacityWindows($self, start, end, minimumCapacity=1)\n--\n\n");
constexpr ParameterList kGetWorkingDuration =
    describe(kTimeline, "GetWorkingDuration($self, start, end)\n--\n\n");
constexpr ParameterList kFindFirstSlot = describe(
    kTimeline, "FindFirstSlot($self, start, duration, minimumCapacity=1, searchUntil=None)\n--\n\n");

// The Window property builds a new TimeWindow from the timeline's start and end on every read.
PyResult<Ref> window(PyObject* self) {
  // When borrowing fails, PLENVORA_TRY returns the error at once, before any argument is
  // converted.
  PLENVORA_TRY(const auto timeline, borrow_timeline(self));
  return create_time_window_object(TimeWindow{timeline->start, timeline->end});
}

PyResult<Ref> get_capacity_at(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto timeline, borrow_timeline(self));
  PLENVORA_TRY(const Instant instant, arguments.convert(0, instant_from_python));
  // The capacity lookup returns a result, so a failure ends the call before any Python int is
  // made.
  PLENVORA_TRY(const std::int32_t capacity, next_batch_capacity(*timeline, instant));
  return int_to_python(capacity);
}

PyResult<Ref> get_capacities_at(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto timeline, borrow_timeline(self));
  // The empty PyStatus means no error is held back. answer_instants converts the argument at
  // position 0, passes all the instants to the lambda as one span, and turns each capacity into an
  // int.
  return answer_instants(
      arguments, 0, PyStatus(),
      [&](std::span<const Instant> instants) {
        return collect_timeline_capacities(*timeline, instants);
      },
      capacity_to_python);
}

PyResult<Ref> can_work(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto timeline, borrow_timeline(self));
  PLENVORA_TRY(const Instant instant, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const std::int32_t capacity, next_batch_capacity(*timeline, instant));
  // This is true exactly when the capacity is 1 or more: a capacity of 0 gives False and 3 gives
  // True.
  return bool_to_python(capacity >= 1);
}

// Analyze uses this for its single-instant answers.
PyResult<Ref> instant_analysis(const PlenvoraTimeline& timeline, const Instant& instant,
                               bool matches) {
  PLENVORA_TRY(PlenvoraInstantAnalysis analysis,
               analyze_timeline_instant(timeline, instant, matches));
  return create_instant_analysis_object(std::move(analysis));
}

// Analyze and AnalyzeRange share this, so both produce the same timeline analysis object.
PyResult<Ref> range_analysis(const PlenvoraTimeline& timeline, const Instant& start,
                             const Instant& end) {
  PLENVORA_TRY(PlenvoraTimelineAnalysis analysis, analyze_timeline_range(timeline, start, end));
  return create_timeline_analysis_object(std::move(analysis));
}

// `second` picks the answer and fails only with an exception that is no `Exception`: a datetime
// asks for the range analysis, a bool stands in for includeMatches, and anything else is ignored.
PyResult<Ref> analyze(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto timeline, borrow_timeline(self));
  // The instant and then includeMatches are converted before second is examined, so their errors
  // take precedence over anything about second.
  PLENVORA_TRY(const Instant instant, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const bool matches, include_matches(arguments, 2));
  // A second that is left out or None gives the plain instant analysis with the includeMatches
  // value.
  if (!arguments.given_not_none(1)) return instant_analysis(*timeline, instant, matches);
  // A probe that cannot read second as a naive instant gives no value, and the bool probe is tried
  // next.
  PLENVORA_TRY(const std::optional<Instant> end, set_aside(probe_naive_instant(arguments[1])));
  if (end) return range_analysis(*timeline, instant, *end);
  PLENVORA_TRY(const std::optional<bool> flag, set_aside(probe_bool(arguments[1])));
  // For example, Analyze(t, True, includeMatches=False) analyses t with matches included. A second
  // that is neither a datetime nor a bool falls back to matches.
  return instant_analysis(*timeline, instant, flag.value_or(matches));
}

PyResult<Ref> analyze_many(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto timeline, borrow_timeline(self));
  // includeMatches is converted after the instants, but its conversion runs no Python code save
  // a NumPy bool's: it is read first, and its error is held back until every instant has been
  // converted. An error that is no `Exception` is not held: it continues at once.
  PyResult<bool> matches = include_matches(arguments, 1);
  if (!matches.ok() && !matches.error().ordinary()) return std::move(matches).error();
  // A failed includeMatches makes include false. The lambda sees only this bool and never the
  // error.
  const bool include = matches.ok() && matches.value();
  // answer_instants takes ownership of the held error, which is why it is moved in rather than
  // checked here.
  PyStatus held = matches.ok() ? PyStatus() : PyStatus(std::move(matches).error());
  return answer_instants(
      arguments, 0, std::move(held),
      [&](std::span<const Instant> instants) {
        return collect_timeline_analyses(*timeline, instants, include);
      },
      analysis_to_python);
}

// This matches Analyze with a datetime second, except that a failed conversion of end is reported
// instead of set aside.
PyResult<Ref> analyze_range(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto timeline, borrow_timeline(self));
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const Instant end, arguments.convert(1, instant_from_python));
  return range_analysis(*timeline, start, end);
}

// The pieces of the timeline over the range given by the first two arguments.
PyResult<std::vector<PlenvoraStateWindow>> slice_arguments(const PlenvoraTimeline& timeline,
                                                           const Arguments& arguments) {
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const Instant end, arguments.convert(1, instant_from_python));
  // Range errors come from slice_timeline, and only after both instants have converted.
  PLENVORA_TRY(auto pieces, slice_timeline(timeline, start, end));
  return pieces;
}

PyResult<Ref> get_state_windows(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto timeline, borrow_timeline(self));
  PLENVORA_TRY(auto pieces, slice_arguments(*timeline, arguments));
  // Every piece is kept together with its capacity.
  return state_windows_to_list(std::move(pieces));
}

PyResult<Ref> get_open_windows(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto timeline, borrow_timeline(self));
  PLENVORA_TRY(auto pieces, slice_arguments(*timeline, arguments));
  // Capacities are dropped here. Only pieces with positive capacity survive, normalize_windows
  // processes them, and the list holds plain time windows.
  return time_windows_to_list(normalize_windows(keep_positive_capacity(std::move(pieces))));
}

PyResult<Ref> get_unavailable_windows(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto timeline, borrow_timeline(self));
  PLENVORA_TRY(auto pieces, slice_arguments(*timeline, arguments));
  // This uses the same slice as GetOpenWindows but keeps the pieces whose capacity is zero.
  return time_windows_to_list(normalize_windows(keep_zero_capacity(std::move(pieces))));
}

// The capacity check comes before the range checks of the slice.
PyResult<Ref> get_capacity_windows(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto timeline, borrow_timeline(self));
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const Instant end, arguments.convert(1, instant_from_python));
  PLENVORA_TRY(const std::int32_t minimum,
               argument_or(arguments, 2, int32_from_python, std::int32_t{1}));
  // minimumCapacity=0 or -3 raises ValueError with kCapacityNotPositive, while 1 and above pass on
  // to the slice.
  if (minimum <= 0) return value_error(std::string(kCapacityNotPositive));
  // slice_timeline is called directly rather than through slice_arguments, because the minimum
  // must be checked between converting the arguments and slicing.
  PLENVORA_TRY(auto pieces, slice_timeline(*timeline, start, end));
  return time_windows_to_list(
      normalize_windows(keep_timeline_capacity_at_least(std::move(pieces), minimum)));
}

PyResult<Ref> get_working_duration(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto timeline, borrow_timeline(self));
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const Instant end, arguments.convert(1, instant_from_python));
  PLENVORA_TRY(const Duration total, timeline_working_duration(*timeline, start, end));
  // The total working time over the range comes back as a Python timedelta.
  return duration_to_timedelta(total);
}

// The duration is converted last, and its errors pass without the argument prefix.
PyResult<Ref> find_first_slot(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto timeline, borrow_timeline(self));
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  // Unlike GetCapacityWindows, the minimum is not checked here, so any int32 reaches
  // find_timeline_slot.
  PLENVORA_TRY(const std::int32_t minimum,
               argument_or(arguments, 2, int32_from_python, std::int32_t{1}));
  std::optional<Instant> search_until;
  // searchUntil stays empty when it is left out or None.
  if (arguments.given_not_none(3)) {
    PLENVORA_TRY(search_until, arguments.convert(3, instant_from_python));
  }
  // The raw argument goes straight to duration_from_python instead of through convert, and that is
  // what drops the prefix.
  PLENVORA_TRY(const Duration duration, duration_from_python(arguments[1]));
  PLENVORA_TRY(const auto slot,
               find_timeline_slot(*timeline, start, duration, minimum, search_until));
  // The slot is optional: a missing slot and a found window both go to
  // optional_time_window_to_python.
  return optional_time_window_to_python(slot);
}

// Each entry binds a ParameterList to its function, and the empty entry ends the table as CPython
// requires.
PyMethodDef timeline_methods[] = {
    method<kGetCapacityAt, get_capacity_at>(),
    method<kTimelineCapacitiesAt, get_capacities_at>(),
    method<kCanWork, can_work>(),
    method<kTimelineAnalyze, analyze>(),
    method<kAnalyzeMany, analyze_many>(),
    method<kAnalyzeRange, analyze_range>(),
    method<kGetStateWindows, get_state_windows>(),
    method<kGetOpenWindows, get_open_windows>(),
    method<kGetUnavailableWindows, get_unavailable_windows>(),
    method<kGetCapacityWindows, get_capacity_windows>(),
    method<kGetWorkingDuration, get_working_duration>(),
    method<kFindFirstSlot, find_first_slot>(),
    {},
};

// The empty entry ends the property table.
PyGetSetDef timeline_properties[] = {
    property<window>("Window"),
    {},
};

// The alloc and dealloc slots are instantiated for PlenvoraTimeline, which matches the
// Instance<PlenvoraTimeline> size in the spec below. Unlike the batch, no Py_tp_doc slot is set.
PyType_Slot timeline_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_alloc, slot_function(&allocate<PlenvoraTimeline>)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraTimeline>)},
    {Py_tp_methods, timeline_methods},
    {Py_tp_getset, timeline_properties},
    {0, nullptr},
};

// basicsize is the size of the instance that stores the timeline, and itemsize 0 marks a
// fixed-size object.
PyType_Spec timeline_spec = {
    /* .name */ "plenvora.PlenvoraTimeline",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraTimeline>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ timeline_slots,
};

// Each pair gives a method or property name its second spelling, and the list is handed to the
// ClassDef below.
constexpr AliasPair timeline_aliases[] = {
    {"Window", "window"},
    {"GetCapacityAt", "get_capacity_at"},
    {"GetCapacitiesAt", "get_capacities_at"},
    {"CanWork", "can_work"},
    {"Analyze", "analyze"},
    {"AnalyzeMany", "analyze_many"},
    {"AnalyzeRange", "analyze_range"},
    {"GetStateWindows", "get_state_windows"},
    {"GetOpenWindows", "get_open_windows"},
    {"GetUnavailableWindows", "get_unavailable_windows"},
    {"GetCapacityWindows", "get_capacity_windows"},
    {"GetWorkingDuration", "get_working_duration"},
    {"FindFirstSlot", "find_first_slot"},
};

// PlenvoraTimelineBatch
constexpr const char* kBatch = "PlenvoraTimelineBatch";
// kNewBatch is used both as the constructor's parameter list and as the type's docstring.
constexpr ParameterList kNewBatch = describe(kBatch, "PlenvoraTimelineBatch(timelines)\n--\n\n");
// Create has no $self in its signature, and its function ignores its first parameter.
constexpr ParameterList kCreate = describe(kBatch, "Create(timelines)\n--\n\n");
constexpr ParameterList kBatchCapacitiesAt =
    describe(kBatch, "GetCapacitiesAt($self, instant)\n--\n\n");
constexpr ParameterList kBatchAnalyze =
    describe(kBatch, "Analyze($self, instant, includeMatches=False)\n--\n\n");

// Deep copies of the timelines that the iterable yields, in order. The errors of the iteration
// and of an item that is not a timeline pass without the argument prefix.
PyResult<PlenvoraTimelineBatch> copy_timelines(PyObject* timelines) {
  // checked turns a failed PyObject_GetIter, such as a non-iterable argument, into an error.
  PLENVORA_TRY(const Ref iterator, checked(PyObject_GetIter(timelines)));
  PlenvoraTimelineBatch batch;
  // PyIter_Next returns null both at the end and on error, so the loop stops on either and the
  // check below tells them apart.
  while (Ref item = Ref::steal(PyIter_Next(iterator.get()))) {
    // The first item that is not a timeline ends the copy with its error, and the timelines copied
    // so far are discarded.
    PLENVORA_TRY(const auto timeline, borrow_timeline(item.get()));
    // Each timeline is copied into the batch, so the batch no longer depends on the Python
    // timeline objects.
    batch.push_back(*timeline);
  }
  // An empty iterable raises nothing here and yields an empty batch whose Count is 0.
  if (PyErr_Occurred()) return PyError::fetch();
  return batch;
}

PyResult<Ref> construct_batch(PyTypeObject* type, const Arguments& arguments) {
  PLENVORA_TRY(PlenvoraTimelineBatch batch, copy_timelines(arguments[0]));
  return create_timeline_batch_object_of_type(type, std::move(batch));
}

PyResult<Ref> create(PyObject*, const Arguments& arguments) {
  // Unlike construct_batch, which builds an object of the type passed to tp_new, this always uses
  // create_timeline_batch_object.
  PLENVORA_TRY(PlenvoraTimelineBatch batch, copy_timelines(arguments[0]));
  return create_timeline_batch_object(std::move(batch));
}

PyResult<Ref> count(PyObject* self) {
  PLENVORA_TRY(const auto batch, borrow_timeline_batch(self));
  // The size_t count is widened to int64 before it becomes a Python int.
  return int_to_python(static_cast<std::int64_t>(batch->size()));
}

PyResult<Ref> batch_capacities_at(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto batch, borrow_timeline_batch(self));
  PLENVORA_TRY(const Instant instant, arguments.convert(0, instant_from_python));
  // The span views the timelines in batch order, so there is one capacity per timeline in the
  // order the iterable gave them.
  return answer_each(
      std::span<const PlenvoraTimeline>(*batch),
      [&](std::span<const PlenvoraTimeline> timelines) {
        return collect_batch_capacities(timelines, instant);
      },
      capacity_to_python);
}

PyResult<Ref> batch_analyze(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto batch, borrow_timeline_batch(self));
  PLENVORA_TRY(const Instant instant, arguments.convert(0, instant_from_python));
  // The instant and includeMatches are both converted before any timeline is analysed. A
  // timeline's GetCapacitiesAt asks many instants of one timeline, whereas the batch asks one
  // instant of many.
  PLENVORA_TRY(const bool matches, include_matches(arguments, 1));
  return answer_each(
      std::span<const PlenvoraTimeline>(*batch),
      [&](std::span<const PlenvoraTimeline> timelines) {
        return collect_batch_analyses(timelines, instant, matches);
      },
      analysis_to_python);
}

PyMethodDef timeline_batch_methods[] = {
    method<kCreate, create>(),
    method<kBatchCapacitiesAt, batch_capacities_at>(),
    method<kBatchAnalyze, batch_analyze>(),
    {},
};

PyGetSetDef timeline_batch_properties[] = {
    property<count>("Count"),
    {},
};

// The constructor goes through constructor_entry with kNewBatch and copies whatever iterable is
// passed into a new batch.
PyType_Slot timeline_batch_slots[] = {
    {Py_tp_new, slot_function(&constructor_entry<kNewBatch, construct_batch>)},
    {Py_tp_doc, const_cast<char*>(kNewBatch.doc)},
    {Py_tp_alloc, slot_function(&allocate<PlenvoraTimelineBatch>)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraTimelineBatch>)},
    {Py_tp_methods, timeline_batch_methods},
    {Py_tp_getset, timeline_batch_properties},
    {0, nullptr},
};

PyType_Spec timeline_batch_spec = {
    /* .name */ "plenvora.PlenvoraTimelineBatch",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraTimelineBatch>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ timeline_batch_slots,
};

// GetCapacitiesAt and Analyze share their names with the timeline's methods but are bound to the
// batch functions.
constexpr AliasPair timeline_batch_aliases[] = {
    {"Create", "create"},
    {"Count", "count"},
    {"GetCapacitiesAt", "get_capacities_at"},
    {"Analyze", "analyze"},
};

}  // namespace

// The two ClassDefs are the only names here outside the anonymous namespace, and they join each
// class name with its spec and aliases.
ClassDef timeline_class{kTimeline, &timeline_spec, {}, timeline_aliases};
ClassDef timeline_batch_class{kBatch, &timeline_batch_spec, {}, timeline_batch_aliases};

}  // namespace plenvora::python
