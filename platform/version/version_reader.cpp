// Reading a version block from a file: map the file, find the block's marker, parse the block
// and look the query up in it.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <functional>
#include <variant>

#include "platform/system/errno_to_win32.h"
#include "platform/system/unique_fd.h"
#include "platform/text/text.h"
#include "platform/version/version.h"
#include "platform/version/version_block_parser.h"

namespace platform::version {
namespace {

using tables = std::vector<string_table>;

// A block never comes near this size; a marker without a complete block within it is no block.
constexpr std::size_t largest_block = 64 * 1024;

// The marker that opens a block, kept inverted: the reader's own file must not contain it, or
// reading a file that holds the reader would find a block that is not there.
constexpr std::array<unsigned char, 20> inverted_marker{0x42, 0xFB, 0x10, 0x01, 0xA9, 0xAC, 0xA0, 0xA9, 0xBA, 0xAD,
                                                        0xAC, 0xB6, 0xB0, 0xB1, 0xA0, 0xB6, 0xB1, 0xB9, 0xB0, 0xFF};

std::string block_marker() {
  volatile unsigned char flip = 0xFF;  // read at run time, so the compiler cannot fold the marker
  std::string marker;
  for (const auto byte : inverted_marker) marker.push_back(static_cast<char>(byte ^ flip));
  return marker;
}

class file_mapping {
 public:
  file_mapping(int fd, std::size_t size) : data_(::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0)), size_(size) {}
  ~file_mapping() {
    if (data_ != MAP_FAILED) ::munmap(data_, size_);
  }
  file_mapping(const file_mapping&) = delete;
  file_mapping& operator=(const file_mapping&) = delete;
  bool mapped() const noexcept { return data_ != MAP_FAILED; }
  std::string_view bytes() const noexcept { return {static_cast<const char*>(data_), size_}; }

 private:
  void* data_;
  std::size_t size_;
};

// The first complete block in the bytes; a marker followed by anything else is passed over.
std::optional<tables> find_block(std::string_view bytes) {
  const auto marker = block_marker();
  const std::boyer_moore_horspool_searcher searcher(marker.begin(), marker.end());
  for (auto from = bytes.begin();;) {
    const auto hit = std::search(from, bytes.end(), searcher);
    if (hit == bytes.end()) return std::nullopt;
    const auto block_start = static_cast<std::size_t>(hit - bytes.begin()) + marker.size();
    if (auto block = parse_version_block(bytes.substr(block_start, largest_block))) return block;
    from = hit + 1;
  }
}

std::variant<tables, win32_error> read_block(const std::filesystem::path& file) {
  const unique_fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) return win32_error_from_errno(errno);
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return win32_error_from_errno(errno);
  if (S_ISDIR(status.st_mode)) return win32::access_denied;
  if (!S_ISREG(status.st_mode) || status.st_size == 0) return win32::resource_type_not_found;

  const file_mapping mapping(fd.get(), static_cast<std::size_t>(status.st_size));
  if (!mapping.mapped()) return win32_error_from_errno(errno);
  if (auto block = find_block(mapping.bytes())) return std::move(*block);
  return win32::resource_type_not_found;
}

struct string_query {
  std::string_view language;
  std::string_view name;
};

// "\StringFileInfo\<language and code page>\<name>"; the leading backslash may be left out.
std::optional<string_query> parse_query(std::string_view query) {
  if (query.starts_with('\\')) query.remove_prefix(1);
  const auto parts = text::split(query, '\\');
  if (parts.size() != 3 || !text::iequals(parts[0], std::string_view("StringFileInfo"))) return std::nullopt;
  return string_query{parts[1], parts[2]};
}

}  // namespace

version_value query_version_value(const std::filesystem::path& file, std::string_view query) {
  auto block = read_block(file);
  if (const auto* error = std::get_if<win32_error>(&block)) return {{}, *error};

  const auto wanted = parse_query(query);
  if (wanted)
    for (const auto& table : std::get<tables>(block))
      if (text::iequals(table.language, wanted->language))
        for (const auto& [name, value] : table.entries)
          if (text::iequals(name, wanted->name)) return {value, win32::success};
  return {{}, win32::resource_name_not_found};
}

}  // namespace platform::version
