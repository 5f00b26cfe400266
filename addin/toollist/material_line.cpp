/*
 * Decides from the document's material standard whether a material line is written and whether
 * later failing steps end the command or are skipped. It also cuts the material code out of the
 * condition name.
 */
#include "addin/toollist/material_line.h"

#include "addin/services/messages.h"
#include "addin/services/settings.h"
#include "addin/services/value_text.h"

namespace addin {
namespace {

using platform::_variant_t;

constexpr wchar_t material_key[] = L"HARLUNDMaterialCode";

_variant_t document_property(host::IDocument& document, const wchar_t* name) {
  return must(must(document.CustomProperties()).Item(_variant_t(name))).Value();
}

}  // namespace

std::wstring MaterialCodeFromCondition(module_state& state, const std::wstring& condition) {
  // Positions from 1, 0 for a missing brace, as the code was always cut.
  const std::size_t open = condition.find(L'{');
  const std::size_t close = condition.find(L'}');
  const long o = open == std::wstring::npos ? 0 : static_cast<long>(open) + 1;
  const long c = close == std::wstring::npos ? 0 : static_cast<long>(close) + 1;
  // For "C45 {4711}", o = 5, c = 10 and length 4, so substr(5, 4) gives "4711". With no "}", c is
  // 0, so length is negative and the code is empty.
  const long length = c - o - 1;
  std::wstring code =
      length >= 0 ? condition.substr(static_cast<std::size_t>(o), static_cast<std::size_t>(length)) : L"";
  if (!reads_as_number(code))
    show_message(global::language_text(state, L"MSG", L"noHarlundMaterialCode",
                                       L"not the right HarlundMaterialCode in the interfacefile!"));
  return code;
}

void write_material_line(list_writing& writing) {
  host::IDocument& document = must(writing.document);
  std::wstring standard;
  bool standard_read = true;
  try {
    standard = value_text(document_property(document, L"KBM_StandardName"));
  } catch (const platform::_com_error&) {
    standard_read = false;
  }
  // An unreadable standard is met as "None"; returning before skip_failures keeps later failures
  // ending the command.
  if (!standard_read || standard == L"None") {
    writing.file.line(std::wstring(material_key) + L":");
    return;
  }
  // Switched before the condition is read, so later steps are skipped on failure even when no
  // material line is written.
  writing.policy.skip_failures();
  std::wstring condition;
  try {
    condition = document_property(document, L"KBM_PartMaterialConditionName").to_text();
  } catch (const platform::_com_error&) {
    return;  // no material line at all
  }
  writing.file.header(material_key, MaterialCodeFromCondition(writing.state, condition));
}

}  // namespace addin
