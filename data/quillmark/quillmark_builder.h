#pragma once
// Builds Quillmark databases from the SQL text beside this file: the front-end Quillmark.mde, the
// data back-end QMData.mdb that it links, and the workgroup system.mdw. Tests of every subsystem
// build their databases with it; the program qm-make-demo-db builds the demo into the build tree.
#include <filesystem>
#include <string>

namespace data {

// How the front-end reaches its back-end: an ordinary link (one connection answers for both) or
// a pass-through link whose provider string opens the back-end on its own connection.
enum class link_kind { link, pass_through };

struct quillmark_files {
  std::filesystem::path front_end;  // Quillmark.mde
  std::filesystem::path back_end;   // QMData.mdb
  std::filesystem::path workgroup;  // system.mdw
};

struct build_options {
  link_kind links = link_kind::link;
  bool demo_data = true;  // false: the tables and the version rows only
  // Extra text appended to a pass-through link's provider string (for example a back-end password,
  // to see that it never reaches a log in clear text).
  std::wstring extra_provider_keys;
};

// The folder of the SQL files (the source tree's data/quillmark).
std::filesystem::path sql_folder();

// Builds the three files into `folder` (created when missing), replacing older ones. The workgroup
// holds the user "Admin" with an empty password.
quillmark_files build_quillmark(const std::filesystem::path& folder, const build_options& options = {});

// Adds `tools` synthetic tools to a back-end, each with three parts (holder, extension, cutting
// part) and four cutting-data records, numbered from `first_tool`, in one transaction. The
// reference rows they point to (classes, machines, masks, material classes and materials) come
// from the demo data, which the back-end must hold.
void add_synthetic_tools(const std::filesystem::path& back_end, int tools, int first_tool = 100000);

}  // namespace data
