/*
 * Makes objects of registered classes by following the registry to a server library and calling
 * its exports. get_class_object loads the InprocServer32 file, finds DllGetClassObject and asks it
 * for an IClassFactory. create_instance then asks that factory for the object; its ProgID overload
 * first turns the ProgID into a class id. Registration loads a library the same way and calls one
 * entry. Every failure leaves through fail as a _com_error with a description.
 */
#include "platform/com/activation.h"

#include <string>

#include "platform/com/class_registration.h"
#include "platform/com/server.h"
#include "platform/com/shared_library.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace platform::com {
namespace {

using get_class_object_entry = HRESULT (*)(const CLSID*, const IID*, void**);
using registration_entry = HRESULT (*)();

// Used for any load failure; the loader's own error text goes into the description instead.
constexpr HRESULT library_not_loadable = make_hresult(0x8007007Eu);

[[noreturn]] void fail(HRESULT hr, const std::wstring& description) { throw _com_error(hr, std::nullopt, description); }

shared_library load_server(const std::filesystem::path& file, const std::wstring& for_what) {
  std::string error;
  const auto library = shared_library::load(file, error);
  if (!library.loaded())
    fail(library_not_loadable, L"The server library " + platform::file::path_to_text(file) + L" of " + for_what +
                                   L" cannot be loaded: " + text::utf8_to_wide(error));
  return library;
}

// A missing export means the file is no COM server, CO_E_ERRORINDLL, rather than a load failure.
void* entry_point(const shared_library& library, const std::filesystem::path& file, const char* name) {
  void* address = library.symbol(name);
  if (!address)
    fail(CO_E_ERRORINDLL, L"The library " + platform::file::path_to_text(file) +
                              L" is no COM server: it lacks the entry point " + text::utf8_to_wide(name) + L".");
  return address;
}

}  // namespace

com_ptr<IClassFactory> get_class_object(const CLSID& clsid) {
  const std::wstring class_name = L"the class " + to_wstring(clsid);
  const auto file = registered_server(clsid);
  // A missing key, a value that is no string and an empty path all count as not registered.
  if (!file) fail(REGDB_E_CLASSNOTREG, L"Class not registered: " + to_wstring(clsid));
  const auto library = load_server(*file, class_name);
  const auto entry = reinterpret_cast<get_class_object_entry>(entry_point(library, *file, "DllGetClassObject"));

  void* raw_factory = nullptr;
  const HRESULT hr = entry(&clsid, &IClassFactory::iid, &raw_factory);
  // A success that hands back no factory still fails, as E_UNEXPECTED, so the adopted pointer is
  // never null.
  if (failed(hr) || !raw_factory)
    fail(failed(hr) ? hr : E_UNEXPECTED,
         L"The library " + platform::file::path_to_text(*file) + L" does not offer " + class_name + L".");
  return com_ptr<IClassFactory>::adopt(static_cast<IClassFactory*>(raw_factory));
}

void* create_instance(const CLSID& clsid, const IID& iid) {
  const std::wstring class_name = L"the class " + to_wstring(clsid);
  const auto factory = get_class_object(clsid);
  void* object = nullptr;
  // No outer object is passed, so the new object is never aggregated.
  const HRESULT hr = factory->CreateInstance(nullptr, iid, &object);
  // Only a missing interface gets a message naming it; every other failure reads as the object not
  // being made.
  if (hr == E_NOINTERFACE) fail(hr, L"An object of " + class_name + L" lacks the interface " + to_wstring(iid) + L".");
  if (failed(hr) || !object) fail(failed(hr) ? hr : E_UNEXPECTED, L"An object of " + class_name + L" cannot be made.");
  return object;
}

void* create_instance(std::wstring_view prog_id, const IID& iid) {
  const auto clsid = registered_clsid(prog_id);
  if (!clsid) fail(REGDB_E_CLASSNOTREG, L"Class not registered: " + std::wstring(prog_id));
  return create_instance(*clsid, iid);
}

namespace {
// Loads the library, calls the named export and turns a failing HRESULT into an error naming the
// entry and the file.
void call_registration(const std::filesystem::path& library_file, const char* entry) {
  const auto library = load_server(library_file, L"a registration");
  const auto call = reinterpret_cast<registration_entry>(entry_point(library, library_file, entry));
  if (const HRESULT hr = call(); failed(hr))
    fail(hr, text::utf8_to_wide(entry) + L" of " + platform::file::path_to_text(library_file) + L" failed.");
}
}  // namespace

void register_server(const std::filesystem::path& library) { call_registration(library, "DllRegisterServer"); }
void unregister_server(const std::filesystem::path& library) { call_registration(library, "DllUnregisterServer"); }

}  // namespace platform::com
