#include "engine/component_list.h"

#include "engine/calendar.h"

namespace plenvora {

ComponentList::Member ComponentList::make_member(PlenvoraCalendar calendar) {
  return std::make_shared<PlenvoraCalendar>(std::move(calendar));
}

void ComponentList::push_back(PlenvoraCalendar calendar) {
  members_.push_back(make_member(std::move(calendar)));
}

void ComponentList::clear() noexcept {
  std::vector<Member> pending = std::move(members_);
  members_.clear();
  while (!pending.empty()) {
    Member last = std::move(pending.back());
    pending.pop_back();
    // The sole owner takes the members out before the member goes, so that its destructor finds
    // nothing to release. Every member is made as a calendar that is not const, so changing it is
    // sound, and nothing else can reach it any more.
    if (last.use_count() == 1) {
      std::vector<Member>& inner = const_cast<PlenvoraCalendar&>(*last).components.members_;
      for (Member& member : inner) pending.push_back(std::move(member));
      inner.clear();
    }
  }
}

}  // namespace plenvora
