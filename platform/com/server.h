#pragma once
// In-process servers: a shared library that offers creatable classes through four exported entry
// points, as a COM server DLL does:
//   DllGetClassObject   the class object (an IClassFactory) of one of its classes
//   DllRegisterServer   writes its classes into the registry (HKCR\<ProgID>\CLSID and
//                       HKCR\CLSID\{id}\InprocServer32 naming the library's file)
//   DllUnregisterServer removes what DllRegisterServer wrote
//   DllCanUnloadNow     S_OK when none of its objects is alive and no lock is held, else S_FALSE
//
// A library declares its classes once, in one source file, and QM_COM_SERVER writes the entry
// points for them:
//
//   QM_COM_SERVER(
//       platform::com::server_class::of<connect>(L"QMEsprit.Connect", connect_clsid, L"QMEsprit add-in"))
//
// Build the library with qm_com_server() (cmake/qm_helpers.cmake), which exports the entry points
// and nothing else.
#include <span>

#include "platform/com/object.h"

namespace platform::com {

struct IClassFactory : IUnknown {
  QM_INTERFACE(IClassFactory, IUnknown, "{00000001-0000-0000-C000-000000000046}");

  // A new object of the class, as the interface `iid`; `outer` must be null (no aggregation).
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
  virtual HRESULT LockServer(bool lock) = 0;
};

struct server_class;
using create_function = com_ptr<IUnknown> (*)();
// Runs after DllRegisterServer wrote the class's keys (registering true) and before
// DllUnregisterServer removes them (false), for registrations beyond COM's own, such as an
// add-in's registration with its host.
using registration_hook = HRESULT (*)(const server_class& entry, bool registering);

struct server_class {
  const wchar_t* prog_id;
  CLSID clsid;
  const wchar_t* description;
  create_function create;
  registration_hook hook = nullptr;

  // A class whose objects are made with `new t_type()`.
  template <class t_type>
  static server_class of(const wchar_t* prog_id, const CLSID& clsid, const wchar_t* description,
                         registration_hook hook = nullptr) {
    return {prog_id, clsid, description, [] { return make_object<t_type>().template query<IUnknown>(); }, hook};
  }
};

// What the entry points of QM_COM_SERVER do.
HRESULT server_get_class_object(std::span<const server_class> classes, const CLSID* clsid, const IID* iid,
                                void** object);
// `address` is any address inside the library; it tells the library's file.
HRESULT server_register(std::span<const server_class> classes, const void* address);
HRESULT server_unregister(std::span<const server_class> classes, const void* address);
HRESULT server_can_unload_now();

}  // namespace platform::com

#define QM_COM_EXPORT extern "C" __attribute__((visibility("default")))

#define QM_COM_SERVER(...)                                                                                             \
  namespace {                                                                                                          \
  const ::platform::com::server_class qm_server_classes[] = {__VA_ARGS__};                                             \
  }                                                                                                                    \
  QM_COM_EXPORT ::platform::HRESULT DllGetClassObject(const ::platform::com::CLSID* clsid,                             \
                                                      const ::platform::com::IID* iid, void** out) {                   \
    return ::platform::com::server_get_class_object(qm_server_classes, clsid, iid, out);                               \
  }                                                                                                                    \
  QM_COM_EXPORT ::platform::HRESULT DllRegisterServer() {                                                              \
    return ::platform::com::server_register(qm_server_classes, reinterpret_cast<const void*>(&DllRegisterServer));     \
  }                                                                                                                    \
  QM_COM_EXPORT ::platform::HRESULT DllUnregisterServer() {                                                            \
    return ::platform::com::server_unregister(qm_server_classes, reinterpret_cast<const void*>(&DllUnregisterServer)); \
  }                                                                                                                    \
  QM_COM_EXPORT ::platform::HRESULT DllCanUnloadNow() { return ::platform::com::server_can_unload_now(); }
