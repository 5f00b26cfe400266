/*
 * Checks the folders' directions on linked symbols. upward_calls maps each defined symbol to every
 * source that defines it. For each symbol a file needs, it then asks forbidden whether the file
 * may include that definer; only when no definer is allowed does it report, with all definers
 * listed. read_compiled_tree pairs each source from the compile database with its object's
 * symbols, giving upward_calls its input.
 */
#include "scripts/include_check/call_rules.h"

#include <algorithm>
#include <map>
#include <optional>

#include "scripts/include_check/compile_commands.h"

namespace scripts::include_check {

std::vector<call_violation> upward_calls(std::span<const compiled_file> files, std::span<const folder_rule> rules) {
  std::map<std::string_view, std::vector<std::string_view>> definers;
  for (const compiled_file& file : files)
    for (const std::string& symbol : file.symbols.defined) definers[symbol].push_back(file.source);

  std::vector<call_violation> found;
  for (const compiled_file& file : files) {
    for (const std::string& symbol : file.symbols.needed) {
      const auto defined = definers.find(symbol);
      if (defined == definers.end()) continue;
      std::optional<std::string> why;
      for (std::string_view definer : defined->second) {
        // Each definer is judged as a quoted include by the include rules. Stopping at the first
        // allowed definer leaves why empty, so the symbol is not reported.
        why = forbidden(file.source, {std::string(definer), false}, rules);
        if (!why) break;
      }
      if (!why) continue;
      std::string where;
      for (std::string_view definer : defined->second) where.append(where.empty() ? "" : " ").append(definer);
      found.push_back({file.source, symbol, std::move(where), *std::move(why)});
    }
  }
  std::sort(found.begin(), found.end(), [](const call_violation& a, const call_violation& b) {
    return a.file != b.file ? a.file < b.file : a.symbol < b.symbol;
  });
  // After sorting, equal file and symbol pairs are neighbours, so a symbol a file needs more than
  // once is reported once.
  found.erase(std::unique(found.begin(), found.end(),
                          [](const call_violation& a, const call_violation& b) {
                            return a.file == b.file && a.symbol == b.symbol;
                          }),
              found.end());
  return found;
}

std::vector<compiled_file> read_compiled_tree(const std::filesystem::path& compile_commands,
                                              const std::filesystem::path& source_root) {
  std::vector<compiled_file> files;
  for (const compiled_source& source : read_compile_commands(compile_commands, source_root))
    files.push_back({source.source, read_object_symbols(source.object)});
  return files;
}

}  // namespace scripts::include_check
