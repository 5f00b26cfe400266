/*
 * Answers the four server entry points from a table of server_class rows. A lookup by class
 * identifier makes a new class_factory for each request. Registration writes and removes each
 * row's keys and runs its hook, and unloading is allowed when the module usage count is zero.
 * Factories and the objects they create both derive from object, so each one alive adds to
 * module_usage, as do LockServer locks.
 */
#include "platform/com/server.h"

#include "platform/com/class_registration.h"
#include "platform/process/process.h"

namespace platform::com {
namespace {

class class_factory final : public object<class_factory, IClassFactory> {
 public:
  explicit class_factory(create_function create) : create_(create) {}

  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    // Any exception is turned into an HRESULT so that none leaves CreateInstance; a _com_error
    // keeps its own code.
    try {
      // `made` drops its reference on return, so the caller holds only the reference
      // QueryInterface added, and a failed query destroys the new object.
      const com_ptr<IUnknown> made = create_();
      if (!made) return E_OUTOFMEMORY;
      return made->QueryInterface(iid, out);
    } catch (const _com_error& e) {
      return e.Error();
    } catch (...) {
      return E_FAIL;
    }
  }
  HRESULT LockServer(bool lock) override {
    add_module_usage(lock ? 1 : -1);
    return S_OK;
  }

 private:
  create_function create_;
};

const server_class* find_class(std::span<const server_class> classes, const CLSID& clsid) {
  for (const auto& entry : classes)
    if (entry.clsid == clsid) return &entry;
  return nullptr;
}

}  // namespace

HRESULT server_get_class_object(std::span<const server_class> classes, const CLSID* clsid, const IID* iid, void** out) {
  if (!out || !clsid || !iid) return E_POINTER;
  *out = nullptr;
  const server_class* entry = find_class(classes, *clsid);
  if (!entry) return CLASS_E_CLASSNOTAVAILABLE;
  const auto factory = make_object<class_factory>(entry->create);
  return factory->QueryInterface(*iid, out);
}

HRESULT server_register(std::span<const server_class> classes, const void* address) {
  const auto file = process::module_path(address);
  if (!file) return SELFREG_E_CLASS;
  // Stops at the first failing class and leaves the keys of earlier classes written.
  for (const auto& entry : classes) {
    if (const auto error = write_class_keys({entry.prog_id, entry.clsid, entry.description, *file}))
      return hresult_from_win32(error);
    if (entry.hook)
      if (const HRESULT hr = entry.hook(entry, true); failed(hr)) return hr;
  }
  return S_OK;
}

HRESULT server_unregister(std::span<const server_class> classes, const void* /*address*/) {
  HRESULT result = S_OK;
  // Unlike registration, this keeps going after a failure so that every class is tried; the last
  // failure becomes the result.
  for (const auto& entry : classes) {
    if (entry.hook)
      if (const HRESULT hr = entry.hook(entry, false); failed(hr)) result = hr;
    if (const auto error = remove_class_keys(entry.prog_id, entry.clsid)) result = hresult_from_win32(error);
  }
  return result;
}

HRESULT server_can_unload_now() { return module_usage() == 0 ? S_OK : S_FALSE; }

}  // namespace platform::com
