/*
 * Pins the exact text that write_definition_json produces, compact and indented, for empty,
 * example and every-record definitions. It also checks how write_entry_definition_compact escapes
 * entry ids. Whole strings are compared, so key order, separators and indentation are all fixed by
 * these cases.
 */
#include "definition/json_writer.h"

#include <gtest/gtest.h>

namespace plenvora {
namespace {

// The result of from_civil is dereferenced directly, so only valid civil dates may be passed here.
Instant instant(int year, int month, int day, TimeOfDay time) {
  return at(*Date::from_civil(year, month, day), time);
}

Definition monday_nine_to_five() {
  Definition definition;
  // A single open rule on day 1 from 09:00 to 17:00, shared by the example cases and as the base
  // of every_record.
  definition.openRules = {{1, TimeOfDay::from_hms(9, 0, 0), TimeOfDay::from_hms(17, 0, 0)}};
  return definition;
}

// Every record kind, two elements in one array, and the value forms that need care.
Definition every_record() {
  Definition definition = monday_nine_to_five();
  definition.defaultCapacity = 2;
  // The end comes before the start, an overnight rule, and it is written as given. Its 250 ms
  // fraction is written with three digits, as "06:00:00.250".
  definition.openRules.push_back(
      {6, TimeOfDay::from_hms(22, 0, 0), TimeOfDay::from_hms(6, 0, 0, 250'000'000)});
  definition.openWindows = {{instant(2024, 3, 1, TimeOfDay::from_hms(8, 30, 0)),
                             instant(2024, 3, 1, TimeOfDay::from_hms(8, 30, 0, 125'000'000))}};
  // These years show a plus sign with five digits ("+10000") and a minus sign with four padded
  // digits ("-0001"). The start lies after the end and is written unchanged, and a nanosecond
  // fraction is written with nine digits.
  definition.closedWindows = {{instant(10000, 1, 1, TimeOfDay::from_hms(0, 0, 0)),
                               instant(-1, 12, 31, TimeOfDay::from_hms(23, 59, 59, 999'999'999))}};
  definition.capacityWindows = {{instant(2024, 1, 1, TimeOfDay::from_hms(0, 0, 0)),
                                 instant(2024, 1, 2, TimeOfDay::from_hms(0, 0, 0)), -3}};
  // A nanosecond count of one full second is written as second 60, as in "23:59:60".
  const TimeOfDay leap_second = TimeOfDay::from_hms(23, 59, 59, 1'000'000'000);
  definition.entries = {{"a\"b", 255, instant(2016, 12, 31, leap_second),
                         instant(2017, 1, 1, TimeOfDay::from_hms(0, 0, 0)), -2147483647 - 1}};
  return definition;
}

TEST(JsonWriter, Layouts) {
  Definition empty;
  // A zero default capacity is still written out as 0, and empty lists are written as [] in both
  // layouts.
  empty.defaultCapacity = 0;
  Definition negative;
  negative.defaultCapacity = -5;
  const struct {
    const char* name;
    Definition definition;
    bool indented;
    std::string text;
  } kCases[] = {
      {"example compact", monday_nine_to_five(), false,
       R"({"defaultCapacity":1,"openRules":[{"day":1,"start":"09:00:00","end":"17:00:00"}],)"
       R"("breakRules":[],"openWindows":[],"closedWindows":[],"capacityWindows":[],"entries":[]})"},
      {"example indented", monday_nine_to_five(), true,
       R"({
  "defaultCapacity": 1,
  "openRules": [
    {
      "day": 1,
      "start": "09:00:00",
      "end": "17:00:00"
    }
  ],
  "breakRules": [],
  "openWindows": [],
  "closedWindows": [],
  "capacityWindows": [],
  "entries": []
})"},
      {"empty compact", empty, false,
       R"({"defaultCapacity":0,"openRules":[],"breakRules":[],"openWindows":[],)"
       R"("closedWindows":[],"capacityWindows":[],"entries":[]})"},
      {"empty indented", empty, true,
       R"({
  "defaultCapacity": 0,
  "openRules": [],
  "breakRules": [],
  "openWindows": [],
  "closedWindows": [],
  "capacityWindows": [],
  "entries": []
})"},
      {"negative default", negative, false,
       R"({"defaultCapacity":-5,"openRules":[],"breakRules":[],"openWindows":[],)"
       R"("closedWindows":[],"capacityWindows":[],"entries":[]})"},
      {"every record compact", every_record(), false,
       R"({"defaultCapacity":2,"openRules":[{"day":1,"start":"09:00:00","end":"17:00:00"},)"
       R"({"day":6,"start":"22:00:00","end":"06:00:00.250"}],"breakRules":[],)"
       R"("openWindows":[{"start":"2024-03-01T08:30:00","end":"2024-03-01T08:30:00.125"}],)"
       R"("closedWindows":[{"start":"+10000-01-01T00:00:00",)"
       R"("end":"-0001-12-31T23:59:59.999999999"}],)"
       R"("capacityWindows":[{"start":"2024-01-01T00:00:00","end":"2024-01-02T00:00:00",)"
       R"("capacity":-3}],)"
       R"("entries":[{"id":"a\"b","kind":255,"start":"2016-12-31T23:59:60",)"
       R"("end":"2017-01-01T00:00:00","capacity":-2147483648}]})"},
      {"every record indented", every_record(), true,
       R"({
  "defaultCapacity": 2,
  "openRules": [
    {
      "day": 1,
      "start": "09:00:00",
      "end": "17:00:00"
    },
    {
      "day": 6,
      "start": "22:00:00",
      "end": "06:00:00.250"
    }
  ],
  "breakRules": [],
  "openWindows": [
    {
      "start": "2024-03-01T08:30:00",
      "end": "2024-03-01T08:30:00.125"
    }
  ],
  "closedWindows": [
    {
      "start": "+10000-01-01T00:00:00",
      "end": "-0001-12-31T23:59:59.999999999"
    }
  ],
  "capacityWindows": [
    {
      "start": "2024-01-01T00:00:00",
      "end": "2024-01-02T00:00:00",
      "capacity": -3
    }
  ],
  "entries": [
    {
      "id": "a\"b",
      "kind": 255,
      "start": "2016-12-31T23:59:60",
      "end": "2017-01-01T00:00:00",
      "capacity": -2147483648
    }
  ]
})"},
  };
  // The name is streamed into the failure message so a mismatch shows which layout case broke.
  for (const auto& c : kCases) {
    EXPECT_EQ(write_definition_json(c.definition, c.indented), c.text) << c.name;
  }
}

TEST(JsonWriter, EscapesIds) {
  const struct {
    std::string id;
    const char* written;
  } kCases[] = {
      {"plain", R"("plain")"},
      {"", R"("")"},
      {"q\"b\\t\tu\x01", R"("q\"b\\t\tu\u0001")"},
      {std::string("\0\x1b\x1f", 3), R"("\u0000\u001b\u001f")"},
      {"\b\n\f\r", R"("\b\n\f\r")"},
      {"caf\u00e9/\x7f \u3000", "\"caf\u00e9/\x7f \u3000\""},
  };
  for (const auto& c : kCases) {
    std::string out;
    // A default Instant is written as 1970-01-01T00:00:00, so the rest of the expected text is
    // fixed around the id.
    write_entry_definition_compact(out, {c.id, 0, {}, {}, 0});
    EXPECT_EQ(out, std::string(R"({"id":)") + c.written +
                       R"(,"kind":0,"start":"1970-01-01T00:00:00","end":"1970-01-01T00:00:00",)"
                       R"("capacity":0})");
  }
}

}  // namespace
}  // namespace plenvora
