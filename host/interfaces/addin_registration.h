#pragma once
// Add-ins registered for the host. Besides its COM registration (HKCR), an add-in has a key of its
// own in the registry stand-in:
//   HKEY_LOCAL_MACHINE\Software\D.P.Technology\Esprit\AddIns\<ProgID>
//     "FriendlyName"  REG_SZ     the add-in's name as the host lists it
//     "LoadBehavior"  REG_DWORD  1: connect when the host connects its add-ins; 0: registered only
// The host (camhost --connect) connects every add-in whose LoadBehavior is 1, in ProgID order.
//
// An add-in's server library writes the key when it is registered by naming
// host::addin_registration_hook in its class declaration:
//   QM_COM_SERVER(platform::com::server_class::of<connect>(L"QMEsprit.Connect", clsid, L"QMEsprit",
//                                                          host::addin_registration_hook))
// (the description becomes the friendly name). The library links qm::platform_registry.
#include <string>
#include <string_view>

#include "platform/com/server.h"
#include "platform/registry/registry.h"

namespace host {

inline constexpr wchar_t addins_key[] = L"Software\\D.P.Technology\\Esprit\\AddIns";

inline platform::win32_error register_addin(std::wstring_view prog_id, std::wstring_view friendly_name,
                                            bool connect = true) {
  namespace reg = platform::registry;
  reg::key_handle key;
  const std::wstring path = std::wstring(addins_key) + L"\\" + std::wstring(prog_id);
  if (const auto error =
          reg::create_key(reg::hive_id::local_machine, std::wstring_view(path), reg::KEY_ALL_ACCESS, key))
    return error;
  if (const auto error =
          reg::set_value(key, std::wstring_view(L"FriendlyName"), reg::REG_SZ, reg::string_data(friendly_name)))
    return error;
  return reg::set_value(key, std::wstring_view(L"LoadBehavior"), reg::REG_DWORD, reg::dword_data(connect ? 1 : 0));
}

inline platform::win32_error unregister_addin(std::wstring_view prog_id) {
  namespace reg = platform::registry;
  const std::wstring path = std::wstring(addins_key) + L"\\" + std::wstring(prog_id);
  const auto error = reg::delete_key(reg::hive_id::local_machine, std::wstring_view(path));
  return error == platform::win32::file_not_found ? platform::win32::success : error;
}

inline platform::HRESULT addin_registration_hook(const platform::com::server_class& entry, bool registering) {
  const auto error = registering ? register_addin(entry.prog_id, entry.description) : unregister_addin(entry.prog_id);
  return platform::hresult_from_win32(error);
}

}  // namespace host
