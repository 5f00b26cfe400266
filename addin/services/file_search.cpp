/*
 * Matches file names against Windows-style wildcard patterns and looks for a matching file in one
 * folder. matches folds the case of both texts, tries the greedy matcher, then tries the ".*"
 * fallback. any_file_matches splits the pattern into folder and last part and runs matches over
 * the folder's ordinary files.
 */
#include "addin/services/file_search.h"

#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace addin::file_search {
namespace {

bool matches_folded(std::wstring_view name, std::wstring_view pattern) {
  // Greedy matching with one back-track point for the last "*" seen.
  std::size_t n = 0, p = 0, star = std::wstring_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == L'?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == L'*') {
      star = p++;
      resume = n;
    } else if (star != std::wstring_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == L'*') ++p;
  return p == pattern.size();
}

}  // namespace

bool matches(std::wstring_view name, std::wstring_view pattern) {
  const std::wstring folded_name = platform::text::fold_case(name);
  const std::wstring folded_pattern = platform::text::fold_case(pattern);
  if (matches_folded(folded_name, folded_pattern)) return true;
  // "name.*" also stands for the name without an extension.
  if (folded_pattern.ends_with(L".*") && folded_name.find(L'.') == std::wstring::npos)
    return matches_folded(folded_name, std::wstring_view(folded_pattern).substr(0, folded_pattern.size() - 2));
  return false;
}

bool any_file_matches(const std::filesystem::path& pattern, std::error_code& error) {
  namespace fs = std::filesystem;
  error.clear();
  // A bare name is searched in the current folder.
  const fs::path folder = pattern.has_parent_path() ? pattern.parent_path() : fs::path(".");
  const std::wstring wanted = platform::file::path_to_text(pattern.filename());
  std::error_code status_error;
  // A missing folder is kept apart from error, so it finds nothing without a message.
  if (!fs::is_directory(folder, status_error)) return false;
  fs::directory_iterator entries(folder, error);
  if (error) return false;
  for (const auto& entry : entries) {
    const std::wstring name = platform::file::path_to_text(entry.path().filename());
    std::error_code ignored;
    // Entries whose type cannot be read count as not regular and are skipped.
    if (name.starts_with(L".") || !entry.is_regular_file(ignored)) continue;
    if (matches(name, wanted)) return true;
  }
  return false;
}

}  // namespace addin::file_search
