#include "addin/knowledge/knowledge_base_import.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "addin/knowledge/cutting_data_file.h"
#include "addin/knowledge/cutting_data_writer.h"
#include "addin/knowledge/tools_by_number.h"
#include "addin/services/environment.h"
#include "addin/services/messages.h"
#include "addin/services/run_time_errors.h"
#include "addin/services/settings.h"
#include "host/interfaces/class_ids.h"
#include "host/interfaces/document.h"
#include "host/interfaces/knowledge_base.h"
#include "platform/com/activation.h"
#include "platform/com/events.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace addin {
namespace {

using platform::_variant_t;

// Points the ToolMaterial of each tool at the cutter material, flagged as changed.
void set_cutter_material(const std::vector<com_ptr<host::ITool>>& tools, const std::wstring& cutter_material_id) {
  for (const auto& tool : tools) {
    const auto parameter = must(must(tool).Parameters()).Item(_variant_t(L"ToolMaterial"));
    must(parameter).Value(_variant_t(cutter_material_id));
    parameter->Modified(true);
  }
}

// Every record of the file into the knowledge base, and the cutter materials into the tools that
// carry the records' numbers. The knowledge base and the document's tools are taken at the first
// record, so a file without records needs neither. A record with a number that does not read as
// one is passed over and named in `passed_over`.
void import_records(module_state& state, const std::filesystem::path& file, std::vector<std::wstring>& passed_over) {
  const cutting_data_text lines = read_cutting_data_file(file);
  std::optional<cutting_data_writer> writer;
  std::optional<tools_by_number> tools;
  for (std::size_t index = 0; index < lines.line_count(); ++index) {
    const std::wstring line = lines.line(index);
    if (is_skipped_line(line)) continue;
    const cutting_data_record record = parse_cutting_data_line(line);
    if (record.unreadable) {
      passed_over.push_back(unreadable_number_line(record_name(record), *record.unreadable));
      continue;
    }
    if (!writer) {
      writer.emplace(platform::com::create_instance<host::IKnowledgeBase>(host::CLSID_KnowledgeBase));
      tools.emplace(must(must(must(state.Application).ActiveDocument()).Tools()).Items());
    }
    const std::wstring cutter_material_id = writer->write(record);
    set_cutter_material(tools->find(record.tool), cutter_material_id);
  }
}

// The value of "OutputMSG" asks for the reminder when it is 1 or not a number at all.
bool reminder_wanted(module_state& state) {
  bool wanted = true;
  skip_failure([&] {
    const std::wstring setting = global::config_value(state, L"OutputMSG", L"0");
    if (const auto number = platform::text::parse_double(setting)) wanted = *number == 1;
  });
  return wanted;
}

// Speeds and feeds only show for a selected material: reminds the user when the document has
// none. Nothing here fails the import.
void remind_without_material(module_state& state, const com_ptr<host::ICustomProperties>& document_properties) {
  if (!reminder_wanted(state)) return;
  bool selected = false;
  skip_failure(
      [&] { selected = document_properties->Item(_variant_t(L"KBM_StandardName"))->Value().to_text() != L"None"; });
  if (selected) return;
  skip_failure([&] {
    show_message(global::language_text(state, L"KBM", L"noMat", L"no material selected in the kbm setup!") + L"\r\n" +
                 global::language_text(state, L"KBM", L"noFS", L"no speeds and feeds will appear!"));
  });
}

}  // namespace

void ImportKnowledgeBase(module_state& state) {
  std::filesystem::path file;
  std::vector<std::wstring> passed_over;
  com_ptr<host::ICustomProperties> document_properties;
  std::optional<std::wstring> failure;
  try {
    file = platform::file::text_to_path(global::GetEnvironmentValue(state, L"QMEspritExportPath") + L"/" +
                                        cutting_data_file_name);
    import_records(state, file, passed_over);
    document_properties = must(must(state.Application).ActiveDocument()).CustomProperties();
  } catch (...) {
    failure = platform::com::failure_of(std::current_exception()).description;
  }
  skip_failure([&] {
    report_passed_over(state, L"RecordsPassedOver",
                       L"these cutting-data records were not imported: a number of theirs does not read as one: ", file,
                       passed_over);
  });
  if (failure) {
    show_message(*failure);
    return;
  }
  remind_without_material(state, document_properties);
}

}  // namespace addin
