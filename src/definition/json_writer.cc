/*
 * Turns a Definition into JSON text, compact or indented. JsonWriter appends tokens to one
 * caller-owned string and tracks the nesting level and whether the innermost container has a
 * member yet, so next() knows whether a comma is due and where a line break and indent go. The
 * document writer emits defaultCapacity and then the six record arrays in a fixed order. Each
 * element goes to a per-layout record writer, which starts its own JsonWriter on the same string
 * at kElementLevel so its lines line up with the enclosing array.
 */
#include "definition/json_writer.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/time_text.h"

namespace plenvora {
namespace {

// The array elements sit inside the definition object and one of its arrays.
constexpr int kElementLevel = 2;

void append_escaped(std::string& out, unsigned char c) {
  switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    default: {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
}

// Writes JSON tokens into one buffer in either layout. It knows the nesting level and whether
// the innermost open object or array has had a member or element yet.
class JsonWriter {
 public:
  // level is the nesting depth the writer starts at; it only affects indentation.
  JsonWriter(std::string& out, bool indented, int level)
      : out_(out), indented_(indented), level_(level) {}

  std::string& out() { return out_; }

  void open(char bracket) {
    out_.push_back(bracket);
    ++level_;
    // A fresh container has no member yet, so the first next() writes no comma.
    empty_ = true;
  }

  // Starts the next member or element of the innermost open object or array.
  void next() {
    if (!empty_) out_.push_back(',');
    empty_ = false;
    if (indented_) new_line();
  }

  void close(char bracket) {
    --level_;
    // The level drops first so a closing bracket sits at the parent's indent. An empty container
    // stays on one line, giving [] or {} in both layouts.
    if (indented_ && !empty_) new_line();
    out_.push_back(bracket);
    empty_ = false;  // the enclosing object or array holds at least this one
  }

  void key(std::string_view name) {
    next();
    string(name);
    out_ += indented_ ? ": " : ":";
  }

  void integer(std::int32_t value) {
    // Twelve bytes hold the longest int32 text, the eleven characters of -2147483648. to_chars
    // writes no terminator, so its end pointer bounds the append.
    char digits[12];
    out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }

  // Escapes quotation marks, backslashes and control characters; everything else is copied.
  void string(std::string_view text) {
    out_.push_back('"');
    // copied marks the start of the run not yet appended, and runs go out whole. For the text a"b:
    // at i 1, a is appended, then the escaped quote is written and copied becomes 2; after the
    // loop, b is appended.
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c >= 0x20 && c != '"' && c != '\\') continue;
      out_.append(text.substr(copied, i - copied));
      append_escaped(out_, c);
      copied = i + 1;
    }
    out_.append(text.substr(copied));
    out_.push_back('"');
  }

  void time_of_day(TimeOfDay time) {
    out_.push_back('"');
    format_time_of_day(out_, time);
    out_.push_back('"');
  }

  void instant(Instant instant) {
    out_.push_back('"');
    format_instant(out_, instant, 'T');
    out_.push_back('"');
  }

 private:
  void new_line() {
    out_.push_back('\n');
    // Two spaces per nesting level, e.g. six at level 3.
    out_.append(2 * static_cast<std::size_t>(level_), ' ');
  }

  std::string& out_;
  bool indented_;
  int level_;
  bool empty_ = true;
};

void write_members(JsonWriter& w, const RuleDefinition& rule) {
  w.key("day");
  w.integer(rule.day);
  w.key("start");
  w.time_of_day(rule.start);
  w.key("end");
  w.time_of_day(rule.end);
}

void write_span(JsonWriter& w, Instant start, Instant end) {
  w.key("start");
  w.instant(start);
  w.key("end");
  w.instant(end);
}

void write_members(JsonWriter& w, const WindowDefinition& window) {
  write_span(w, window.start, window.end);
}

void write_members(JsonWriter& w, const CapacityDefinition& window) {
  write_span(w, window.start, window.end);
  w.key("capacity");
  w.integer(window.capacity);
}

void write_members(JsonWriter& w, const EntryDefinition& entry) {
  w.key("id");
  w.string(entry.id);
  w.key("kind");
  w.integer(entry.kind);
  write_span(w, entry.start, entry.end);
  w.key("capacity");
  w.integer(entry.capacity);
}

template <class Record>
void write_element(std::string& out, const Record& record, bool indented) {
  // Traced in the indented layout: the document writer is at level 2 inside an array, so its
  // next() indents the element by 4 spaces. This writer starts at 2 and opens to 3, which puts
  // members at 6 spaces and the closing brace back at 4.
  JsonWriter w(out, indented, kElementLevel);
  w.open('{');
  write_members(w, record);
  w.close('}');
}

// The record writers of one layout.
struct RecordWriters {
  void (*rule)(std::string&, const RuleDefinition&);
  void (*window)(std::string&, const WindowDefinition&);
  void (*capacity)(std::string&, const CapacityDefinition&);
  void (*entry)(std::string&, const EntryDefinition&);
};

constexpr RecordWriters kCompactWriters{write_rule_definition_compact,
                                        write_window_definition_compact,
                                        write_capacity_definition_compact,
                                        write_entry_definition_compact};
constexpr RecordWriters kIndentedWriters{write_rule_definition_indented,
                                         write_window_definition_indented,
                                         write_capacity_definition_indented,
                                         write_entry_definition_indented};

template <class Record>
void write_array(JsonWriter& w, std::string_view key, const std::vector<Record>& records,
                 void (*write_record)(std::string&, const Record&)) {
  // The key goes through the outer writer. next() before each record supplies the comma and, when
  // indented, the line break. The record writer then appends at the string's end without touching
  // the outer writer's state.
  w.key(key);
  w.open('[');
  for (const Record& record : records) {
    w.next();
    write_record(w.out(), record);
  }
  w.close(']');
}

}  // namespace

void write_rule_definition_compact(std::string& out, const RuleDefinition& rule) {
  write_element(out, rule, false);
}
void write_rule_definition_indented(std::string& out, const RuleDefinition& rule) {
  write_element(out, rule, true);
}
void write_window_definition_compact(std::string& out, const WindowDefinition& window) {
  write_element(out, window, false);
}
void write_window_definition_indented(std::string& out, const WindowDefinition& window) {
  write_element(out, window, true);
}
void write_capacity_definition_compact(std::string& out, const CapacityDefinition& window) {
  write_element(out, window, false);
}
void write_capacity_definition_indented(std::string& out, const CapacityDefinition& window) {
  write_element(out, window, true);
}
void write_entry_definition_compact(std::string& out, const EntryDefinition& entry) {
  write_element(out, entry, false);
}
void write_entry_definition_indented(std::string& out, const EntryDefinition& entry) {
  write_element(out, entry, true);
}

std::string write_definition_json(const Definition& definition, bool indented) {
  const RecordWriters& writers = indented ? kIndentedWriters : kCompactWriters;
  std::string out;
  out.reserve(128);
  JsonWriter w(out, indented, 0);
  // Members follow the declared order that the reader's array form and identify_definition_key
  // use, defaultCapacity first and entries last.
  w.open('{');
  w.key("defaultCapacity");
  w.integer(definition.defaultCapacity);
  write_array(w, "openRules", definition.openRules, writers.rule);
  write_array(w, "breakRules", definition.breakRules, writers.rule);
  write_array(w, "openWindows", definition.openWindows, writers.window);
  write_array(w, "closedWindows", definition.closedWindows, writers.window);
  write_array(w, "capacityWindows", definition.capacityWindows, writers.capacity);
  write_array(w, "entries", definition.entries, writers.entry);
  // Closing at level 0 ends the text with the brace, with no line feed after it.
  w.close('}');
  return out;
}

}  // namespace plenvora
