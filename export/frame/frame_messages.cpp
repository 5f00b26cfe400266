/*
 * Holds the frame's message catalogue, a fixed table of keys with their English texts and argument
 * counts, and formats entries by key. frame_text and frame_error look keys up in this one
 * catalogue. failure_text turns a caught failure into text through frame_wording, which picks the
 * wording by the failure's type and falls back to the catalogue's unknown-failure text.
 */
#include "export/frame/frame_messages.h"

#include "foundation/errors/caught_failure.h"
#include "foundation/errors/checked_retcode.h"
#include "foundation/errors/error_text.h"
#include "platform/com/com_error.h"

namespace qmesprit {
namespace {

// Each entry is a key, the number of arguments the program feeds, and the English text. The count
// has to match the placeholders: warn_shapeapp_error is declared with 3 for its %1%, %2% and %3%.
// Some entries use printf-like directives instead, counted the same way, as res_tools_exported has
// 1 for its %i.
constexpr frame_message messages[] = {
    {"title", 0, L"QM-Esprit-Interface"},
    {"err_use_command", 0, L"Give exactly one command: /T, /L or /M with a number, /Config or /?."},
    {"commandhelp", 0,
     L"Usage: QM-Esprit-Interface command [options]\n\n"
     L"Commands (exactly one):\n"
     L"/T number: export a single assembled tool\n"
     L"/L number: export a tool list\n"
     L"/M number: export all assembled tools of a machine\n"
     L"/Config: complete and publish the output and shape directories\n"
     L"/?: show this help\n\n"
     L"Options, also as Name=value lines in QM-Esprit-Interface.cfg beside the program:\n"
     L"/OutputPath, /QMEspritUserModelsPath, /ShapeAppPath, /ShapeFormat geo|dxf, /T-Prefix,\n"
     L"/QuillmarkAppPath, /QuillmarkSystemdb, /QuillmarkUserName, /QuillmarkUserPass,\n"
     L"/PostProcessCmd, /h1CopyFileToOutputPath, /OmitComments, /SkipShapeGen,\n"
     L"/ignore_TransferredFlag true|false, /DefaultToolType, /ExportWaitSeconds, /QuietMode (/q),\n"
     L"/ResourceFile, /ResourceCulture, /log, /debuglog (/d), /LogFile"},
    {"err_outpath_noexists", 0, L"The output directory (OutputPath or QMESPRITExportPath) does not exist."},
    {"err_shapeoutpath_noexists", 0, L"The shape directory (QMEspritUserModelsPath) does not exist."},
    {"err_shape_format", 0, L"ShapeFormat must be geo or dxf."},
    {"err_dbpath_noexists", 1, L"The database directory (QuillmarkAppPath or QMAppPath) '%1%' does not exist."},
    {"warn_shapeapp_empty", 0, L"ShapeAppPath parameter empty. Skipping shapes generation."},
    {"warn_shapeapp_invalid", 1, L"ShapeAppPath '%1%' is invalid. Skipping shapes generation."},
    {"warn_shapeapp_error", 3,
     L"Error executing '%1%' with command line '%2%' %3%. Skipping further shapes generation."},
    {"warn_shape_missing", 1, L"No shape was made for tool %1%"},
    {"err_tool_export_error", 2, L"Tool %1% was not exported: %2%"},
    {"err_marks_locked", 1,
     L"The transfer marks could not be written: another user kept the database locked for more than %1% "
     L"seconds."},
    {"err_outpath_busy", 2,
     L"The output directory '%1%' was still in use by another export or by ESPRIT's import after %2% seconds; "
     L"nothing was exported. Try again when it has ended."},
    {"err_outpath_lock", 2, L"The output directory cannot be locked for the export: '%1%': %2%"},
    {"err_postprocess_create", 1, L"ERROR: cannot execute post-process:\n %s \n\n"},
    {"err_postprocess_throw", 0, L"ERROR: Running post-process command failed!\n\n"},
    {"err_copy_file", 3, L"ERROR: cannot copy '%1%' to '%2%': %3%\n\n"},
    {"res_tools_exported", 1, L"%i tool(s) exported\n\n"},
    {"res_export_ok", 0, L"Export completed successfully"},
    {"res_export_warn", 0, L"Export completed with warnings:\n\n"},
    {"res_export_errmsg", 0, L"Export failed with error:\n\n"},
    {"err_unknown_failure", 0, L"The program ended with a failure of unknown kind."},
    {"error", 0, L"Error"},
    {"warning", 0, L"Warning"},
};

// frame_text, frame_error and the unknown-failure wording all look their keys up here, so a key
// renamed in the table must be renamed at every caller.
constexpr ucl::i18n::message_catalogue frame_catalogue{messages};

// A failure as the frame reports it: the error texts of the foundation in their default formats,
// a message exception's own text, and the catalogue's text for a failure of unknown kind.
struct frame_wording {
  std::wstring operator()(const platform::_com_error& error) const {
    return ucl::errors::com_error_text(error, std::wstring_view());
  }
  // The two return-code kinds go to different text functions, each given the code the failure
  // carries.
  std::wstring operator()(const ucl::hresult_retcode& error) const {
    return ucl::errors::hresult_text(error.code(), std::wstring_view());
  }
  std::wstring operator()(const ucl::win32_retcode& error) const {
    return ucl::errors::last_error_text(error.code(), std::wstring_view());
  }
  // A message exception already carries its wide text, so that text is returned as it is.
  std::wstring operator()(const ucl::errors::iwexception& error) const { return error.wwhat(); }
  std::wstring operator()(const std::exception& error) const { return ucl::errors::exception_text(error); }
  // This is the only wording taken from the catalogue, so err_unknown_failure has to stay in the
  // table.
  std::wstring operator()(platform::com::unknown_exception) const { return frame_text("err_unknown_failure"); }
};

}  // namespace

// A view over the constant table, valid for the whole life of the program.
std::span<const frame_message> frame_messages() { return frame_catalogue.entries(); }

std::wstring frame_text(std::string_view key, std::initializer_list<std::wstring> arguments) {
  return ucl::i18n::format_message(frame_catalogue.find(key), arguments);
}

// Built from the catalogue entry alone, with no arguments. The keys the option reader throws with
// it, err_use_command and commandhelp, both have a count of 0.
ucl::errors::i18n_msg_exception frame_error(std::string_view key) {
  return ucl::errors::i18n_msg_exception(frame_catalogue.find(key));
}

// run_program passes here whatever its catch-all caught, so this is where a failure of any type
// becomes text.
std::wstring failure_text(const std::exception_ptr& failure) {
  return ucl::errors::word_failure(failure, frame_wording{});
}

}  // namespace qmesprit
