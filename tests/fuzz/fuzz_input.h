#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/fault.h"

namespace plenvora {

// Reads the fuzzer's bytes as a stream of small choices; past the end every choice is 0, so any
// input decodes to something.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  bool exhausted() const noexcept { return pos_ >= size_; }

  // The same place in time, chosen from other bytes: for long runs drawn from a seed.
  FuzzInput reading(const std::uint8_t* data, std::size_t size) const {
    FuzzInput other = *this;
    other.data_ = data;
    other.size_ = size;
    other.pos_ = 0;
    return other;
  }

  // A value in [0, n), n > 0.
  std::uint32_t below(std::uint32_t n) {
    std::uint32_t v = byte();
    if (n > 256) v = v << 8 | byte();
    if (n > 65536) v = v << 8 | byte();
    return v % n;
  }

  // Where the instants of one input lie: from 2024 on, or from either end of the date range
  // inwards; mostly within three weeks, so that items meet, sometimes over two years.
  void choose_base() {
    span_ = below(8) == 0 ? 800 : 21;
    switch (below(4)) {
      case 0:
        base_ = Date::kMinDays;
        direction_ = 1;
        break;
      case 1:
        base_ = Date::kMaxDays;
        direction_ = -1;
        break;
      default:
        base_ = Date::from_civil(2024, 1, 7)->days;
        direction_ = 1;
    }
  }

  Date date() { return Date{base_ + direction_ * static_cast<std::int32_t>(below(span_))}; }

  TimeOfDay time_of_day() {
    const std::uint32_t kind = below(8);
    if (kind < 5) return {1800 * below(48), 0};  // a half-hour grid, so that items meet
    const std::uint32_t seconds = below(86400);
    std::uint32_t nanos = below(4) == 0 ? below(1'000'000'000) : 0;
    // The leap-second form that definition text can hold: second 59 plus a second or more.
    if (kind == 7) return {seconds - seconds % 60 + 59, nanos + 1'000'000'000};
    return {seconds, nanos};
  }

  Instant instant() { return at(date(), time_of_day()); }

  TimeWindow window() {
    const Instant a = instant();
    const Instant b = instant();
    return b < a ? TimeWindow{b, a} : TimeWindow{a, b};
  }

  PlenvoraWeeklyRule rule() {
    const TimeOfDay start = time_of_day();
    TimeOfDay end = time_of_day();
    if (end == start) end.seconds = (end.seconds + 3600) % 86400;
    return {static_cast<std::uint8_t>(below(7)), start, end};
  }

  std::int32_t capacity() { return static_cast<std::int32_t>(below(5)); }

  // Every item a simple calendar holds, entries of every kind number included.
  PlenvoraCalendar simple() {
    PlenvoraCalendar c;
    c.default_capacity = capacity();
    for (std::uint32_t i = below(5); i > 0; --i) c.open_rules.push_back(rule());
    for (std::uint32_t i = below(3); i > 0; --i) c.break_rules.push_back(rule());
    for (std::uint32_t i = below(4); i > 0; --i) c.open_windows.push_back(window());
    for (std::uint32_t i = below(3); i > 0; --i) c.closed_windows.push_back(window());
    if (below(4) == 0) {  // a holiday: its whole date, which has a next day
      const Date d = date();
      const Date holiday = d.next_day() ? d : Date{d.days - 1};
      c.closed_windows.push_back({at(holiday, {0, 0}), at(*holiday.next_day(), {0, 0})});
    }
    for (std::uint32_t i = below(4); i > 0; --i) c.capacity_windows.push_back({window(), capacity()});
    for (std::uint32_t i = below(4); i > 0; --i) {
      const std::uint8_t kind = below(2) == 0 ? static_cast<std::uint8_t>(below(3)) : byte();
      c.entries.push_back({"e" + std::to_string(i), window(), capacity(), kind});
    }
    return c;
  }

  // A simple calendar, or a composite of two or three members, which may be composite too. A
  // member is sometimes one made before for this input, shared as composing a calendar twice
  // shares it.
  PlenvoraCalendar calendar(int depth = 0) {
    if (depth == 2 || below(3) != 0) return simple();
    PlenvoraCalendar composite;
    for (std::uint32_t i = 2 + below(2); i > 0; --i) {
      if (members_.empty() || below(4) != 0) {
        members_.push_back(ComponentList::make_member(calendar(depth + 1)));
      }
      composite.components.push_back(members_[below(static_cast<std::uint32_t>(members_.size()))]);
    }
    return composite;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::int32_t base_ = 0;
  std::int32_t direction_ = 1;
  std::uint32_t span_ = 21;  // days
  std::vector<ComponentList::Member> members_;
};

// Decodes one input with run(in). A date-time arithmetic fault is a defined outcome that ends the
// input: the searches' default ends and the windows near the ends of the date range can reach
// beyond it.
template <class Run>
void run_input(const std::uint8_t* data, std::size_t size, Run run) {
  FuzzInput in(data, size);
  try {
    run(in);
  } catch (const EngineFault&) {
  }
}

}  // namespace plenvora
