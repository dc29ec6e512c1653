/*
 * Checks that the definition JSON writer and reader undo each other. A seeded generator builds
 * random definitions across every field's range. Each one is written in compact and in indented
 * layout, read back, compared for equality and written again, and the second text must match the
 * first exactly. A second test reads a lenient array-form text with loose times and padded dates,
 * and checks that the writer gives back the full object form.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "definition/json_reader.h"
#include "definition/json_writer.h"

namespace plenvora {
namespace {

// Random definitions over the whole range of every field: any day and kind, full-range
// capacities, years across the date range, fractions of every written precision, leap seconds,
// and ids with quotes, backslashes, control and non-ASCII characters.
class DefinitionGenerator {
 public:
  // A fixed seed gives the same sequence of definitions on every run, so a failing case can be
  // repeated.
  explicit DefinitionGenerator(std::uint64_t seed) : rng_(seed) {}

  Definition definition() {
    Definition out;
    out.defaultCapacity = capacity();
    // below(4) returns 0 to 3, so each list gets between zero and n-1 elements, and empty lists
    // are covered too.
    for (int i = below(4); i > 0; --i) out.openRules.push_back(rule());
    for (int i = below(3); i > 0; --i) out.breakRules.push_back(rule());
    for (int i = below(3); i > 0; --i) out.openWindows.push_back({instant(), instant()});
    for (int i = below(3); i > 0; --i) out.closedWindows.push_back({instant(), instant()});
    for (int i = below(3); i > 0; --i) {
      out.capacityWindows.push_back({instant(), instant(), capacity()});
    }
    for (int i = below(4); i > 0; --i) {
      out.entries.push_back({id(), small(), instant(), instant(), capacity()});
    }
    return out;
  }

 private:
  std::int64_t between(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(rng_);
  }
  // between is inclusive at both ends, so below(n) yields 0 to n-1; for example, below(2) is a
  // coin flip.
  int below(int n) { return static_cast<int>(between(0, n - 1)); }
  std::uint8_t small() { return static_cast<std::uint8_t>(between(0, 255)); }
  std::int32_t capacity() {
    using Limits = std::numeric_limits<std::int32_t>;
    // Half the capacities fall in -2..5, near zero and the sign change. The other half span the
    // whole int32 range, including its minimum and maximum.
    return static_cast<std::int32_t>(below(2) ? between(-2, 5)
                                              : between(Limits::min(), Limits::max()));
  }

  TimeOfDay time() {
    const std::uint32_t seconds = static_cast<std::uint32_t>(between(0, 86399));
    // Step 0 gives no fraction. The other steps truncate a random nanosecond count to a multiple
    // of the step; for example, 123456789 / 1000000 * 1000000 = 123000000, which needs only three
    // fraction digits.
    constexpr std::uint32_t kSteps[] = {0, 1'000'000, 1'000, 1};
    const std::uint32_t step = kSteps[below(4)];
    std::uint32_t nanos =
        step == 0 ? 0 : static_cast<std::uint32_t>(between(0, 999'999'999) / step * step);
    // Only a second ending in :59 may carry an extra second. Nanos at or above kNanosPerSecond
    // mark it, so seconds 86399 with the extra second is 23:59:60.
    if (seconds % 60 == 59 && below(2)) nanos += kNanosPerSecond;  // a leap second
    return {seconds, nanos};
  }

  RuleDefinition rule() { return {small(), time(), time()}; }

  Instant instant() {
    // Half the days are uniform over the whole Date range. The rest fall between years -1 and
    // 10000, where signed and five-digit years must be written.
    const std::int64_t days =
        below(2) ? between(Date::kMinDays, Date::kMaxDays)
                 : between(days_from_civil(-1, 1, 1), days_from_civil(10000, 12, 31));
    TimeOfDay at = time();
    // One instant in eight is forced into the leap second at the end of a day, with up to 8 extra
    // nanoseconds, so fractions on second 60 are covered.
    if (below(8) == 0) at = {86399, kNanosPerSecond + static_cast<std::uint32_t>(below(9))};
    return {Date{static_cast<std::int32_t>(days)}, at};
  }

  std::string id() {
    std::string out;
    for (int i = below(8); i > 0; --i) {
      constexpr char32_t kSpecial[] = {'"',  '\\', '/',  0,    0x1F, '\b',   '\f',   '\n',
                                       '\r', '\t', 0x7F, 0xA0, 0xE9, 0x2028, 0xFEFF, 0x1F600};
      // Two characters in three are printable ASCII and the rest come from the table. Then one in
      // six of all characters is replaced by any code point above 0x7F.
      char32_t c = below(3) ? static_cast<char32_t>(between(0x20, 0x7E))
                            : kSpecial[below(std::size(kSpecial))];
      if (below(6) == 0) c = static_cast<char32_t>(between(0x80, 0x10FFFF));
      // Surrogate code points cannot be encoded in UTF-8, so they become U+FFFD and every id stays
      // valid UTF-8.
      if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
      append_utf8(out, c);
    }
    return out;
  }

  static void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      return;
    }
    // The number of continuation bytes is 1 below 0x800, 2 below 0x10000 and 3 above that. For
    // example, U+00E9 has one: the lead is 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | (0xE9 & 0x3F) =
    // 0xA9.
    const int extra = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr unsigned char kLead[] = {0xC0, 0xE0, 0xF0};
    out.push_back(static_cast<char>(kLead[extra - 1] | (c >> (6 * extra))));
    for (int i = extra - 1; i >= 0; --i) {
      out.push_back(static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F)));
    }
  }

  std::mt19937_64 rng_;
};

// Reading a written text gives the definition back, and writing that again gives the same text.
TEST(JsonRoundTrip, GeneratedDefinitions) {
  DefinitionGenerator generator(20240601);
  for (int i = 0; i < 2000; ++i) {
    const Definition definition = generator.definition();
    for (const bool indented : {false, true}) {
      const std::string text = write_definition_json(definition, indented);
      Result<Definition> read = read_definition_json(text);
      ASSERT_TRUE(read.ok()) << read.error().message << "\n" << text;
      ASSERT_EQ(read.value(), definition) << text;
      // Writing the read value again must give the same text, which shows each definition has
      // exactly one written form per layout.
      ASSERT_EQ(write_definition_json(read.value(), indented), text);
    }
  }
}

// Lenient forms read back to their written forms.
TEST(JsonRoundTrip, LenientTextsAreWrittenInFull) {
  // The members come as a top-level array in field order. The text has single-digit hours, minutes
  // and month, spaces around and inside the date-time, and a one-digit fraction.
  const Result<Definition> read = read_definition_json(
      R"([1, [[1, "9:5", "17:00"]], [], [[" 2024-1-2 T 3:04:05.1 ", "2024-06-30T23:59:60"]],)"
      R"( [], [], []])");
  ASSERT_TRUE(read.ok()) << read.error().message;
  // The expected text pads the times to "09:05:00", writes the fraction with three digits as
  // ".100", and keeps the leap second as :60.
  EXPECT_EQ(write_definition_json(read.value(), false),
            R"({"defaultCapacity":1,"openRules":[{"day":1,"start":"09:05:00","end":"17:00:00"}],)"
            R"("breakRules":[],"openWindows":[{"start":"2024-01-02T03:04:05.100",)"
            R"("end":"2024-06-30T23:59:60"}],"closedWindows":[],"capacityWindows":[],)"
            R"("entries":[]})");
}

}  // namespace
}  // namespace plenvora
