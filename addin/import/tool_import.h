#pragma once
// One run of "Tool from Quillmark" once the tool file is open: each row creates or updates its tool
// in the active document, with its parameters, placement, shifts, user model or contour and
// cutting-tool group; at the end the document is refreshed and the cutting data are imported.
#include <filesystem>
#include <string>
#include <vector>

#include "addin/import/tool_file.h"
#include "addin/import/tool_lookup.h"
#include "addin/services/module_state.h"
#include "host/interfaces/document.h"

namespace addin {

class tool_import {
 public:
  // `tool_file` names the file in messages.
  tool_import(module_state& state, com_ptr<host::IDocument> document, std::filesystem::path tool_file);

  // Every row to the end: true. A row with fewer than 127 fields (" wrong Format!" and the path)
  // or a file that cannot be read on (the failure and the path) ends the rows with a message:
  // false. The tools of the rows before stay. A row with a number field that does not read as a
  // number is passed over, and one message at the end names each such tool and field. A tool that
  // cannot be made (a style the host does not know) fails this with the host's error, for the
  // command to hand back to the host.
  bool read_rows(tool_file::reader& rows);

  // After every row: the document refreshed and the cutting data imported.
  void finish();

 private:
  bool import_rows(tool_file::reader& rows, std::vector<std::wstring>& passed_over);
  void import_row(const tool_file::row& row);
  com_ptr<host::ITool> make_tool(const tool_file::row& row);
  bool has_user_model(const std::wstring& model) noexcept;
  void attach_model_or_contour(const com_ptr<host::ITool>& tool, const tool_file::row& row);

  module_state& state_;
  com_ptr<host::IDocument> document_;
  std::filesystem::path tool_file_;
  kept_tools tools_;
  com_ptr<host::IToolFactory> factory_;
};

}  // namespace addin
