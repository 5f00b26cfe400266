// Fuzzes the host's document reader: whatever bytes a document file holds, opening it gives a
// document or the host's "cannot be read" failure, nothing else (no crash, no other exception, no
// sanitizer report, no hang). A document that opens is saved, opened and saved again: the two saved
// files are the same. The host runs in process, registered in a registry of its own.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "host/testing/host_fixture.h"
#include "platform/com/com_error.h"

namespace {

// Ended, and its folder removed, when the program ends.
std::unique_ptr<host::testing::host_fixture> in_process_host;

std::string content_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  in_process_host = std::make_unique<host::testing::host_fixture>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = in_process_host->folder() / "input.json";
  std::ofstream(input, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    in_process_host->open_document(input);
  } catch (const platform::_com_error& e) {
    if (platform::com::description_of(e).find(L" cannot be read: ") == std::wstring::npos) __builtin_trap();
    return 0;
  }
  const auto first = in_process_host->folder() / "first.json", second = in_process_host->folder() / "second.json";
  in_process_host->save_document(first);
  in_process_host->open_document(first);
  in_process_host->save_document(second);
  if (content_of(first) != content_of(second)) __builtin_trap();
  in_process_host->close_document();
  return 0;
}
