#include "definition/datetime_text_reader.h"

#include <cstdint>
#include <limits>

#include "engine/text.h"

namespace plenvora {
namespace {

constexpr std::string_view kInvalidCharacters = "input contains invalid characters";
constexpr std::string_view kPrematureEnd = "premature end of input";
constexpr std::string_view kTrailingInput = "trailing input";
constexpr std::string_view kOutOfRange = "input is out of range";

// What a failed step found; the text reader turns it into the message.
enum class Fault : std::uint8_t { kNone, kInvalid, kTooShort, kTooLong, kOutOfRange };

Error fault_error(Fault fault) {
  switch (fault) {
    case Fault::kInvalid:
      return value_error(std::string(kInvalidCharacters));
    case Fault::kTooShort:
      return value_error(std::string(kPrematureEnd));
    case Fault::kTooLong:
      return value_error(std::string(kTrailingInput));
    default:
      return value_error(std::string(kOutOfRange));
  }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Walks the text field by field. Every step first skips the white space it allows.
class FieldScanner {
 public:
  explicit FieldScanner(std::string_view text) : text_(text) {}

  std::size_t position() const { return pos_; }
  void rewind(std::size_t pos) { pos_ = pos; }

  void skip_white_space() {
    while (pos_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (c < 0x80) {  // most texts are ASCII: no need to decode
        if (!is_unicode_white_space(c)) return;
        ++pos_;
        continue;
      }
      std::size_t next = pos_;
      if (!is_unicode_white_space(decode_utf8(text_, next))) return;
      pos_ = next;
    }
  }

  // White space, then one to max_digits ASCII digits, as a number within [low, high].
  Fault number(int max_digits, std::int64_t low, std::int64_t high, std::int64_t& value) {
    skip_white_space();
    Fault fault = digits(max_digits, value);
    if (fault == Fault::kNone && (value < low || value > high)) fault = Fault::kOutOfRange;
    return fault;
  }

  // White space, then the year: up to four digits, or a sign and any number of digits.
  Fault year(std::int64_t& value) {
    skip_white_space();
    if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) {
      const bool negative = text_[pos_++] == '-';
      const Fault fault = digits(std::numeric_limits<int>::max(), value);
      if (fault != Fault::kNone) return fault;
      if (negative) value = -value;
    } else if (const Fault fault = digits(4, value); fault != Fault::kNone) {
      return fault;
    }
    const bool fits = value >= std::numeric_limits<std::int32_t>::min() &&
                      value <= std::numeric_limits<std::int32_t>::max();
    return fits ? Fault::kNone : Fault::kOutOfRange;
  }

  // White space, then the separator byte.
  Fault separator(char expected) {
    skip_white_space();
    if (pos_ == text_.size()) return Fault::kTooShort;
    if (text_[pos_] != expected) return Fault::kInvalid;
    ++pos_;
    return Fault::kNone;
  }

  // An optional "." and at least one digit, directly at the current byte. Digits after the
  // ninth are read and dropped.
  Fault fraction(std::uint32_t& nanos) {
    nanos = 0;
    if (pos_ == text_.size() || text_[pos_] != '.') return Fault::kNone;
    ++pos_;
    if (pos_ == text_.size()) return Fault::kTooShort;
    if (!is_digit(text_[pos_])) return Fault::kInvalid;
    std::uint32_t scale = 1'000'000'000;
    for (; pos_ < text_.size() && is_digit(text_[pos_]); ++pos_) {
      if (scale > 1) {
        scale /= 10;
        nanos += static_cast<std::uint32_t>(text_[pos_] - '0') * scale;
      }
    }
    return Fault::kNone;
  }

  // White space, then the end of the text.
  Fault end() {
    skip_white_space();
    return pos_ == text_.size() ? Fault::kNone : Fault::kTooLong;
  }

 private:
  // One to max_digits digits at the current byte. A value too large to hold is out of range.
  Fault digits(int max_digits, std::int64_t& value) {
    if (pos_ == text_.size()) return Fault::kTooShort;
    if (!is_digit(text_[pos_])) return Fault::kInvalid;
    constexpr std::int64_t kCap = std::int64_t{1} << 40;  // beyond every field's range
    value = 0;
    for (int count = 0; count < max_digits && pos_ < text_.size() && is_digit(text_[pos_]);
         ++count, ++pos_) {
      value = value * 10 + (text_[pos_] - '0');
      if (value > kCap) value = kCap;
    }
    return Fault::kNone;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The clock fields of both forms, each field checked as soon as it is read.
struct Clock {
  std::int64_t hour = 0, minute = 0, second = 0;
  std::uint32_t nanos = 0;

  TimeOfDay time_of_day() const {
    const bool leap = second == 60;
    return TimeOfDay::from_hms(static_cast<std::uint32_t>(hour), static_cast<std::uint32_t>(minute),
                               static_cast<std::uint32_t>(leap ? 59 : second),
                               leap ? nanos + kNanosPerSecond : nanos);
  }
};

Fault read_hour_minute(FieldScanner& scanner, Clock& clock) {
  Fault fault = scanner.number(2, 0, 23, clock.hour);
  if (fault == Fault::kNone) fault = scanner.separator(':');
  if (fault == Fault::kNone) fault = scanner.number(2, 0, 59, clock.minute);
  return fault;
}

Fault read_second(FieldScanner& scanner, Clock& clock) {
  Fault fault = scanner.separator(':');
  if (fault == Fault::kNone) fault = scanner.number(2, 0, 60, clock.second);
  if (fault == Fault::kNone) fault = scanner.fraction(clock.nanos);
  return fault;
}

}  // namespace

Result<TimeOfDay> read_time_of_day_text(std::string_view text) {
  FieldScanner scanner(text);
  Clock clock;
  if (const Fault fault = read_hour_minute(scanner, clock); fault != Fault::kNone) {
    return fault_error(fault);
  }
  // The seconds are optional: a seconds part that does not read is left for the end check,
  // which then finds it as trailing input.
  const std::size_t after_minute = scanner.position();
  if (read_second(scanner, clock) != Fault::kNone) {
    scanner.rewind(after_minute);
    clock.second = 0;
    clock.nanos = 0;
  }
  if (const Fault fault = scanner.end(); fault != Fault::kNone) return fault_error(fault);
  return clock.time_of_day();
}

Result<Instant> read_date_time_text(std::string_view text) {
  FieldScanner scanner(text);
  std::int64_t year = 0, month = 0, day = 0;
  Clock clock;
  Fault fault = scanner.year(year);
  if (fault == Fault::kNone) fault = scanner.separator('-');
  if (fault == Fault::kNone) fault = scanner.number(2, 1, 12, month);
  if (fault == Fault::kNone) fault = scanner.separator('-');
  if (fault == Fault::kNone) fault = scanner.number(2, 1, 31, day);
  if (fault == Fault::kNone) fault = scanner.separator('T');
  if (fault == Fault::kNone) fault = read_hour_minute(scanner, clock);
  if (fault == Fault::kNone) fault = read_second(scanner, clock);
  if (fault == Fault::kNone) fault = scanner.end();
  if (fault != Fault::kNone) return fault_error(fault);
  // The day of the month and the year's range are known only once the whole text is read.
  const std::optional<Date> date = Date::from_civil(year, month, day);
  if (!date) return fault_error(Fault::kOutOfRange);
  return Instant{*date, clock.time_of_day()};
}

}  // namespace plenvora
