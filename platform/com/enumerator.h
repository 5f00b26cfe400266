#pragma once
// Enumerators: how a client walks a collection with `for each`. It asks the collection for its
// enumerator (the member with DISPID_NEWENUM, whose result is an object with IEnumVARIANT) and takes
// one item after the other with Next until Next gives fewer than it asked for.
//
// A collection hands out an enumerator over a copy of its item list as it stands when asked:
// adding or removing items while a client walks does not disturb the walk.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/com/collection.h"
#include "platform/com/dispatch.h"

namespace platform::com {

struct IEnumVARIANT : IUnknown {
  QM_INTERFACE(IEnumVARIANT, IUnknown, "{00020404-0000-0000-C000-000000000046}");

  // Appends up to `count` items from the current position on to `items` and moves past them; S_OK
  // when `count` items came, S_FALSE when the end came first.
  virtual HRESULT Next(std::uint32_t count, std::vector<_variant_t>& items) = 0;
  // Moves past up to `count` items; S_OK when there were that many, S_FALSE when the end came first.
  virtual HRESULT Skip(std::uint32_t count) = 0;
  // Back to the first item.
  virtual void Reset() = 0;
  // A second enumerator over the same items at the same position, moving on its own.
  virtual com_ptr<IEnumVARIANT> Clone() = 0;
};

// An enumerator over the items, in order.
com_ptr<IEnumVARIANT> make_enumerator(std::vector<_variant_t> items);

// An enumerator over the objects of a list, as variants (object_variant).
template <class item_type>
com_ptr<IEnumVARIANT> make_enumerator(const item_list<item_type>& list) {
  std::vector<_variant_t> items;
  items.reserve(list.count());
  for (const auto& item : list) items.push_back(object_variant(item));
  return make_enumerator(std::move(items));
}

// `for each item in collection`, late-bound: the body runs for every item the collection's
// enumerator gives. E_NOINTERFACE when the collection's enumerator is none.
void for_each_item(IDispatch* collection, const std::function<void(const _variant_t& item)>& body);

}  // namespace platform::com
