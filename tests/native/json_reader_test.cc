/*
 * Tests read_definition_json, which turns JSON text into a Definition made of a default capacity
 * and six lists of rules, windows and entries, given either as an object keyed by member names or
 * as a seven-element array in member order; nested records take either form too. Each test
 * compares either the parsed Definition or the exact error text, which names the problem and ends
 * with a line and column. The helpers below reduce a parse to one comparable string or to a
 * Definition. The cases cover unknown and duplicate members, integer ranges, time and date
 * strings, strict JSON syntax, early end of text, positions, very deep nesting, huge numbers and
 * long lists.
 */
#include "definition/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace plenvora {
namespace {

// Every list member except defaultCapacity, all empty, with no braces and no trailing comma, so
// callers wrap it and add defaultCapacity; the duplicate test puts a second "entries" after it.
constexpr const char* kEmptyLists =
    R"("openRules":[],"breakRules":[],"openWindows":[],"closedWindows":[],"capacityWindows":[],)"
    R"("entries":[])";

// Success collapses to "ok" and failure to the error message, so one string comparison checks
// either outcome.
std::string outcome(std::string_view text) {
  Result<Definition> result = read_definition_json(text);
  return result.ok() ? "ok" : result.error().message;
}

// A failed read records the text and message but still returns a default Definition, so the caller
// carries on and its own ASSERTs stop the test.
Definition read_ok(std::string_view text) {
  Result<Definition> result = read_definition_json(text);
  EXPECT_TRUE(result.ok()) << text << ": " << (result.ok() ? "" : result.error().message);
  return result.ok() ? result.value() : Definition{};
}

// The result of from_civil is dereferenced unchecked, so callers pass only valid calendar dates.
Instant instant(int year, int month, int day, TimeOfDay time) {
  return {*Date::from_civil(year, month, day), time};
}

// One input text with the exact outcome() string it must give, "ok" or an error message.
struct Case {
  std::string text;
  std::string message;
};

// Each mismatch is reported with its input text, and later cases still run.
void expect_messages(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) EXPECT_EQ(outcome(c->text), c->message) << c->text;
}

// Records mix object form in any member order with array form, where rules read day, start, end
// and entries read id, kind, start, end, capacity; the repeated "unknown" member is skipped
// without a duplicate error.
TEST(JsonReader, ReadsEveryMemberInAnyOrderSkippingUnknownOnes) {
  const Definition definition = read_ok(R"( {
    "entries": [{"capacity": -5, "end": "2024-01-02T00:00:00", "start": "2024-01-01T00:00:00",
                 "kind": 3, "id": " a\"\u00e9\ud83d\ude00"},
                ["a", 0, "2024-01-01T00:00:00", "2024-01-01T00:00:00", 2]],
    "unknown": {"nested": [1, -2.5e3, "x", true, false, null, {}, [[]]]},
    "openRules": [{"end": "17:00", "start": " 9:5 ", "day": 255}, [1, "09:00:00", "23:59:60.5"]],
    "breakRules": [],
    "unknown": 1,
    "capacityWindows": [["+12345-01-01T00:00:00", "-0001-12-31T23:59:59.999999999", 2147483647]],
    "openWindows": [{"start": "2024-06-30T23:59:60", "end": "2024-07-01T00:00:00.000250"}],
    "closedWindows": [],
    "defaultCapacity": -2147483648
  } )");
  // The lowest 32-bit value is accepted.
  EXPECT_EQ(definition.defaultCapacity, -2147483648);
  ASSERT_EQ(definition.openRules.size(), 2u);
  // " 9:5 " reads as 9:05, so surrounding spaces and one-digit fields pass; day 255 is the top of
  // the u8 range.
  EXPECT_EQ(definition.openRules[0],
            (RuleDefinition{255, TimeOfDay::from_hms(9, 5, 0), TimeOfDay::from_hms(17, 0, 0)}));
  // A leap second is kept as second 59 plus more than a second of nanoseconds: "23:59:60.5" gives
  // 59 s and 1'500'000'000 ns.
  EXPECT_EQ(definition.openRules[1],
            (RuleDefinition{1, TimeOfDay::from_hms(9, 0, 0),
                            TimeOfDay::from_hms(23, 59, 59, 1'500'000'000)}));
  EXPECT_TRUE(definition.breakRules.empty());
  ASSERT_EQ(definition.openWindows.size(), 1u);
  // "23:59:60" becomes 59 s with 1'000'000'000 ns, and ".000250" becomes 250'000 ns.
  EXPECT_EQ(definition.openWindows[0],
            (WindowDefinition{instant(2024, 6, 30, TimeOfDay::from_hms(23, 59, 59, 1'000'000'000)),
                              instant(2024, 7, 1, TimeOfDay::from_hms(0, 0, 0, 250'000))}));
  EXPECT_TRUE(definition.closedWindows.empty());
  ASSERT_EQ(definition.capacityWindows.size(), 1u);
  // Years beyond four digits need a "+" sign, and negative years are read; a start later than its
  // end is still accepted here.
  EXPECT_EQ(definition.capacityWindows[0],
            (CapacityDefinition{instant(12345, 1, 1, TimeOfDay::from_hms(0, 0, 0)),
                                instant(-1, 12, 31, TimeOfDay::from_hms(23, 59, 59, 999'999'999)),
                                2147483647}));
  ASSERT_EQ(definition.entries.size(), 2u);
  EXPECT_EQ(definition.entries[0],
            (EntryDefinition{" a\"\xC3\xA9\xF0\x9F\x98\x80", 3,
                             instant(2024, 1, 1, TimeOfDay::from_hms(0, 0, 0)),
                             instant(2024, 1, 2, TimeOfDay::from_hms(0, 0, 0)), -5}));
  EXPECT_EQ(definition.entries[1].id, "a");
  EXPECT_EQ(definition.entries[1].capacity, 2);
}

// In array form the seven values are defaultCapacity, openRules, breakRules, openWindows,
// closedWindows, capacityWindows and entries; capacity 1 with empty lists compares equal to
// Definition{}.
TEST(JsonReader, ArrayFormAndEscapedKeys) {
  const Definition from_array = read_ok("[1,[],[],[],[],[],[]]");
  EXPECT_EQ(from_array, Definition{});
  const Definition escaped =
      read_ok(R"({"defaultCapacity":0,"openRules":[],"breakRules":[],"openWindows":[],)"
              R"("closedWindows":[],"capacityWindows":[],"entr\u0069es":[["",0,)"
              R"("2024-01-01T00:00:00","2024-01-01T00:00:00",0]]})");
  EXPECT_EQ(escaped.defaultCapacity, 0);
  ASSERT_EQ(escaped.entries.size(), 1u);
  EXPECT_EQ(escaped.entries[0].id, "");
}

// A known key maps to its position in array order and any other key to 7; matching is exact, with
// no case folding or trimming.
TEST(JsonReader, KeysMapToMemberIndices) {
  const struct {
    const char* key;
    std::size_t index;
  } kCases[] = {{"defaultCapacity", 0}, {"openRules", 1},
                {"breakRules", 2},      {"openWindows", 3},
                {"closedWindows", 4},   {"capacityWindows", 5},
                {"entries", 6},         {"Entries", 7},
                {"entries ", 7},        {"", 7}};
  for (const auto& c : kCases) EXPECT_EQ(identify_definition_key(c.key), c.index) << c.key;
}

// Text holding only whitespace, a lone no-break space included, counts as empty, but neither a
// no-break space nor a byte-order mark is skipped before a value.
TEST(JsonReader, EmptyTexts) {
  const Case kCases[] = {
      {"", "JSON cannot be empty."},
      {" \t\n\r ", "JSON cannot be empty."},
      {"\xC2\xA0", "JSON cannot be empty."},
      {std::string("\xC2\xA0") + "[1,[],[],[],[],[],[]]", "expected value at line 1 column 1"},
      {std::string("\xEF\xBB\xBF") + "[1,[],[],[],[],[],[]]", "expected value at line 1 column 1"},
  };
  expect_messages(std::begin(kCases), std::end(kCases));
}

// A missing field is reported at the closing brace, and the first one in member order is named:
// the second case lacks three members but names breakRules. Only known members may repeat into a
// duplicate error. Array form needs exactly seven values, and anything after the root value is
// trailing characters.
TEST(JsonReader, RecordErrors) {
  const Case kCases[] = {
      {R"({"defaultCapacity": 1})", "missing field `openRules` at line 1 column 22"},
      {R"({"defaultCapacity":1,"openRules":[],"openWindows":[],"closedWindows":[]})",
       "missing field `breakRules` at line 1 column 72"},
      {R"({"openRules":[{"start":"09:00"}]})", "missing field `day` at line 1 column 31"},
      {std::string(R"({"defaultCapacity":1,)") + kEmptyLists + R"(,"entries" :[]})",
       "duplicate field `entries` at line 1 column 132"},
      {R"({"openRules": 5})", "invalid type: integer `5`, expected a sequence at line 1 column 15"},
      {R"({"openRules": {}})", "invalid type: map, expected a sequence at line 1 column 14"},
      {R"({"openRules": [5]})",
       "invalid type: integer `5`, expected struct RuleDefinition at line 1 column 16"},
      {R"("x")", "invalid type: string \"x\", expected struct Definition at line 1 column 3"},
      {"[1]", "invalid length 1, expected struct Definition with 7 elements at line 1 column 3"},
      {"[]", "invalid length 0, expected struct Definition with 7 elements at line 1 column 2"},
      {R"({"openRules":[[1,"09:00"]]})",
       "invalid length 2, expected struct RuleDefinition with 3 elements at line 1 column 25"},
      {R"({"openWindows":[["2024-01-01T00:00:00"]]})",
       "invalid length 1, expected struct WindowDefinition with 2 elements at line 1 column 39"},
      {R"({"capacityWindows":[[]]})",
       "invalid length 0, expected struct CapacityDefinition with 3 elements at line 1 column 22"},
      {R"({"entries":[["a"]]})",
       "invalid length 1, expected struct EntryDefinition with 5 elements at line 1 column 17"},
      {"[1,[],[],[],[],[],[],[]]", "trailing characters at line 1 column 22"},
      {"[1,[],[],[],[],[],[] ,]", "trailing comma at line 1 column 23"},
      {"[1,[],[],[],[],[],[],", "trailing characters at line 1 column 21"},
      {"[1,[],[],[],[],[],[]", "EOF while parsing a list at line 1 column 20"},
      {"[1,[],[],[],[],[],[]] x", "trailing characters at line 1 column 23"},
      {"[1,[],[],[],[],[],[]]\xC2\xA0", "trailing characters at line 1 column 22"},
  };
  expect_messages(std::begin(kCases), std::end(kCases));
}

// Integers are range-checked against the field type and are named in Rust-like terms (i32, u8); a
// fraction or exponent makes a value floating point, and "-0" is read as -0.0. An error about a
// scalar points at its last byte, one about a sequence at its opening bracket. Time and date
// strings are parsed strictly: "T" is required between date and time, no zone suffix or missing
// seconds is allowed, and day 30 of February is out of range.
TEST(JsonReader, ValueErrors) {
  const Case kCases[] = {
      {R"({"defaultCapacity": null})", "invalid type: null, expected i32 at line 1 column 24"},
      {R"({"defaultCapacity": true})",
       "invalid type: boolean `true`, expected i32 at line 1 column 24"},
      {R"({"defaultCapacity": [1]})", "invalid type: sequence, expected i32 at line 1 column 20"},
      {R"({"defaultCapacity": "1"})",
       "invalid type: string \"1\", expected i32 at line 1 column 23"},
      {R"({"defaultCapacity": 2147483648})",
       "invalid value: integer `2147483648`, expected i32 at line 1 column 30"},
      {R"({"defaultCapacity": -2147483649})",
       "invalid value: integer `-2147483649`, expected i32 at line 1 column 31"},
      {R"({"defaultCapacity": 18446744073709551615})",
       "invalid value: integer `18446744073709551615`, expected i32 at line 1 column 40"},
      {R"({"defaultCapacity": -9223372036854775808})",
       "invalid value: integer `-9223372036854775808`, expected i32 at line 1 column 40"},
      {R"({"openRules":[[256,"09:00","10:00"]]})",
       "invalid value: integer `256`, expected u8 at line 1 column 18"},
      {R"({"openRules":[[-1,"09:00","10:00"]]})",
       "invalid value: integer `-1`, expected u8 at line 1 column 17"},
      {R"({"openRules":[[1.0,"09:00","10:00"]]})",
       "invalid type: floating point `1.0`, expected u8 at line 1 column 18"},
      {R"({"openRules":[[-0,"09:00","10:00"]]})",
       "invalid type: floating point `-0.0`, expected u8 at line 1 column 17"},
      {R"({"openRules":[["1","09:00","10:00"]]})",
       "invalid type: string \"1\", expected u8 at line 1 column 18"},
      {R"({"entries":[[1]]})", "invalid type: integer `1`, expected a string at line 1 column 14"},
      {R"({"entries":[["a",256]]})",
       "invalid value: integer `256`, expected u8 at line 1 column 20"},
      {R"({"openRules":[[1,9,"10:00"]]})",
       "invalid type: integer `9`, expected a formatted time string at line 1 column 18"},
      {R"({"openWindows":[[false]]})",
       "invalid type: boolean `false`, expected a formatted date and time string at line 1 "
       "column 22"},
      {R"({"openRules":[[1,"9","10:00"]]})", "premature end of input at line 1 column 20"},
      {R"({"openRules":[[1,"24:00","10:00"]]})", "input is out of range at line 1 column 24"},
      {R"({"openRules":[[1,"09:00:61","10:00"]]})", "trailing input at line 1 column 27"},
      {R"({"openWindows":[["2024-01-01 09:00:00"]]})",
       "input contains invalid characters at line 1 column 38"},
      {R"({"openWindows":[["2024-01-01T09:00:00Z"]]})", "trailing input at line 1 column 39"},
      {R"({"openWindows":[["2024-01-01T09:00"]]})", "premature end of input at line 1 column 35"},
      {R"({"openWindows":[["2024-02-30T00:00:00"]]})", "input is out of range at line 1 column 38"},
      // The text is read with its escapes resolved.
      {R"({"openRules":[[1,"09\u003a00","1\u0030:00"]]})",
       "missing field `defaultCapacity` at line 1 column 45"},
  };
  expect_messages(std::begin(kCases), std::end(kCases));
}

// Found values are named as the error texts show them; the position follows the value.
TEST(JsonReader, FoundValueNames) {
  const struct {
    const char* value;
    const char* found;
  } kCases[] = {
      {"2.0", "floating point `2.0`"},
      {"-0.0", "floating point `-0.0`"},
      {"0.5", "floating point `0.5`"},
      {"1e-5", "floating point `0.00001`"},
      {"1E15", "floating point `1000000000000000.0`"},
      {"123.456e2", "floating point `12345.6`"},
      {"1e16", "floating point `1e+16`"},
      {"1.5e-7", "floating point `1.5e-7`"},
      {"1e-400", "floating point `0.0`"},
      {"-1e-400", "floating point `-0.0`"},
      {"0.1", "floating point `0.1`"},
      {"18446744073709551616", "floating point `1.8446744073709552e+19`"},
      {"-9223372036854775809", "floating point `-9.223372036854776e+18`"},
      {"1.7976931348623157e308", "floating point `1.7976931348623157e+308`"},
      {"5e-324", "floating point `5e-324`"},
      {R"("a\"\\\/\b\f\t\r\n\u0000\u0001\u007f")",
       R"(string "a\"\\/\u{8}\u{c}\t\r\n\0\u{1}\u{7f}")"},
      {R"("'\u00e9\u00a0\u00ad\u0301\u2028\u0378 \ud83d\ude00")",
       "string \"'\xC3\xA9\\u{a0}\\u{ad}\\u{301}\\u{2028}\\u{378} \xF0\x9F\x98\x80\""},
  };
  for (const auto& c : kCases) {
    const std::string prefix = R"({"defaultCapacity":)";
    const std::string text = prefix + c.value + "}";
    EXPECT_EQ(outcome(text), std::string("invalid type: ") + c.found +
                                 ", expected i32 at line 1 column " +
                                 std::to_string(text.size() - 1))
        << c.value;
  }
}

TEST(JsonReader, SyntaxErrors) {
  const Case kCases[] = {
      {R"({"defaultCapacity":1 "openRules")", "expected `,` or `}` at line 1 column 22"},
      {R"({"defaultCapacity" 1})", "expected `:` at line 1 column 20"},
      {R"({"defaultCapacity":1,})", "trailing comma at line 1 column 22"},
      {R"({"openRules":[[1,"09:00","10:00"],]})", "trailing comma at line 1 column 35"},
      {R"({"openRules":[[1,"09:00","10:00"] 5]})", "expected `,` or `]` at line 1 column 35"},
      {R"({"openRules":[,]})", "expected value at line 1 column 15"},
      {R"({5:1})", "key must be a string at line 1 column 2"},
      {R"({"defaultCapacity":1,5:1})", "key must be a string at line 1 column 22"},
      {R"({"x":[1,]})", "expected value at line 1 column 9"},
      {R"({"x":{"a":1,}})", "key must be a string at line 1 column 13"},
      {R"({"x":{"a" 1}})", "expected `:` at line 1 column 11"},
      {R"({"x":[1 2]})", "expected `,` or `]` at line 1 column 9"},
      {R"({"x":{"a":1 "b":2}})", "expected `,` or `}` at line 1 column 13"},
      {R"({"x":tru})", "expected ident at line 1 column 9"},
      {R"({"x":nulL})", "expected ident at line 1 column 9"},
      {R"({"x":+1})", "expected value at line 1 column 6"},
      {R"({"x":.5})", "expected value at line 1 column 6"},
      {R"({"x":01})", "invalid number at line 1 column 7"},
      {R"({"x":1.})", "invalid number at line 1 column 8"},
      {R"({"x":-})", "invalid number at line 1 column 7"},
      {R"({"x":1e})", "invalid number at line 1 column 8"},
      {R"({"x":1e+})", "invalid number at line 1 column 9"},
      {R"({"x":1e400})", "missing field `defaultCapacity` at line 1 column 11"},
      {R"({"defaultCapacity":1e400})", "number out of range at line 1 column 24"},
      {R"({"defaultCapacity":-1e400})", "number out of range at line 1 column 25"},
      {R"({"x":"\x"})", "invalid escape at line 1 column 8"},
      {R"({"x":"\u12G4"})", "invalid escape at line 1 column 11"},
      {"{\"x\":\"a\tb\"}",
       "control character (\\u0000-\\u001F) found while parsing a string at "
       "line 1 column 8"},
      {R"({"entries":[["\uDC00"]]})", "lone leading surrogate in hex escape at line 1 column 20"},
      {R"({"entries":[["\uD800"]]})", "unexpected end of hex escape at line 1 column 21"},
      {R"({"entries":[["\uD800\n"]]})", "unexpected end of hex escape at line 1 column 22"},
      {R"({"entries":[["\uD800\u0041"]]})",
       "lone leading surrogate in hex escape at line 1 column 26"},
      {R"({"entries":[["\uD800)", "EOF while parsing a string at line 1 column 20"},
      // Skipped strings are read for syntax only: surrogate escapes need not pair there.
      {R"({"x":"\uDC00\uD800"})", "missing field `defaultCapacity` at line 1 column 20"},
  };
  expect_messages(std::begin(kCases), std::end(kCases));
}

// Early end of text reports the construct being read at the text's last byte: "{" gives column 1,
// and a number cut short counts as a value, not as an invalid number.
TEST(JsonReader, EndOfTextErrors) {
  const Case kCases[] = {
      {"{", "EOF while parsing an object at line 1 column 1"},
      {R"({"x")", "EOF while parsing an object at line 1 column 4"},
      {R"({"x":)", "EOF while parsing a value at line 1 column 5"},
      {R"({"x":1)", "EOF while parsing an object at line 1 column 6"},
      {R"({"x":1,)", "EOF while parsing a value at line 1 column 7"},
      {R"({"x":[)", "EOF while parsing a list at line 1 column 6"},
      {R"({"x":[1,)", "EOF while parsing a value at line 1 column 8"},
      {R"({"x":{)", "EOF while parsing an object at line 1 column 6"},
      {R"({"x":"abc)", "EOF while parsing a string at line 1 column 9"},
      {R"({"x":"abc\)", "EOF while parsing a string at line 1 column 10"},
      {R"({"x":"\u00)", "EOF while parsing a string at line 1 column 10"},
      {R"({"x":nul)", "EOF while parsing a value at line 1 column 8"},
      {R"({"x":-)", "EOF while parsing a value at line 1 column 6"},
      {R"({"x":1.)", "EOF while parsing a value at line 1 column 7"},
      {R"({"x":1e-)", "EOF while parsing a value at line 1 column 8"},
      {R"({"openRules":)", "EOF while parsing a value at line 1 column 13"},
      {R"({"openRules":[)", "EOF while parsing a list at line 1 column 14"},
      {R"({"openRules":[{"day":1,)", "EOF while parsing a value at line 1 column 23"},
      {R"({"defaultCapacity":)", "EOF while parsing a value at line 1 column 19"},
  };
  expect_messages(std::begin(kCases), std::end(kCases));
}

// Lines count line feeds; columns count bytes after the last one, so a text that ends in a line
// feed puts the position at column 0 of the next line.
TEST(JsonReader, PositionsAreLinesAndByteColumns) {
  // A carriage return is one byte on the line it ends, and tab or é count as one and two bytes, so
  // "é": places the colon at column 6.
  const Case kCases[] = {
      {"{\n\"openRules\": 5\n}",
       "invalid type: integer `5`, expected a sequence at line 2 column 14"},
      {"{\r\n\t\"openRules\": 5}",
       "invalid type: integer `5`, expected a sequence at line 2 column 15"},
      {"{\"x\":\n", "EOF while parsing a value at line 2 column 0"},
      {"{\"\xC3\xA9\":", "EOF while parsing a value at line 1 column 6"},
      {"{\n\n\"\xC3\xA9\": [1,]}", "expected value at line 3 column 10"},
  };
  expect_messages(std::begin(kCases), std::end(kCases));
}

// One million levels of nested arrays or objects inside a skipped member must still read to "ok",
// and an unclosed run must report end of text at its last byte.
TEST(JsonReader, SkipsDeepNestingWithoutRecursion) {
  constexpr std::size_t kDepth = 1'000'000;
  const std::string tail = std::string(R"(,"defaultCapacity":1,)") + kEmptyLists + "}";
  const std::string arrays = std::string(kDepth, '[') + std::string(kDepth, ']');
  EXPECT_EQ(outcome(R"({"x":)" + arrays + tail), "ok");
  std::string objects;
  for (std::size_t i = 0; i < kDepth; ++i) objects += R"({"a":)";
  objects += "1" + std::string(kDepth, '}');
  EXPECT_EQ(outcome(R"({"x":)" + objects + tail), "ok");
  const std::string unclosed = R"({"x":)" + std::string(kDepth, '[');
  EXPECT_EQ(outcome(unclosed),
            "EOF while parsing a list at line 1 column " + std::to_string(unclosed.size()));
}

// A million nines exceed even the float range, so the error is "number out of range", while an
// exponent of minus a million nines rounds to 0.0 and "0." followed by the nines rounds to 1.0.
// The same digits in a skipped member only reach the missing-field check.
TEST(JsonReader, HugeNumbers) {
  const std::string digits(1'000'000, '9');
  const std::string prefix = R"({"defaultCapacity":)";
  const Case kCases[] = {
      {prefix + digits + "}", "number out of range at line 1 column 1000019"},
      {prefix + "1e-" + digits + "}",
       "invalid type: floating point `0.0`, expected i32 at line 1 column 1000022"},
      {prefix + "0." + digits + "}",
       "invalid type: floating point `1.0`, expected i32 at line 1 column 1000021"},
      {R"({"x":)" + digits + "}", "missing field `defaultCapacity` at line 1 column 1000006"},
  };
  expect_messages(std::begin(kCases), std::end(kCases));
}

// Days cycle 0 to 6, so the last of 100'000 rules has day 99'999 % 7 = 4.
TEST(JsonReader, ReadsLongLists) {
  std::string text = R"({"defaultCapacity":1,"openRules":[)";
  constexpr int kRules = 100'000;
  for (int i = 0; i < kRules; ++i) {
    text += i ? ",[" : "[";
    text += std::to_string(i % 7) + R"(,"09:00","17:00"])";
  }
  text += R"(],"breakRules":[],"openWindows":[],"closedWindows":[],"capacityWindows":[],)"
          R"("entries":[]})";
  const Definition definition = read_ok(text);
  ASSERT_EQ(definition.openRules.size(), static_cast<std::size_t>(kRules));
  EXPECT_EQ(definition.openRules.back().day, (kRules - 1) % 7);
}

// Entries that share an id are all read; only building a calendar merges them.
TEST(JsonReader, KeepsEntriesWithTheSameId) {
  // Both entries with id "a" survive in text order, told apart here by kinds 0 and 2.
  const Definition definition =
      read_ok(R"([1,[],[],[],[],[],[["a",0,"2024-01-01T00:00:00","2024-01-01T00:00:00",1],)"
              R"(["a",2,"2024-01-01T00:00:00","2024-01-01T00:00:00",3]]])");
  ASSERT_EQ(definition.entries.size(), 2u);
  EXPECT_EQ(definition.entries[0].kind, 0);
  EXPECT_EQ(definition.entries[1].kind, 2);
}

}  // namespace
}  // namespace plenvora
