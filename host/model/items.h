#pragma once
// The read-only collections of the model (IItems<T>) over an item_list that their owner fills.
#include <array>
#include <span>

#include "host/interfaces/common.h"
#include "platform/com/collection.h"
#include "platform/com/object.h"

namespace host::model {

template <class T>
class items final : public platform::com::object<items<T>, IItems<T>> {
 public:
  items() = default;
  explicit items(typename platform::com::item_list<T>::key_function key_of) : list(std::move(key_of)) {}

  long Count() override { return static_cast<long>(list.count()); }
  com_ptr<T> Item(const _variant_t& index) override { return list.item(index); }

  static std::span<const platform::com::dispatch_member<items>> late_bound_members() {
    using platform::com::invoke_kind;
    static constexpr std::array<platform::com::dispatch_member<items>, 2> members{{
        {L"Count", invoke_kind::call, 0, 0,
         [](items& self, int, std::span<const _variant_t>) { return _variant_t::of_i4(self.Count()); }},
        {L"Item", invoke_kind::call, 1, 1,
         [](items& self, int, std::span<const _variant_t> a) {
           return platform::com::object_variant(self.Item(platform::com::argument(a, 0)));
         }},
    }};
    return members;
  }

  platform::com::item_list<T> list;
};

template <class T>
com_ptr<items<T>> make_items(typename platform::com::item_list<T>::key_function key_of = {}) {
  return platform::com::make_object<items<T>>(std::move(key_of));
}

}  // namespace host::model
