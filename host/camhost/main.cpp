// camhost: the CAM host as a program, without a window. It registers its own server library
// (libQMHost.so beside it) in the registry stand-in, makes the application through the registry as
// any client would, and runs the actions of its command line in order (camhost --help).
// The result is 0 when every action succeeded, 1 when one failed (the reason on standard error),
// 2 for a command line it does not understand.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/camhost/actions.h"
#include "host/camhost/report.h"
#include "host/camhost/tool_picture.h"
#include "host/control/host_control.h"
#include "host/interfaces/class_ids.h"
#include "platform/com/activation.h"
#include "platform/file/file.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"
#include "platform/system/file_size_limit.h"
#include "platform/text/text.h"

namespace {

using namespace host;
using host::camhost::action;
using platform::text::wide_to_utf8;

// Standard output and standard error get UTF-8, and endl flushes after each line.
void say(const std::wstring& line) { std::cout << wide_to_utf8(line) << std::endl; }
void complain(const std::wstring& line) { std::cerr << "camhost: " << wide_to_utf8(line) << std::endl; }

// A bad number raises usage_error, so during a run it ends the actions with result 2, not 1.
long whole_number(const std::wstring& text) {
  const auto parsed = platform::text::parse_integer(wide_to_utf8(text));
  if (!parsed) throw camhost::usage_error("\"" + wide_to_utf8(text) + "\" is no whole number");
  return static_cast<long>(*parsed);
}

void new_document(IHostApplication& host, const std::vector<std::wstring>& values) {
  const std::wstring& unit = values[0];
  const std::wstring& machine = values[1];
  // Any other spelling, such as "MM", is refused before the host is asked.
  if ((unit != L"mm" && unit != L"inch") || (machine != L"mill" && machine != L"lathe"))
    throw camhost::usage_error("--new takes mm or inch, then mill or lathe");
  host.new_document(unit == L"mm" ? unit_metric : unit_inch, machine == L"mill" ? machine_mill : machine_lathe);
}

// The active document; the actions that work on one fail without it.
com_ptr<IDocument> open_document(IApplication& application) {
  auto document = application.ActiveDocument();
  // main reports this through description_of and sets result 1.
  if (!document) throw _com_error(platform::E_UNEXPECTED, std::nullopt, L"No document is open.");
  return document;
}

// Replaces the file with the text; `what` names the file in the error ("The picture", "The report").
void write_output(const std::filesystem::path& file, std::string_view text, const std::wstring& what) {
  // replace_file gives a nonzero win32 code on failure; it becomes an HRESULT so main reports it
  // as any other COM failure, with result 1.
  if (const platform::win32_error code = platform::file::replace_file(file, text))
    throw _com_error(platform::hresult_from_win32(code), std::nullopt,
                     what + L" " + platform::file::path_to_text(file) + L" cannot be written.");
}

// The simulated tool named `tool_id` of the last simulation, drawn into the file.
void draw_tool(IApplication& application, const std::wstring& tool_id, const std::filesystem::path& file) {
  const auto document = open_document(application);
  const auto machine = document->Simulation()->Machine();
  // A null machine is taken as no simulation yet.
  if (!machine) throw _com_error(platform::E_UNEXPECTED, std::nullopt, L"No simulation has run: --simulate first.");
  const auto tools = machine->Tools();
  com_ptr<ISimTool> tool;
  // Items count from 1; the loop stops at the first tool whose name equals tool_id exactly, case
  // included.
  for (long i = 1; i <= tools->Count() && !tool; ++i)
    if (tools->Item(i)->Name() == tool_id) tool = tools->Item(i);
  if (!tool) throw _com_error(platform::E_INVALIDARG, std::nullopt, L"The simulation has no tool " + tool_id + L".");
  write_output(file, camhost::tool_picture(*tool), L"The picture");
}

void run(IHostApplication& host, IApplication& application, const action& next) {
  const auto& v = next.values;
  switch (next.what) {
    case action::kind::knowledge_base: host.set_knowledge_base_file(platform::file::text_to_path(v[0])); break;
    case action::kind::language: host.set_language(whole_number(v[0])); break;
    case action::kind::version: host.set_version(whole_number(v[0])); break;
    case action::kind::new_document: new_document(host, v); break;
    case action::kind::open: host.open_document(platform::file::text_to_path(v[0])); break;
    case action::kind::open_template: host.open_template(platform::file::text_to_path(v[0])); break;
    case action::kind::connect:
      for (const auto& line : host.connect_add_ins()) say(L"add-in " + line);
      break;
    case action::kind::command: host.run_command(v[0]); break;
    case action::kind::operation: {
      const auto document = open_document(application);
      // The minutes may be fractional; a value that is no number raises usage_error (result 2).
      const auto minutes = platform::text::parse_double(wide_to_utf8(v[2]));
      if (!minutes) throw camhost::usage_error("--operation needs its minutes as a number");
      platform::com::com_cast<IHostDocument>(document)->AddOperation(v[0], v[1], *minutes);
      break;
    }
    case action::kind::setup: {
      const auto document = open_document(application);
      // The setup the document's machine uses, set by name as a client of the setup does.
      const com_ptr<IDispatch> setup =
          document->MachineType() == machine_lathe ? com_ptr<IDispatch>(document->LatheSetup()) : document->MillSetup();
      // The value goes as a text variant, whatever the member's type.
      platform::com::invoke_put(setup.get(), v[0], {_variant_t(v[1])});
      break;
    }
    case action::kind::property: {
      const auto document = open_document(application);
      const auto properties = document->CustomProperties();
      com_ptr<ICustomProperty> property;
      for (long i = 1; i <= properties->Count() && !property; ++i)
        if (platform::text::iequals(properties->Item(i)->Name(), v[0])) property = properties->Item(i);
      if (property) property->Value(_variant_t(v[1]));
      else properties->Add(v[0], v[0], property_text, _variant_t(v[1]));
      break;
    }
    case action::kind::simulate: host.run_simulation(); break;
    case action::kind::picture: draw_tool(application, v[0], platform::file::text_to_path(v[1])); break;
    case action::kind::save: host.save_document(platform::file::text_to_path(v[0])); break;
    case action::kind::print:
      // --print and --report build the same report; --print writes it to standard output and
      // --report replaces the file.
      std::cout << wide_to_utf8(camhost::report(application, host.knowledge_base_file()));
      break;
    case action::kind::report:
      write_output(platform::file::text_to_path(v[0]),
                   wide_to_utf8(camhost::report(application, host.knowledge_base_file())), L"The report");
      break;
    case action::kind::close: host.close_document(); break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::fail_writes_past_file_size_limit();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // --help and -h count only as the first argument; anywhere else they are unknown switches and
  // give 2.
  if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
    std::cout << camhost::usage_text;
    return 0;
  }
  std::vector<action> actions;
  try {
    // All arguments are parsed before the server is registered, so a bad command line does nothing
    // but print the usage and return 2.
    actions = camhost::parse_actions(arguments);
  } catch (const camhost::usage_error& e) {
    std::cerr << "camhost: " << e.what() << "\n" << camhost::usage_text;
    return 2;
  }

  int result = 0;
  try {
    // A failure here or in making the application reaches the outer catch and returns 1 before any
    // action runs.
    platform::com::register_server(platform::process::program_folder() / "libQMHost.so");
    const auto host = platform::com::create_instance<IHostApplication>(CLSID_Application);
    const auto application = platform::com::com_cast<IApplication>(host);
    // An action that fails stops the rest; result keeps 1 for a COM failure and 2 for a usage
    // error found while running.
    for (const auto& next : actions) {
      try {
        run(*host, *application, next);
      } catch (const _com_error& e) {
        complain(platform::com::description_of(e));
        result = 1;
      } catch (const camhost::usage_error& e) {
        std::cerr << "camhost: " << e.what() << "\n";
        result = 2;
      }
      // Event-sink failures are reported after every action but never change the result.
      for (const auto& failure : host->take_event_failures()) complain(L"an event sink failed: " + failure);
      if (result != 0) break;
    }
    // Reached after the last action or after the first failure alike: add-ins are disconnected and
    // the document closed, then failures of sinks fired by that are reported.
    host->disconnect_add_ins();
    host->close_document();
    for (const auto& failure : host->take_event_failures()) complain(L"an event sink failed: " + failure);
  } catch (const _com_error& e) {
    complain(platform::com::description_of(e));
    // A COM failure while cleaning up also lands here and gives 1, whatever result held.
    return 1;
  }
  return result;
}
