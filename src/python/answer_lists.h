// Result lists of the batch answers, filled while the answers are found, so that a call holds
// nothing beyond its list but one chunk of inputs and of answers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/time_values.h"
#include "python/conversions.h"
#include "python/parameters.h"
#include "python/py_error.h"

namespace plenvora::python {

// Inputs answered at a time: enough that a chunk's call costs little beside its answers, few
// enough to keep the working buffer small.
inline constexpr std::size_t kAnswerChunk = 1024;

// A result list made at the length it is expected to reach, so that it is not reallocated, and
// whose places hold None until they are filled in order. Growing it one place at a time would
// copy it each time the allocator cannot extend it in place, holding it twice for that moment.
class AnswerList {
 public:
  // A list that cannot be created is a fault, after the interpreter's error is printed.
  explicit AnswerList(std::size_t expected);

  // Fills the next place, or appends when the expected length is reached.
  PyStatus add(Ref item);

  // The list (new reference), its places beyond the answers removed.
  PyResult<Ref> finish() &&;

 private:
  Ref list_;
  Py_ssize_t size_;  // places in the list
  Py_ssize_t filled_ = 0;
};

// Answers a chunk of elements with answer_chunk, which gives the Result of a vector of answers,
// and adds a new object made by to_python for each answer, in order, to the list.
template <class Element, class AnswerChunk, class ToPython>
PyStatus add_answers(AnswerList& list, std::span<const Element> chunk, AnswerChunk& answer_chunk,
                     ToPython& to_python) {
  PLENVORA_TRY(auto answers, answer_chunk(chunk));
  for (auto& answer : answers) {
    PLENVORA_TRY(Ref item, to_python(std::move(answer)));
    PLENVORA_CHECK(list.add(std::move(item)));
  }
  return {};
}

// A new list with the answers for the elements, a chunk at a time; the first error ends the call.
template <class Element, class AnswerChunk, class ToPython>
PyResult<Ref> answer_each(std::span<const Element> elements, AnswerChunk answer_chunk,
                          ToPython to_python) {
  AnswerList list(elements.size());
  for (std::size_t first = 0; first < elements.size(); first += kAnswerChunk) {
    const std::size_t count = std::min(kAnswerChunk, elements.size() - first);
    PLENVORA_CHECK(add_answers(list, elements.subspan(first, count), answer_chunk, to_python));
  }
  return std::move(list).finish();
}

// A new list with the answers for the instants of the sequence in argument slot i, a chunk at a
// time as in answer_each, made at the length that the sequence reports. The items are converted
// as they are read; an error of the sequence or of an item ends the call at once, under the
// argument error rule. Every instant is converted before any is answered, so an error of the
// answers waits until the last item has been converted, and no instant after it is answered.
// `held` is an error that comes after the instants and before any answer (that of an argument
// converted after them), or success.
template <class AnswerChunk, class ToPython>
PyResult<Ref> answer_instants(const Arguments& arguments, std::size_t i, PyStatus held,
                              AnswerChunk answer_chunk, ToPython to_python) {
  const auto argument_error = [&](PyError error) {
    return std::move(error).with_argument_name(arguments.name(i));
  };
  PyResult<SequenceItems> items = sequence_items(arguments[i]);
  if (!items.ok()) return argument_error(std::move(items).error());
  AnswerList list(items.value().length_hint);
  std::vector<Instant> chunk;
  chunk.reserve(kAnswerChunk);
  const auto answer_chunk_so_far = [&] {
    if (held.ok() && !chunk.empty()) {
      held = add_answers(list, std::span<const Instant>(chunk), answer_chunk, to_python);
    }
    chunk.clear();
  };
  while (Ref item = Ref::steal(PyIter_Next(items.value().iterator.get()))) {
    PyResult<Instant> instant = instant_from_python(item.get());
    if (!instant.ok()) return argument_error(std::move(instant).error());
    if (!held.ok()) continue;
    chunk.push_back(instant.value());
    if (chunk.size() == kAnswerChunk) answer_chunk_so_far();
  }
  if (PyErr_Occurred()) return argument_error(PyError::fetch());
  answer_chunk_so_far();
  if (!held.ok()) return std::move(held).error();
  return std::move(list).finish();
}

}  // namespace plenvora::python
