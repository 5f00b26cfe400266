/*
 * Builds the version record for a Unix-like system. read_os_version asks the kernel for its names
 * and reads os-release from /etc, falling back to /usr/lib. unix_os_version takes three numbers
 * from the kernel release, maps the machine to a processor code, and names the system from
 * os-release fields parsed with shell-style unquoting. The file also classifies Windows 9x records
 * and formats the start-up line that both descriptions share.
 */
#include "foundation/utils/os_version.h"

#include <charconv>
#include <map>

#include "foundation/errors/checked_retcode.h"
#include "platform/file/file.h"
#include "platform/system/kernel_names.h"

namespace ucl::utils {
namespace {

// The file's text; empty when it cannot be read.
std::string text_of(const char* path) {
  std::string text;
  platform::file::read_file(path, text);
  return text;
}

// A shell-style value: quotes removed, a backslash takes the next character literally.
std::string unquote(std::string_view value) {
  std::string text;
  // Holds the open quote character, or 0 outside quotes.
  char quote = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // A quote opens only outside quotes, so the other kind inside is literal: 'a"b' gives a"b.
    if (quote == 0 && (c == '"' || c == '\'')) {
      quote = c;
    } else if (c == quote) {
      quote = 0;
    } else if (c == '\\' && quote != '\'' && i + 1 < value.size()) {
      text += value[++i];
    } else {
      text += c;
    }
  }
  return text;
}

std::map<std::string, std::string, std::less<>> os_release_fields(std::string_view text) {
  std::map<std::string, std::string, std::less<>> fields;
  // Splits on '\n' and strips one trailing '\r', so CRLF files parse the same way.
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto equals = line.find('=');
    // Keys are untrimmed text before the first '=', and a later duplicate key overwrites an
    // earlier one.
    if (line.empty() || line.front() == '#' || equals == std::string_view::npos) continue;
    // Only the first '=' splits, so X=a=b stores "a=b".
    fields[std::string(line.substr(0, equals))] = unquote(line.substr(equals + 1));
  }
  return fields;
}

// The leading decimal number of the text and the text after it and one separator.
std::uint32_t take_number(std::string_view& text) {
  std::uint32_t value = 0;
  // A non-digit start or an overflow gives 0 and leaves text unchanged. "6.1.0-18-amd64" yields 6,
  // then 1, then 0; the '-' after 0 is not a '.', so the rest is dropped.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return 0;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  if (!text.empty() && text.front() == '.') text.remove_prefix(1);
  else text = {};
  return value;
}

// Anything unlisted, such as i686 or riscv64, maps to intel (0).
std::uint16_t processor_of(std::string_view machine) {
  if (machine == "x86_64" || machine == "amd64") return os_processor::amd64;
  if (machine == "ia64") return os_processor::ia64;
  if (machine == "aarch64" || machine == "arm64") return os_processor::arm64;
  return os_processor::intel;
}

}  // namespace

// The transparent comparator lets find take a string_view without building a string.
std::string os_release_name(std::string_view os_release) {
  const auto fields = os_release_fields(os_release);
  auto field = [&](std::string_view key) {
    auto found = fields.find(key);
    return found == fields.end() ? std::string() : found->second;
  };
  if (std::string pretty = field("PRETTY_NAME"); !pretty.empty()) return pretty;
  std::string name = field("NAME");
  // VERSION is added only when NAME is present too; NAME alone is returned otherwise.
  if (std::string version = field("VERSION"); !name.empty() && !version.empty()) name += " " + version;
  return name;
}

os_version_record unix_os_version(std::string_view sysname, std::string_view release, std::string_view machine,
                                  std::string_view os_release) {
  os_version_record record;
  record.platform_id = os_platform::unix_like;
  // A copy that take_number consumes; release stays whole for the kernel text.
  std::string_view numbers = release;
  record.major = take_number(numbers);
  record.minor = take_number(numbers);
  record.build = take_number(numbers);
  record.processor_architecture = processor_of(machine);
  record.system_name = os_release_name(os_release);
  // With no usable os-release fields the system is named by sysname, such as "Linux".
  if (record.system_name.empty()) record.system_name = sysname;
  record.kernel = std::string(sysname) + " " + std::string(release) + " " + std::string(machine);
  return record;
}

// The second character of the service-pack text decides: " C" or " B" on 4.0 gives OSR2, and " A"
// on 4.10 gives SE. 4.90 is Millennium, and other minors give none.
windows_9x_release windows_9x_release_of(const os_version_record& record) {
  if (record.platform_id != os_platform::windows_9x || record.major != 4) return windows_9x_release::none;
  const char second = record.service_pack.size() > 1 ? record.service_pack[1] : '\0';
  switch (record.minor) {
    case 0:
      return second == 'C' || second == 'B' ? windows_9x_release::windows_95_osr2 : windows_9x_release::windows_95;
    case 10: return second == 'A' ? windows_9x_release::windows_98_se : windows_9x_release::windows_98;
    case 90: return windows_9x_release::millennium;
    default: return windows_9x_release::none;
  }
}

os_version_record read_os_version() {
  platform::kernel_names names;
  // Never read: the checked code raises when the kernel cannot be asked.
  win32_retcode asked = platform::read_kernel_names(names);
  // Falls back to the second path when the first is missing, unreadable or empty.
  std::string os_release = text_of("/etc/os-release");
  if (os_release.empty()) os_release = text_of("/usr/lib/os-release");
  return unix_os_version(names.sysname, names.release, names.machine, os_release);
}

// The service pack is placed directly before " Build:", so an empty one gives "( Build: 2600)".
std::string os_version_line(std::string_view product, std::string_view edition, std::string_view service_pack,
                            std::uint32_t build) {
  std::string line = "OS version: ";
  line.append(product).append(", ").append(edition).append(" (").append(service_pack);
  line.append(" Build: ").append(std::to_string(build)).append(")");
  return line;
}

}  // namespace ucl::utils
