#pragma once

// The answer of a reading member, made into its Python object only once the member's body has
// returned, and so once every borrow that the body held has ended. Creating a list, a tuple or
// another object that the collector tracks can start a collection; its finalizers run Python
// code, and the interpreter may then hand over to another thread, whose edit of the instance
// would be refused while the borrow is held. So a body reads its answer into native records
// under the borrow and hands them back with the conversion that makes them a Python object.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "python/py_error.h"

namespace plenvora::python {

class Answer {
 public:
  // The records, to be made into a Python object by `convert`, which takes them by value or by
  // const reference and returns PyResult<Ref>. Small records (a value, a window, a list) are
  // kept in the answer itself, larger ones on the heap.
  template <class Records, class Convert>
  Answer(Records records, Convert convert) {
    using Kept = Maker<Records, Convert>;
    if constexpr (sizeof(Kept) <= kRoom && std::is_nothrow_move_constructible_v<Records>) {
      maker_ = new (room_) Kept(std::move(records), convert);
      inside_ = true;
    } else {
      maker_ = new Kept(std::move(records), convert);
    }
  }
  Answer(Answer&& other) noexcept
      : maker_(other.inside_ ? other.maker_->move_to(room_) : std::exchange(other.maker_, nullptr)),
        inside_(other.inside_) {}
  Answer& operator=(Answer&&) = delete;
  ~Answer() {
    if (inside_) {
      maker_->~MakerBase();
    } else {
      delete maker_;
    }
  }

  // The Python object (new reference), or the conversion's error.
  PyResult<Ref> make() && { return maker_->make(); }

 private:
  static constexpr std::size_t kRoom = 64;

  struct MakerBase {
    virtual ~MakerBase() = default;
    virtual PyResult<Ref> make() = 0;
    // Moves this maker into the room of another answer; returns the one made there.
    virtual MakerBase* move_to(void* room) noexcept = 0;
  };

  template <class Records, class Convert>
  struct Maker final : MakerBase {
    Maker(Records r, Convert c) : records(std::move(r)), convert(c) {}
    PyResult<Ref> make() override { return convert(std::move(records)); }
    MakerBase* move_to(void* room) noexcept override {
      return new (room) Maker(std::move(records), convert);
    }

    Records records;
    Convert convert;
  };

  alignas(std::max_align_t) std::byte room_[kRoom];
  MakerBase* maker_;
  bool inside_ = false;  // whether the maker lives in room_
};

// What an entry stub hands on: a body's object as it is, or its answer, made now.
inline PyResult<Ref> answer_object(PyResult<Ref> object) { return object; }
inline PyResult<Ref> answer_object(PyResult<Answer> answer) {
  if (!answer.ok()) return std::move(answer).error();
  return std::move(answer).value().make();
}

}  // namespace plenvora::python
