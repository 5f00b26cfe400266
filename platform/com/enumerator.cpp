/*
 * Implements IEnumVARIANT over a vector of variants held through a shared pointer, so clones share
 * the items but keep separate positions. It also walks any late-bound collection: it asks the
 * collection's DISPID_NEWENUM member for such an enumerator and takes one item per Next.
 */
#include "platform/com/enumerator.h"

#include <algorithm>
#include <memory>

#include "platform/com/object.h"

namespace platform::com {
namespace {

// The items are shared between an enumerator and its clones; each keeps its own position.
class variant_enumerator final : public object<variant_enumerator, IEnumVARIANT> {
 public:
  variant_enumerator(std::shared_ptr<const std::vector<_variant_t>> items, std::size_t position)
      : items_(std::move(items)), position_(position) {}

  HRESULT Next(std::uint32_t count, std::vector<_variant_t>& items) override {
    // position_ grows only by what remains, so it never passes the size and the subtraction cannot
    // underflow. Asking for 3 with 2 left takes 2 and returns S_FALSE; asking for 0 takes nothing
    // and returns S_OK.
    const std::size_t taken = std::min<std::size_t>(count, items_->size() - position_);
    items.insert(items.end(), items_->begin() + static_cast<std::ptrdiff_t>(position_),
                 items_->begin() + static_cast<std::ptrdiff_t>(position_ + taken));
    position_ += taken;
    return taken == count ? S_OK : S_FALSE;
  }
  HRESULT Skip(std::uint32_t count) override {
    const std::size_t skipped = std::min<std::size_t>(count, items_->size() - position_);
    position_ += skipped;
    return skipped == count ? S_OK : S_FALSE;
  }
  void Reset() override { position_ = 0; }
  com_ptr<IEnumVARIANT> Clone() override { return make_object<variant_enumerator>(items_, position_); }

 private:
  const std::shared_ptr<const std::vector<_variant_t>> items_;
  std::size_t position_;
};

}  // namespace

com_ptr<IEnumVARIANT> make_enumerator(std::vector<_variant_t> items) {
  return make_object<variant_enumerator>(std::make_shared<const std::vector<_variant_t>>(std::move(items)), 0);
}

void for_each_item(IDispatch* collection, const std::function<void(const _variant_t& item)>& body) {
  const auto enumerator = com_cast<IEnumVARIANT>(variant_object<IUnknown>(invoke_member(collection, DISPID_NEWENUM)));
  if (!enumerator) throw _com_error(E_NOINTERFACE);
  std::vector<_variant_t> next;
  // Only S_OK means an item arrived, and S_FALSE from Next(1) ends the walk. Clearing `next` each
  // turn keeps front() on the item just taken.
  while (enumerator->Next(1, next) == S_OK) {
    body(next.front());
    next.clear();
  }
}

}  // namespace platform::com
