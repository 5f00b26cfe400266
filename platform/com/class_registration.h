#pragma once
// The registry keys of a COM class, in the registry stand-in's HKEY_CLASSES_ROOT:
//   <ProgID>                            (default) description
//   <ProgID>\CLSID                      (default) {class id}
//   CLSID\{class id}                    (default) description
//   CLSID\{class id}\InprocServer32     (default) the server library's file
//   CLSID\{class id}\ProgID             (default) <ProgID>
// Reading them is how a client finds a server; nothing else tells it where servers live.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/guid.h"
#include "platform/system/error_codes.h"

namespace platform::com {

struct class_keys {
  std::wstring prog_id;
  CLSID clsid;
  std::wstring description;
  std::filesystem::path server;
};

// Writes the keys; the result is the registry's Win32 code.
win32_error write_class_keys(const class_keys& keys);
// Removes the keys of the class (and its ProgID's keys when they name this class); keys already
// missing are no failure.
win32_error remove_class_keys(std::wstring_view prog_id, const CLSID& clsid);

// CLSIDFromProgID: the class id registered for the ProgID.
std::optional<CLSID> registered_clsid(std::wstring_view prog_id);
// The server library registered for the class.
std::optional<std::filesystem::path> registered_server(const CLSID& clsid);

}  // namespace platform::com
