/*
 * Holds the picker's English catalogue of resource keys and offers it three ways: as the whole
 * list, as one entry by key, and as a formatted text.
 */
#include "picker/core/picker_messages.h"

namespace qmte {
namespace {

// Each entry is a key, a number and the English text; in every entry here the number equals the
// count of %s in the text, as in ta_found_records with 2 and "%s/%s". The & in a label text marks
// the letter of its keyboard shortcut. commandhelp takes the whole options description as its
// single argument.
constexpr ucl::i18n::message messages[] = {
    // Start-up and options.
    {"err_unknown_opt", 1, L"Unknown option: %s"},
    {"err_use_unknown", 0, L"The command line cannot be read. Start the program with --Help to see its options."},
    {"err_unknown_cfg", 0, L"The configuration file QM-ToolExport.cfg holds a line that cannot be read."},
    {"err_invalid_opt", 1, L"Invalid option: %s"},
    {"err_mode_conflict", 0, L"Only one of the options Tool, List and Machine may be given."},
    {"err_invalid_db_auth", 0, L"The Quillmark database refused the user name or the password."},
    {"commandhelp", 1, L"%s"},  // the description of the options
    {"no_portname_defined", 0, L"No application defined for parameter \"PortName\""},
    {"portname_not_found", 1, L"The application \"%s\" named by the parameter \"PortName\" was not found."},
    {"err_no_qm", 0, L"Cannot find QMData. Use command line to specify it"},
    {"err_no_dialogs", 0,
     L"The tool picker cannot show its dialogs here. Start it with Tool, List or Machine and a number to export "
     L"without them."},
    {"err_no_tool_no_dialogs", 1,
     L"The database has no tool %s, and no dialog can be shown here to choose one. Nothing was exported."},
    {"err_no_list_no_dialogs", 1,
     L"The database has no tool list %s, and no dialog can be shown here to choose one. Nothing was exported."},
    {"err_no_machine_no_dialogs", 1,
     L"The database has no machine %s, and no dialog can be shown here to choose one. Nothing was exported."},
    // Main window and port application.
    {"ta_group", 0, L"Tool Assembly"},
    {"label_ident", 0, L"&Ident:"},
    {"tl_group", 0, L"Tool List"},
    {"label_listname", 0, L"List &name:"},
    {"m_group", 0, L"Machines"},
    {"label_machine", 0, L"&Machine:"},
    {"err_postprocess_create", 1, L"Cannot execute post-process:\n %s \n\n"},
    {"err_postprocess_create_title", 0, L"Port application"},
    // Tool-list and machine pickers.
    {"tl_col1", 0, L"List name"},
    {"tl_col2", 0, L"Description"},
    {"tl_col3", 0, L"NC program"},
    {"tl_col4", 0, L"Machine"},
    {"ml_col_name", 0, L"Machine"},
    {"ml_col_rem", 0, L"Remark"},
    {"machines_title", 0, L"Search for Machines"},
    {"machines_filter_title", 0, L"Machine Name"},
    {"machines_search_btn", 0, L"Execute Search"},
    {"tl_query_err_title", 0, L"Search failed"},
    {"tl_update_err_title", 0, L"Choice not recorded"},
    {"tl_update_err_no_user", 0, L"The database has no settings row for this user, so the choice cannot be recorded."},
    // Tool search.
    {"ta_title", 0, L"Tool Assembly by Class Selector"},
    {"ta_all_classes", 0, L"All"},
    {"ta_search", 0, L"Search"},
    {"ta_list_classes", 0, L"List"},
    {"ta_all_machines", 0, L"All"},
    {"ta_preferred_only", 0, L"Only preferred tools"},
    {"ta_nonempty_tools", 0, L"Tool Assemblies with Corresponding Records"},
    {"ta_found_records", 2, L"%s/%s"},
    {"err_filter_not_number", 1, L"The filter value \"%s\" is not a number."},
    {"ta_col_dmc", 0, L"DMC"},
    {"ta_col_length", 0, L"Length"},
    {"ta_col_radius", 0, L"Radius"},
    {"ta_col_arc", 0, L"Angle"},
    {"ta_col_nr", 0, L"Nr"},
    {"ta_col_descript", 0, L"Description"},
    {"ta_col_design", 0, L"Design"},
    // Class selector.
    {"cs_title", 0, L"Quillmark Class Selector"},
    {"cs_tree_title", 0, L"Please select Quillmark class:"},
    {"cs_mru_title", 0, L"Recently used classes:"},
};

// All three functions below read this one object, so a text added to the array is found by its key
// and listed without further registration.
constexpr ucl::i18n::message_catalogue picker_catalogue{messages};

}  // namespace

// The entries come back in the order of the array above, grouped by the window that uses them.
std::span<const ucl::i18n::message> picker_messages() { return picker_catalogue.entries(); }

// The array is fixed when the program is built, so a key it lacks is a fault of the calling code
// and not of the resource file.
const ucl::i18n::message& picker_message(std::string_view key) { return picker_catalogue.find(key); }

std::wstring picker_text(std::string_view key, std::initializer_list<std::wstring> arguments) {
  // Example: picker_text("ta_found_records", {L"3", L"10"}) with the English text gives "3/10".
  return ucl::i18n::format_message(picker_message(key), arguments);
}

}  // namespace qmte
