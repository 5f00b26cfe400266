#pragma once
// Custom properties of tools, documents and graphic objects, and groups of them.
#include <string>

#include "host/interfaces/custom_properties.h"
#include "platform/com/collection.h"
#include "platform/com/object.h"

namespace host::model {

// The list behind a property collection: names unique without regard to case.
class property_list {
 public:
  property_list();
  long count() const { return static_cast<long>(list_.count()); }
  com_ptr<ICustomProperty> item(const _variant_t& index) const { return list_.item(index); }
  com_ptr<ICustomProperty> add(const std::wstring& name, const std::wstring& caption, long type,
                               const _variant_t& value);
  void remove(const _variant_t& index) { list_.remove(index); }
  const platform::com::item_list<ICustomProperty>& items() const { return list_; }

 private:
  platform::com::item_list<ICustomProperty> list_;
};

class custom_property final : public platform::com::object<custom_property, ICustomProperty, ICustomProperties> {
 public:
  // A new property; the type and value are checked as Add checks them.
  custom_property(std::wstring name, std::wstring caption, long type, const _variant_t& value);

  // A group answers for ICustomProperties, any other property does not.
  HRESULT QueryInterface(const IID& iid, void** out) override;

  std::wstring Name() override { return name_; }
  std::wstring Caption() override { return caption_is_name_ ? name_ : caption_; }
  long Type() override { return type_; }
  _variant_t Value() override { return value_; }
  void Value(const _variant_t& value) override;
  bool Visible() override { return visible_; }
  void Visible(bool visible) override { visible_ = visible; }
  com_ptr<ICustomProperties> Properties() override;

  long Count() override { return group().count(); }
  com_ptr<ICustomProperty> Item(const _variant_t& index) override { return group().item(index); }
  com_ptr<ICustomProperty> Add(const std::wstring& name, const std::wstring& caption, long type,
                               const _variant_t& value) override {
    return group().add(name, caption, type, value);
  }
  void Remove(const _variant_t& index) override { group().remove(index); }

  _variant_t Invoke(std::wstring_view name, platform::com::invoke_kind kind,
                    std::span<const _variant_t> arguments) override;

  const property_list& children() const { return children_; }

 private:
  property_list& group();

  std::wstring name_;
  std::wstring caption_;  // empty where the caption is the name, as it mostly is: held once
  bool caption_is_name_;
  long type_;
  _variant_t value_;
  bool visible_ = false;
  property_list children_;
};

class custom_properties final : public platform::com::object<custom_properties, ICustomProperties> {
 public:
  long Count() override { return list_.count(); }
  com_ptr<ICustomProperty> Item(const _variant_t& index) override { return list_.item(index); }
  com_ptr<ICustomProperty> Add(const std::wstring& name, const std::wstring& caption, long type,
                               const _variant_t& value) override {
    return list_.add(name, caption, type, value);
  }
  void Remove(const _variant_t& index) override { list_.remove(index); }
  _variant_t Invoke(std::wstring_view name, platform::com::invoke_kind kind,
                    std::span<const _variant_t> arguments) override;

  const property_list& list() const { return list_; }

 private:
  property_list list_;
};

// The late-bound members of a property collection ("Count", "Item", "Add", "Remove"), shared by
// collections and groups.
_variant_t invoke_property_list(ICustomProperties& self, std::wstring_view name, platform::com::invoke_kind kind,
                                std::span<const _variant_t> arguments);

}  // namespace host::model
