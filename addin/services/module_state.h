#pragma once
// What the parts of the add-in share: the state the add-in object (Connect) sets up when the host
// connects it and hands to its commands, event handlers and services. One add-in object owns one
// module_state, so two add-in objects (as in tests) never share it.
#include <filesystem>
#include <memory>
#include <string>

#include "addin/services/cls_ini_file.h"
#include "host/interfaces/application.h"
#include "shapeload/interface/qm_esprit_get_shape.h"

namespace addin {

using host::com_ptr;

class module_state {
 public:
  // `library_file` is the add-in library's file; its folder holds the configuration file, the
  // language files and the toolbar bitmaps.
  explicit module_state(std::filesystem::path library_file);
  ~module_state();
  module_state(const module_state&) = delete;
  module_state& operator=(const module_state&) = delete;

  // The name of the commands, the menu entry, the toolbar and its registry key, and the start of
  // the language file's name: "QMEsprit" from the connection on.
  std::wstring AddInName;
  // The one shape loader, from the connection to the shutdown.
  com_ptr<shapeload::_QMEspGraphic> ShapeLoader;
  // True while the tool-file import runs; the tool-modify handler then leaves the tools alone.
  bool ImportBusy = false;
  // True while a modified tool waits in modified_tool for its deferred update.
  bool ToolModified = false;
  // The add-in's one INI reader, made on first use. Every reader sets its FileName and SectionName
  // right before it reads, so the object carries no meaning from one use to the next.
  clsIniFile& LanguageIni();
  void release_language_ini() noexcept;

  // Members of the add-in object that its services and handlers use as well: the application that
  // connected it, and the tool waiting for its deferred update.
  com_ptr<host::IApplication> Application;
  com_ptr<host::ITool> modified_tool;

  const std::filesystem::path& library_file() const noexcept { return library_file_; }
  // The folder of the add-in library.
  std::filesystem::path addin_directory() const { return library_file_.parent_path(); }

 private:
  std::filesystem::path library_file_;
  std::unique_ptr<clsIniFile> language_ini_;
};

}  // namespace addin
