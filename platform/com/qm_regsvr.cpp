// qm-regsvr: registers or unregisters a COM server library, as regsvr32 does.
//   qm-regsvr [/u] [/s] <library>
// /u unregisters; /s prints nothing on success. The result is 0 when the library's entry point
// succeeded, 1 otherwise (with the reason on standard error).
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/com/activation.h"
#include "platform/file/path_text.h"
#include "platform/system/file_size_limit.h"
#include "platform/system/system_message.h"
#include "platform/text/text.h"

namespace {

int usage() {
  std::cerr << "usage: qm-regsvr [/u] [/s] <library>\n";
  return 2;
}

bool is_switch(const std::string& argument, char letter) {
  return argument.size() == 2 && (argument[0] == '/' || argument[0] == '-') &&
         (argument[1] == letter || argument[1] == letter - 'a' + 'A');
}

}  // namespace

int main(int argc, char** argv) {
  platform::fail_writes_past_file_size_limit();
  bool unregister = false;
  bool silent = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (is_switch(argument, 'u')) unregister = true;
    else if (is_switch(argument, 's')) silent = true;
    else files.push_back(argument);
  }
  if (files.size() != 1) return usage();

  const auto library = std::filesystem::absolute(files.front());
  const std::string shown = platform::text::wide_to_utf8(platform::file::path_to_text(library));
  const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  try {
    if (unregister) platform::com::unregister_server(library);
    else platform::com::register_server(library);
  } catch (const platform::_com_error& e) {
    std::cerr << "qm-regsvr: " << entry << " in " << shown << " failed: ";
    if (e.Description()) std::cerr << platform::text::wide_to_utf8(*e.Description()) << " ";
    std::cerr << "(0x" << std::hex << static_cast<std::uint32_t>(e.Error()) << std::dec << " " << e.ErrorMessage()
              << ")\n";
    return 1;
  }
  if (!silent) std::cout << entry << " in " << shown << " succeeded.\n";
  return 0;
}
