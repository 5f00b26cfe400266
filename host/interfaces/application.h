#pragma once
// The application: the active document, the add-in object through which add-ins register their
// commands, the menu bar and the toolbars, the language and version, and the document events.
#include "host/interfaces/commands.h"
#include "host/interfaces/common.h"
#include "host/interfaces/document.h"

namespace host {

struct IApplicationEvents {
  virtual ~IApplicationEvents() = default;
  virtual void AfterNewDocumentOpen() {}
  // A document made from a template file (the file's path).
  virtual void AfterTemplateOpen(const std::wstring& file_name) {}
  virtual void AfterDocumentOpen(const std::wstring& file_name) {}
  virtual void AfterDocumentClose() {}
  // Before any command runs, the host's or an add-in's (its command id, its user number (0 for the
  // host's own commands) and the caption it was run by).
  virtual void BeforeCommandRun(long command_id, long user_number, const std::wstring& caption) {}
};

struct IApplication : IDispatch {
  QM_INTERFACE(IApplication, IDispatch, "{69663F38-EE6F-409F-9540-30E15ACD8E0A}");

  virtual cookie Advise(IApplicationEvents* sink) = 0;
  virtual void Unadvise(cookie which) = 0;

  virtual com_ptr<IAddIn> AddIn() = 0;
  // The open document, or null when none is open (the host holds one document at a time).
  virtual com_ptr<IDocument> ActiveDocument() = 0;
  virtual com_ptr<IMenuBar> MenuBar() = 0;
  virtual com_ptr<IToolbars> Toolbars() = 0;
  // The user interface language: 0 English, 1 French, 2 Italian, 3 Spanish, 4 German, ...
  virtual long Language() = 0;
  // The major version number of the host (17 unless camhost is told otherwise).
  virtual long Version() = 0;
};

}  // namespace host
