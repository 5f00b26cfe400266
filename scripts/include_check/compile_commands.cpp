/*
 * Reads the compile database into pairs of source and object file. Each entry's file is made
 * canonical and relative to the source root, and entries outside the root or under a build tree
 * are skipped. The object path comes from the -o option, found in the entry's argument array or in
 * its split command string. build_trees remembers each folder's answer, so a folder is looked up
 * on disk at most once per call.
 */
#include "scripts/include_check/compile_commands.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace scripts::include_check {
namespace {

namespace fs = std::filesystem;

// The "arguments" array is used when present; otherwise "command" is split. at() raises for an
// entry with neither.
std::vector<std::string> arguments_of(const nlohmann::json& entry) {
  if (const auto arguments = entry.find("arguments"); arguments != entry.end())
    return arguments->get<std::vector<std::string>>();
  return split_command_line(entry.at("command").get<std::string>());
}

// The path after "-o", or joined to it ("-ofile").
std::string output_of(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // A "-o" that is the last argument has no path; it also fails the next test, since its size is
    // 2, so the result stays empty and the caller raises.
    if (arguments[i] == "-o" && i + 1 < arguments.size()) return arguments[i + 1];
    // The joined form: "-oobj/a.o" gives "obj/a.o".
    if (arguments[i].starts_with("-o") && arguments[i].size() > 2) return arguments[i].substr(2);
  }
  return {};
}

// Whether a folder of the tree, or one above it up to the root, is a build tree.
class build_trees {
 public:
  explicit build_trees(fs::path root) : root_(std::move(root)) {}

  bool holds(const fs::path& relative_folder) {
    for (fs::path folder = relative_folder; !folder.empty(); folder = folder.parent_path()) {
      // try_emplace stores a placeholder only the first time a folder is met, so the disk is asked
      // once. For "gen/x/y" the walk asks "gen/x/y", "gen/x" and "gen", never the root itself.
      const auto [known, added] = answers_.try_emplace(folder.generic_string(), false);
      if (added) known->second = fs::exists(root_ / folder / "CMakeCache.txt");
      if (known->second) return true;
    }
    return false;
  }

 private:
  fs::path root_;
  std::map<std::string, bool> answers_;
};

}  // namespace

std::vector<compiled_source> read_compile_commands(const fs::path& database, const fs::path& source_root) {
  std::ifstream in(database);
  if (!in) throw std::runtime_error(database.string() + ": cannot be read");
  nlohmann::json entries;
  try {
    entries = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(database.string() + ": " + error.what());
  }
  // Both sides are made canonical, so a ".." or a symbolic link cannot hide a file that lies under
  // the root.
  const fs::path root = fs::weakly_canonical(source_root);
  build_trees generated(root);
  std::vector<compiled_source> found;
  for (const nlohmann::json& entry : entries) {
    const fs::path directory = entry.at("directory").get<std::string>();
    const fs::path file = fs::weakly_canonical(directory / entry.at("file").get<std::string>());
    const fs::path relative = file.lexically_relative(root);
    // An empty result means the file cannot be expressed relative to the root, and a leading ".."
    // means it lies outside it.
    if (relative.empty() || *relative.begin() == "..") continue;
    if (generated.holds(relative.parent_path())) continue;
    const std::string output = output_of(arguments_of(entry));
    if (output.empty()) throw std::runtime_error(database.string() + ": no object file for " + file.string());
    // The object path is taken relative to the entry's directory; an absolute output path replaces
    // the directory.
    found.push_back({relative.generic_string(), directory / output});
  }
  return found;
}

std::vector<std::string> split_command_line(std::string_view command) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  for (std::size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    // A run of blanks gives no empty word. A quoted empty string ('') still sets in_word, so it
    // yields an empty word.
    if (c == ' ' || c == '\t' || c == '\n') {
      if (in_word) words.push_back(std::move(word));
      word.clear();
      in_word = false;
      continue;
    }
    in_word = true;
    if (c == '\'') {
      const std::size_t end = command.find('\'', i + 1);
      word.append(command.substr(i + 1, end - i - 1));
      // Without a closing quote, the rest of the command joins the word and the loop ends.
      i = end == std::string_view::npos ? command.size() : end;
    } else if (c == '"') {
      // The loop stops on the closing quote, and the outer ++i steps past it. Example: "a\"b"
      // gives a"b, while "a\nb" keeps its backslash.
      for (++i; i < command.size() && command[i] != '"'; ++i) {
        if (command[i] == '\\' && i + 1 < command.size() &&
            std::string_view("\"\\$`").find(command[i + 1]) != std::string_view::npos)
          ++i;
        word.push_back(command[i]);
      }
    } else if (c == '\\' && i + 1 < command.size()) {
      // A backslash that is the last character falls through to the last branch and is kept as it
      // is.
      word.push_back(command[++i]);
    } else {
      word.push_back(c);
    }
  }
  if (in_word) words.push_back(std::move(word));
  return words;
}

}  // namespace scripts::include_check
