#pragma once
// The read-only collections of the model (IItems<T>) over an item_list that their owner fills.
#include <array>
#include <span>

#include "host/interfaces/common.h"
#include "platform/com/collection.h"
#include "platform/com/object.h"

namespace host::model {

template <class t_type>
class items final : public platform::com::object<items<t_type>, IItems<t_type>> {
 public:
  items() = default;
  explicit items(typename platform::com::item_list<t_type>::key_function key_of,
                 platform::com::listed_keys keys = platform::com::listed_keys::fixed)
      : list(std::move(key_of), keys) {}

  long Count() override { return static_cast<long>(list.count()); }
  com_ptr<t_type> Item(const _variant_t& index) override { return list.item(index); }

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

  platform::com::item_list<t_type> list;
};

template <class t_type>
com_ptr<items<t_type>> make_items(typename platform::com::item_list<t_type>::key_function key_of = {},
                                  platform::com::listed_keys keys = platform::com::listed_keys::fixed) {
  return platform::com::make_object<items<t_type>>(std::move(key_of), keys);
}

}  // namespace host::model
