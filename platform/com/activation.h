#pragma once
// Making objects of registered classes, as CoCreateInstance does: the class id (looked up from the
// ProgID when one is given) leads through the registry to the server library
// (HKCR\CLSID\{id}\InprocServer32), which is loaded and asked for the class object
// (DllGetClassObject); the class object makes the object. Every failure is a _com_error with a
// description that names the class and what went wrong:
//   REGDB_E_CLASSNOTREG (0x80040154)  the ProgID or class id is not registered
//   0x8007007E                        the server library cannot be loaded
//   CO_E_ERRORINDLL (0x800401F9)      the library lacks the server entry points
//   CLASS_E_CLASSNOTAVAILABLE         the library does not offer that class
//   E_NOINTERFACE                     the object lacks the asked interface
//
// register_server and unregister_server do what regsvr32 (here qm-regsvr) does with a library.
#include <filesystem>
#include <string_view>

#include "platform/com/server.h"
#include "platform/com/unknown.h"

namespace platform::com {

// The class object of a registered class, as CoGetClassObject gives it: a client that makes many
// objects of one class finds the class once and keeps its class object, whose CreateInstance then
// costs no look-up. Fails as create_instance does.
com_ptr<IClassFactory> get_class_object(const CLSID& clsid);

// The new object as the interface `iid`, with one reference for the caller.
void* create_instance(const CLSID& clsid, const IID& iid);
void* create_instance(std::wstring_view prog_id, const IID& iid);

template <class i_type>
com_ptr<i_type> create_instance(const CLSID& clsid) {
  return com_ptr<i_type>::adopt(static_cast<i_type*>(create_instance(clsid, i_type::iid)));
}
template <class i_type>
com_ptr<i_type> create_instance(std::wstring_view prog_id) {
  return com_ptr<i_type>::adopt(static_cast<i_type*>(create_instance(prog_id, i_type::iid)));
}

// Loads the library and calls its DllRegisterServer or DllUnregisterServer.
void register_server(const std::filesystem::path& library);
void unregister_server(const std::filesystem::path& library);

}  // namespace platform::com
