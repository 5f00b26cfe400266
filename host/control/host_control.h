#pragma once
// What the host itself does with its application and documents, which no add-in does: make, open,
// save and close documents, connect the registered add-ins, run a command or a simulation. The
// application object answers for IHostApplication and a document for IHostDocument (by
// QueryInterface); camhost and the test fixture (host/testing) drive the host through them.
#include <filesystem>

#include "host/interfaces/application.h"

namespace host {

struct IHostDocument : IDispatch {
  QM_INTERFACE(IHostDocument, IDispatch, "{418E3AC0-A2D0-4785-9E00-44313E7B6389}");
  // The file the document was opened from or last saved to; empty for a new document.
  virtual std::filesystem::path FilePath() = 0;
  // Adds an operation that uses the tool of that ToolID for `minutes`.
  virtual com_ptr<IOperation> AddOperation(const std::wstring& name, const std::wstring& tool_id, double minutes) = 0;
};

struct IHostApplication : IDispatch {
  QM_INTERFACE(IHostApplication, IDispatch, "{096A8E51-92B2-4009-A66A-06F44C8B9E1C}");

  // Each closes the open document first (BeforeDocumentClose, AfterDocumentClose) and then raises
  // AfterNewDocumentOpen, AfterDocumentOpen or AfterTemplateOpen. A file that cannot be read
  // fails with a _com_error naming the file and what is wrong, and the open document stays open.
  virtual com_ptr<IDocument> new_document(long unit_code, long machine_type) = 0;
  virtual com_ptr<IDocument> open_document(const std::filesystem::path& file) = 0;
  // A new, unnamed document with the contents of the file.
  virtual com_ptr<IDocument> open_template(const std::filesystem::path& file) = 0;
  // Writes the open document to a temporary file beside `file` and then puts it in the file's
  // place, so the file is either the old or the new document, never a part of one.
  virtual void save_document(const std::filesystem::path& file) = 0;
  virtual void close_document() = 0;

  // Connects the add-ins registered with LoadBehavior 1 (host/interfaces/addin_registration.h);
  // gives one line per add-in: "<ProgID>: connected" or "<ProgID>: <why not>". A connected add-in
  // holds the application, so the host disconnects them before it lets the application go.
  virtual std::vector<std::wstring> connect_add_ins() = 0;
  virtual void disconnect_add_ins() = 0;

  // Runs the menu entry or toolbar button with that caption or screen tip (letter case ignored):
  // BeforeCommandRun, then, for an add-in's command, OnCommandUI and OnCommand. A caption that
  // names nothing, or a command its add-in disables, fails with E_INVALIDARG.
  virtual void run_command(const std::wstring& caption) = 0;
  // Runs a simulation of the open document (see simulation.h); E_UNEXPECTED without one.
  virtual void run_simulation() = 0;

  virtual void set_language(long language) = 0;
  virtual void set_version(long version) = 0;
  // The knowledge-base file that CLSID_KnowledgeBase opens (created with its tables when missing).
  virtual std::filesystem::path knowledge_base_file() = 0;
  virtual void set_knowledge_base_file(const std::filesystem::path& file) = 0;

  // What went wrong in event sinks since the last call ("OnCommand: <description>"), so the host
  // can show it; the sinks' failures never stop the host.
  virtual std::vector<std::wstring> take_event_failures() = 0;
};

}  // namespace host
