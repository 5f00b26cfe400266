#pragma once
// The components of a tool's shape: each is one contour with its layer code (1 "CUT", 2 "SHANK",
// 3 "NOCUT") and its simulation profile, kept in load order in a QMEspToolComponents list. A COM
// client holds and passes components but reads nothing of them; the library reads them through
// IComponentContent.
#include <span>
#include <vector>

#include "platform/com/collection.h"
#include "platform/com/object.h"
#include "shapeload/interface/qm_esprit_get_shape.h"

namespace shapeload {

using host::com_ptr;
using shapeload::_QMEspToolComponent;

// What a component holds, for the library itself.
struct IComponentContent : platform::com::IUnknown {
  QM_INTERFACE(IComponentContent, IUnknown, "{7B61B53C-6C8F-4910-A178-5699EC0E6DDF}");
  virtual long IsCut() = 0;
  // Stores only the codes 1 to 3; any other value leaves the code as it was.
  virtual void IsCut(long code) = 0;
  virtual com_ptr<host::ISimProfile> profile() = 0;
  virtual void profile(const com_ptr<host::ISimProfile>& profile) = 0;
};

// Layer codes.
inline constexpr long cut = 1;
inline constexpr long shank = 2;
inline constexpr long no_cut = 3;

class QMEspToolComponent final
    : public platform::com::object<QMEspToolComponent, _QMEspToolComponent, IComponentContent> {
 public:
  long IsCut() override { return is_cut_; }
  void IsCut(long code) override {
    if (code >= cut && code <= no_cut) is_cut_ = code;
  }
  com_ptr<host::ISimProfile> profile() override { return profile_; }
  void profile(const com_ptr<host::ISimProfile>& profile) override { profile_ = profile; }

 private:
  long is_cut_ = no_cut;
  com_ptr<host::ISimProfile> profile_;
};

// The content of a component handed in by a client; E_NOINTERFACE for an object the library did
// not make.
com_ptr<IComponentContent> content_of(const com_ptr<_QMEspToolComponent>& component);

class QMEspToolComponents final : public platform::com::object<QMEspToolComponents, shapeload::_QMEspToolComponents> {
 public:
  void Add(const com_ptr<_QMEspToolComponent>& newComponent) override;
  com_ptr<_QMEspToolComponent> AddComponent(long IsCut, const com_ptr<host::ISimProfile>& profile) override;
  long Count() override { return static_cast<long>(list_.count()); }
  com_ptr<_QMEspToolComponent> Item(const platform::_variant_t& index) override;
  com_ptr<platform::com::IUnknown> NewEnum() override;
  void Remove(const platform::_variant_t& index) override;
  void RemoveAll() override;
  // By name (late_bound_members.cpp).
  static std::span<const platform::com::dispatch_member<QMEspToolComponents>> late_bound_members();

  // The last component, or none.
  com_ptr<_QMEspToolComponent> last() const;
  // Replaces the components by those of the other list, which is left empty: how a load that
  // read its file completely takes the place of the shape loaded before.
  void take_over(QMEspToolComponents& other);

  const std::vector<com_ptr<_QMEspToolComponent>>& items() const { return list_.items(); }

 private:
  platform::com::item_list<_QMEspToolComponent> list_;
};

}  // namespace shapeload
