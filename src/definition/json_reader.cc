/*
 * Reads definition records from JSON with one generic reader driven by RecordShape
 * specializations. Each specialization gives a record's expectation text, its keys in order and a
 * member reader by index. A record may be written as an object, where keys come in any order, each
 * known key is required exactly once and unknown keys are skipped. It may also be an array holding
 * exactly its members in key order. Lists are arrays of records. read_definition_json reads a
 * whole text, refusing blank text and anything after the definition.
 */
#include "definition/json_reader.h"

#include <algorithm>
#include <array>
#include <string>

#include "definition/json_value_reader.h"
#include "engine/text.h"

namespace plenvora {
namespace {

// What the generic record reader needs to know of a record: its expectation text, its keys in
// declared order, and how to read the member of a given index.
template <class Record>
struct RecordShape;

template <>
struct RecordShape<Definition> {
  static constexpr std::string_view kExpectation = expect_definition;
  // The key order sets both the array form's element order and the index given to read_member, so
  // kKeys and the switch must change together.
  static constexpr std::array<std::string_view, 7> kKeys = {
      "defaultCapacity", "openRules",       "breakRules", "openWindows",
      "closedWindows",   "capacityWindows", "entries"};
  static Status read_member(JsonCursor& cursor, Definition& out, std::size_t index) {
    switch (index) {
      case 0:
        return read_i32_value(cursor, out.defaultCapacity);
      case 1:
        return read_rule_definition_list(cursor, out.openRules);
      case 2:
        return read_rule_definition_list(cursor, out.breakRules);
      case 3:
        return read_window_definition_list(cursor, out.openWindows);
      case 4:
        return read_window_definition_list(cursor, out.closedWindows);
      case 5:
        return read_capacity_definition_list(cursor, out.capacityWindows);
      // Index 6, entries; read_member is only called with indices below the key count.
      default:
        return read_entry_definition_list(cursor, out.entries);
    }
  }
};

template <>
struct RecordShape<RuleDefinition> {
  static constexpr std::string_view kExpectation = expect_rule_definition;
  static constexpr std::array<std::string_view, 3> kKeys = {"day", "start", "end"};
  static Status read_member(JsonCursor& cursor, RuleDefinition& out, std::size_t index) {
    switch (index) {
      case 0:
        return read_u8_value(cursor, out.day);
      case 1:
        return read_time_of_day_value(cursor, out.start);
      default:
        return read_time_of_day_value(cursor, out.end);
    }
  }
};

template <>
struct RecordShape<WindowDefinition> {
  static constexpr std::string_view kExpectation = expect_window_definition;
  static constexpr std::array<std::string_view, 2> kKeys = {"start", "end"};
  static Status read_member(JsonCursor& cursor, WindowDefinition& out, std::size_t index) {
    // Index 0 is start; any other index is end.
    return read_date_time_value(cursor, index == 0 ? out.start : out.end);
  }
};

template <>
struct RecordShape<CapacityDefinition> {
  static constexpr std::string_view kExpectation = expect_capacity_definition;
  static constexpr std::array<std::string_view, 3> kKeys = {"start", "end", "capacity"};
  static Status read_member(JsonCursor& cursor, CapacityDefinition& out, std::size_t index) {
    switch (index) {
      case 0:
        return read_date_time_value(cursor, out.start);
      case 1:
        return read_date_time_value(cursor, out.end);
      default:
        return read_i32_value(cursor, out.capacity);
    }
  }
};

template <>
struct RecordShape<EntryDefinition> {
  static constexpr std::string_view kExpectation = expect_entry_definition;
  static constexpr std::array<std::string_view, 5> kKeys = {"id", "kind", "start", "end",
                                                            "capacity"};
  static Status read_member(JsonCursor& cursor, EntryDefinition& out, std::size_t index) {
    switch (index) {
      case 0:
        return read_string_value(cursor, out.id);
      case 1:
        return read_u8_value(cursor, out.kind);
      case 2:
        return read_date_time_value(cursor, out.start);
      case 3:
        return read_date_time_value(cursor, out.end);
      default:
        return read_i32_value(cursor, out.capacity);
    }
  }
};

// The index of the key among the names, or the number of names for an unknown key.
template <std::size_t N>
std::size_t identify_key(std::string_view key, const std::array<std::string_view, N>& names) {
  // Example: "end" among {"start", "end"} gives 1, and "foo" gives 2.
  return static_cast<std::size_t>(std::find(names.begin(), names.end(), key) - names.begin());
}

std::string quoted_field(std::string_view what, std::string_view key) {
  std::string text(what);
  text.append(" `").append(key).push_back('`');
  return text;
}

// Inside an array after its opening bracket or a value: whether another element follows. On
// false the cursor is at the closing bracket, not yet taken.
Status next_element(JsonCursor& cursor, bool& first, bool& more) {
  int c = cursor.peek();
  if (c == JsonCursor::kEnd) return cursor.syntax_error(kEofWhileParsingList);
  // A closing bracket ends the list even before the first element, so "[]" is an empty list.
  more = c != ']';
  if (!more) return {};
  if (first) {
    first = false;
    return {};
  }
  if (c != ',') return cursor.syntax_error(kExpectedListCommaOrEnd);
  cursor.advance();
  c = cursor.peek();
  // "[1,]" fails here as a trailing comma.
  if (c == ']') return cursor.syntax_error(kTrailingComma);
  if (c == JsonCursor::kEnd) return cursor.syntax_error(kEofWhileParsingValue);
  return {};
}

// Inside an object after its opening brace or a member: whether another key follows. On true
// the cursor is at the key's opening quote; on false at the closing brace, not yet taken.
Status next_key(JsonCursor& cursor, bool& first, bool& more) {
  int c = cursor.peek();
  if (c == JsonCursor::kEnd) return cursor.syntax_error(kEofWhileParsingObject);
  more = c != '}';
  if (!more) return {};
  if (!first) {
    if (c != ',') return cursor.syntax_error(kExpectedObjectCommaOrEnd);
    cursor.advance();
    c = cursor.peek();
    if (c == '}') return cursor.syntax_error(kTrailingComma);
    if (c == JsonCursor::kEnd) return cursor.syntax_error(kEofWhileParsingValue);
  }
  first = false;
  // The first key must be a string too; a comma before it fails with this message.
  if (c != '"') return cursor.syntax_error(kKeyMustBeAString);
  return {};
}

template <class Record>
Status read_object_form(JsonCursor& cursor, Record& out) {
  using Shape = RecordShape<Record>;
  constexpr std::size_t kCount = Shape::kKeys.size();
  cursor.advance();
  std::array<bool, kCount> seen{};
  bool first = true, more = false;
  for (;;) {
    if (Status status = next_key(cursor, first, more); !status.ok()) return status;
    if (!more) break;
    std::string_view key;
    if (Status status = cursor.read_string(key); !status.ok()) return status;
    const std::size_t index = identify_key(key, Shape::kKeys);
    // Only known keys are tracked in seen, so an unknown key may repeat without error.
    if (index < kCount && seen[index]) {
      // The peek moves past white space after the key, so the error position lies there, before
      // the colon.
      cursor.peek();
      return cursor.error_here(quoted_field("duplicate field", Shape::kKeys[index]));
    }
    const int colon = cursor.peek();
    if (colon == JsonCursor::kEnd) return cursor.syntax_error(kEofWhileParsingObject);
    if (colon != ':') return cursor.syntax_error(kExpectedColon);
    cursor.advance();
    // An unknown key's value is read for syntax only and dropped.
    Status status = index < kCount ? Shape::read_member(cursor, out, index) : cursor.skip_value();
    if (!status.ok()) return status;
    if (index < kCount) seen[index] = true;
  }
  // Missing fields are checked after the closing brace is taken, and the first missing key in key
  // order is named. Example: a window object with only start reports missing field `end`.
  cursor.advance();
  const auto missing = std::find(seen.begin(), seen.end(), false);
  if (missing != seen.end()) {
    return cursor.error_here(quoted_field("missing field", Shape::kKeys[missing - seen.begin()]));
  }
  return {};
}

template <class Record>
Status read_array_form(JsonCursor& cursor, Record& out) {
  using Shape = RecordShape<Record>;
  constexpr std::size_t kCount = Shape::kKeys.size();
  cursor.advance();
  bool first = true, more = false;
  for (std::size_t index = 0; index < kCount; ++index) {
    if (Status status = next_element(cursor, first, more); !status.ok()) return status;
    if (!more) {
      cursor.advance();
      // Example: a window written as a one-element array reports invalid length 1 with 2 elements,
      // placed after its closing bracket.
      return cursor.error_here("invalid length " + std::to_string(index) + ", expected " +
                               std::string(Shape::kExpectation) + " with " +
                               std::to_string(kCount) + " elements");
    }
    if (Status status = Shape::read_member(cursor, out, index); !status.ok()) return status;
  }
  const int c = cursor.peek();
  if (c == ']') {
    cursor.advance();
    return {};
  }
  if (c == JsonCursor::kEnd) return cursor.syntax_error(kEofWhileParsingList);
  // An extra element after the last member is reported as trailing characters; a lone comma before
  // the bracket is reported as a trailing comma.
  if (c == ',') {
    cursor.advance();
    if (cursor.peek() == ']') return cursor.syntax_error(kTrailingComma);
  }
  return cursor.syntax_error(kTrailingCharacters);
}

template <class Record>
Status read_record(JsonCursor& cursor, Record& out) {
  const int c = cursor.peek();
  if (c == '{') return read_object_form(cursor, out);
  if (c == '[') return read_array_form(cursor, out);
  if (c == JsonCursor::kEnd) return cursor.syntax_error(kEofWhileParsingValue);
  // Any other value type is refused with the record's expectation text.
  return invalid_type(cursor, RecordShape<Record>::kExpectation);
}

template <class Record>
Status read_list(JsonCursor& cursor, std::vector<Record>& out) {
  const int c = cursor.peek();
  if (c == JsonCursor::kEnd) return cursor.syntax_error(kEofWhileParsingValue);
  if (c != '[') return invalid_type(cursor, kExpectSequence);
  cursor.advance();
  bool first = true, more = false;
  for (;;) {
    if (Status status = next_element(cursor, first, more); !status.ok()) return status;
    if (!more) break;
    // Each record starts value-initialized and is appended to out in order; out is not cleared
    // first.
    Record record{};
    if (Status status = read_record(cursor, record); !status.ok()) return status;
    out.push_back(std::move(record));
  }
  cursor.advance();
  return {};
}

}  // namespace

Result<Definition> read_definition_json(std::string_view text) {
  // Text that is blank is refused before parsing, with its own message.
  if (is_blank_text(text)) return value_error(std::string(kJsonCannotBeEmpty));
  JsonCursor cursor(text);
  Definition definition;
  if (Status status = read_definition(cursor, definition); !status.ok()) {
    return std::move(status).error();
  }
  // Only white space may follow the definition.
  if (cursor.peek() != JsonCursor::kEnd) return cursor.syntax_error(kTrailingCharacters);
  return definition;
}

Status read_definition(JsonCursor& cursor, Definition& out) { return read_record(cursor, out); }
Status read_rule_definition(JsonCursor& cursor, RuleDefinition& out) {
  return read_record(cursor, out);
}
Status read_window_definition(JsonCursor& cursor, WindowDefinition& out) {
  return read_record(cursor, out);
}
Status read_capacity_definition(JsonCursor& cursor, CapacityDefinition& out) {
  return read_record(cursor, out);
}
Status read_entry_definition(JsonCursor& cursor, EntryDefinition& out) {
  return read_record(cursor, out);
}

Status read_rule_definition_list(JsonCursor& cursor, std::vector<RuleDefinition>& out) {
  return read_list(cursor, out);
}
Status read_window_definition_list(JsonCursor& cursor, std::vector<WindowDefinition>& out) {
  return read_list(cursor, out);
}
Status read_capacity_definition_list(JsonCursor& cursor, std::vector<CapacityDefinition>& out) {
  return read_list(cursor, out);
}
Status read_entry_definition_list(JsonCursor& cursor, std::vector<EntryDefinition>& out) {
  return read_list(cursor, out);
}

std::size_t identify_definition_key(std::string_view key) {
  // Returns the key's index among the seven definition keys, or 7 for an unknown key.
  return identify_key(key, RecordShape<Definition>::kKeys);
}

}  // namespace plenvora
