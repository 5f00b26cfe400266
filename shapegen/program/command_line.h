#pragma once
// The two command lines of the shape generator, read from the argument vector: a switch is one
// argument and its value the next one, which is never taken for a switch (so "/P /srv/shapes"
// works). Switch names compare without regard to case; values keep their case and are trimmed.
//
// Option form (the export program): /T n, /L n, /P folder, /PREFIX text, /GEO.
// Port form (the database program), chosen by an argument beginning "/Application:" (exact case):
// /Application:file /Instance:name /Database:name /Path:folder, each value in its own argument.
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace shapegen {

struct option_form {
  std::optional<std::wstring> tool;       // the text of /T, not yet a number
  std::optional<std::wstring> tool_list;  // the text of /L
  std::optional<std::wstring> export_path;
  std::optional<std::wstring> prefix;
  bool geo = false;
};

struct port_form {
  std::wstring application;  // the database file
  std::optional<std::wstring> instance;
  std::optional<std::wstring> path;
};

struct command_line {
  enum class form_kind { empty, option, port };
  form_kind form = form_kind::empty;
  option_form options;
  port_form port;
};

// Arguments are UTF-8, without the program's name. No argument, or only blank ones, is the empty
// command line. Unknown arguments are passed over; the first occurrence of a switch counts; a
// switch without a following argument has the empty value.
command_line parse_command_line(std::span<const std::string> arguments);

// A folder value as the export path: trimmed, with "/" appended when it does not end in one; the
// empty value stays empty (the current folder).
std::wstring folder_with_separator(std::wstring_view folder);

// A prefix becomes part of a file name inside the export folder, so it may hold neither "/" nor "..".
bool is_allowed_prefix(std::wstring_view prefix);

// The box text for an empty command line.
std::wstring usage_text();

}  // namespace shapegen
