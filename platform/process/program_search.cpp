// The program search: named folders first, then the PATH, never the current folder unasked.
#include <unistd.h>

#include <cstdlib>

#include "platform/process/process.h"
#include "platform/text/text.h"

namespace platform::process {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> path_folders() {
  std::string path;
  if (const char* value = std::getenv("PATH")) {
    path = value;
  } else {
    // Without a PATH the system's default program folders still count.
    path.resize(::confstr(_CS_PATH, nullptr, 0));
    if (!path.empty()) {
      ::confstr(_CS_PATH, path.data(), path.size());
      path.pop_back();  // confstr counted the closing NUL
    }
  }
  std::vector<fs::path> folders;
  for (const std::string_view entry : text::split(path, ':'))
    if (!entry.empty()) folders.emplace_back(entry);  // an empty entry would mean the current folder
  return folders;
}

bool ends_with_ignoring_case(std::string_view text, std::string_view ending) {
  return text.size() > ending.size() && text::iequals(text.substr(text.size() - ending.size()), ending);
}

// The file names to try in each folder, in order.
std::vector<std::string> candidate_names(std::string_view name, std::span<const std::string> extensions) {
  std::vector<std::string> names{std::string(name)};
  for (const auto& extension : extensions)
    if (!extension.empty() && ends_with_ignoring_case(name, extension)) {
      names.emplace_back(name.substr(0, name.size() - extension.size()));
      return names;
    }
  for (const auto& extension : extensions) names.push_back(std::string(name) + extension);
  return names;
}

bool is_executable_file(const fs::path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored) && ::access(file.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<fs::path> find_program(std::string_view name, std::span<const fs::path> folders,
                                     std::span<const std::string> extensions) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string_view::npos) {
    if (!is_executable_file(name)) return std::nullopt;
    return fs::absolute(name).lexically_normal();
  }
  std::vector<fs::path> search;
  for (const auto& folder : folders)
    if (!folder.empty()) search.push_back(folder);
  for (auto& folder : path_folders()) search.push_back(std::move(folder));

  const auto names = candidate_names(name, extensions);
  for (const auto& folder : search)
    for (const auto& candidate : names)
      if (const auto file = folder / candidate; is_executable_file(file)) return fs::absolute(file).lexically_normal();
  return std::nullopt;
}

}  // namespace platform::process
