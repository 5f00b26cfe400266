#include "makelist/window/list_saving.h"

#include "makelist/core/language_lines.h"
#include "makelist/database/tool_list_queries.h"

namespace makelist {
namespace {

enum class list_choice { create, overwrite, add };

struct decision {
  save_result result = save_result::saved;  // anything but saved: stop with it
  list_choice choice = list_choice::create;
};

void show_locked(const program_state& state) { show_message(GetText(state.language, L"listlocked"), default_title); }

// What the user wants done with an existing list: from the quiet mode, else from the question.
decision ask_about_existing_list(const program_state& state) {
  if (state.header.quiet_mode == L"OVERWRITE") return {.choice = list_choice::overwrite};
  if (state.header.quiet_mode == L"APPEND") return {.choice = list_choice::add};
  const language_table& texts = state.language;
  const std::wstring prompt = GetText(texts, L"toollistexists");
  const std::vector<std::wstring> captions{GetText(texts, L"overwrite"), GetText(texts, L"add"),
                                           GetText(texts, L"cancel")};
  switch (CustomMsgBox(prompt, program_title, captions)) {
    case 0: return {.choice = list_choice::overwrite};
    case 1: return {.choice = list_choice::add};
    default: return {.result = save_result::cancelled};
  }
}

// The lock test, the question and the ident test, before anything is written.
decision decide(const program_state& state, const RecordsetPtr& list, const std::wstring& ident) {
  if (!list->IsEOF()) {
    if (is_locked(state.db(), list->GetValue(L"nr"))) {
      show_locked(state);
      return {.result = save_result::locked};
    }
    return ask_about_existing_list(state);
  }
  if (!is_list_number(ident)) {
    ShowIfMessages(state.line(line_list_name_not_a_number));
    return {.result = save_result::no_ident};
  }
  return {.choice = list_choice::create};
}

bool is_empty_text(const _variant_t& value) { return value.vt() == platform::VT_BSTR && value.text().empty(); }

void write_header(program_state& state, const RecordsetPtr& list, list_choice choice, const window_texts& texts,
                  double now) {
  Database& db = state.db();
  if (choice == list_choice::create) {
    list->AddNew();
    list->PutValue(L"Ident", _variant_t(texts.ident));
  } else {
    list->Edit();
    if (choice == list_choice::overwrite) delete_list_rows(db, list->GetValue(L"nr"));
  }
  list->PutValue(L"MDate", _variant_t::of_date(now));
  // A stored description stays; only a new list or an empty one takes the window's.
  if (choice == list_choice::create || is_empty_text(list->GetValue(L"Descript")))
    list->PutValue(L"Descript", _variant_t(texts.description));
  list->PutValue(L"MSign", _variant_t(L"QMMakeList"));
  list->PutValue(L"Who", _variant_t(texts.user));
  if (!texts.machine.empty()) {
    if (const auto machine = enabled_machine_number(db, texts.machine)) {
      state.header.machine_number = std::to_wstring(*machine);
      list->PutValue(L"MachineNR", _variant_t::of_i4(*machine));
    }
  }
  if (!texts.material.empty()) {
    if (const auto material = material_class_number(db, texts.material)) {
      state.header.material_code = std::to_wstring(*material);
      list->PutValue(L"MatClassNr", _variant_t::of_i4(*material));
    }
  }
  list->PutValue(L"ncp", _variant_t(texts.nc_program));
  list->Update();
  list->Close();
}

}  // namespace

save_result save_list(program_state& state, const window_texts& texts, double now) {
  Database& db = state.db();
  state.header.list_ident = texts.ident;
  for (;;) {
    const decision decided = decide(state, find_list(db, texts.ident), texts.ident);
    if (decided.result != save_result::saved) return decided.result;

    begin_list_write(state);
    const RecordsetPtr list = find_list(db, texts.ident);
    // The list came or went while the user decided: decide anew on what is there now.
    if (list->IsEOF() != (decided.choice == list_choice::create)) {
      abandon_list_write(state);
      continue;
    }
    // Locked meanwhile: the test inside the transaction is the one that counts.
    if (decided.choice != list_choice::create && is_locked(db, list->GetValue(L"nr"))) {
      abandon_list_write(state);
      show_locked(state);
      return save_result::locked;
    }
    write_header(state, list, decided.choice, texts, now);
    return save_result::saved;
  }
}

}  // namespace makelist
