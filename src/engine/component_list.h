#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace plenvora {

struct PlenvoraCalendar;

// The members of a composite calendar. A member is read-only once composed, so composites and
// their copies share members instead of copying them: composing and copying cost the number of
// direct members, whatever the depth of the nesting. Releasing the last owner of a nested member
// detaches its members level by level, so no destructor recurses however deep the nesting.
class ComponentList {
 public:
  using Member = std::shared_ptr<const PlenvoraCalendar>;

  ComponentList() = default;
  ComponentList(const ComponentList&) = default;
  ComponentList(ComponentList&&) noexcept = default;
  // By value: the members held before are released when the argument goes.
  ComponentList& operator=(ComponentList other) noexcept {
    members_.swap(other.members_);
    return *this;
  }
  ~ComponentList() { clear(); }

  // A new member holding the calendar. Members are made only here and by emplace_back, as
  // calendars that are not themselves const, which clear() relies on.
  static Member make_member(PlenvoraCalendar calendar);

  template <class... Args>
  void emplace_back(Args&&... args) {
    members_.push_back(std::make_shared<PlenvoraCalendar>(std::forward<Args>(args)...));
  }
  void push_back(PlenvoraCalendar calendar);
  void push_back(Member member) { members_.push_back(std::move(member)); }
  void reserve(std::size_t count) { members_.reserve(count); }
  void clear() noexcept;

  // Walks the members' calendars, for range-for.
  class const_iterator {
   public:
    explicit const_iterator(std::vector<Member>::const_iterator at) : at_(at) {}
    const PlenvoraCalendar& operator*() const noexcept { return **at_; }
    const_iterator& operator++() noexcept {
      ++at_;
      return *this;
    }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    std::vector<Member>::const_iterator at_;
  };
  const_iterator begin() const noexcept { return const_iterator(members_.begin()); }
  const_iterator end() const noexcept { return const_iterator(members_.end()); }

  bool empty() const noexcept { return members_.empty(); }
  std::size_t size() const noexcept { return members_.size(); }
  const PlenvoraCalendar& operator[](std::size_t i) const noexcept { return *members_[i]; }
  const std::vector<Member>& members() const noexcept { return members_; }

 private:
  std::vector<Member> members_;
};

}  // namespace plenvora
