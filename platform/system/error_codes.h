/*
 * Names the Win32 codes and HRESULTs that the platform's calls return, and converts between them.
 * A Win32 code becomes an HRESULT through hresult_from_win32. Success or failure of an HRESULT is
 * read from its sign alone. Every constant declared here has a text in system_message.cpp, either
 * directly or through the 0x8007 range.
 */
#pragma once
// Win32 error codes and HRESULTs that the system meets. Win32 codes are unsigned 32-bit values,
// HRESULTs signed 32-bit values, so both print as eight hexadecimal digits.
#include <cstdint>

namespace platform {

using win32_error = std::uint32_t;
using HRESULT = std::int32_t;

namespace win32 {
// Every code in this namespace has a row in the Win32 text table of system_message.cpp, so
// system_message returns a text for each one.
inline constexpr win32_error success = 0;
inline constexpr win32_error file_not_found = 2;
inline constexpr win32_error path_not_found = 3;
inline constexpr win32_error access_denied = 5;
inline constexpr win32_error invalid_handle = 6;
inline constexpr win32_error not_enough_memory = 8;
inline constexpr win32_error bad_format = 11;
inline constexpr win32_error invalid_data = 13;
inline constexpr win32_error not_same_device = 17;
inline constexpr win32_error bad_unit = 20;
inline constexpr win32_error sharing_violation = 32;
inline constexpr win32_error handle_eof = 38;
inline constexpr win32_error file_exists = 80;
inline constexpr win32_error invalid_parameter = 87;
inline constexpr win32_error disk_full = 112;
inline constexpr win32_error insufficient_buffer = 122;
inline constexpr win32_error invalid_name = 123;
inline constexpr win32_error bad_exe_format = 193;
inline constexpr win32_error envvar_not_found = 203;
inline constexpr win32_error filename_exceeds_range = 206;
inline constexpr win32_error more_data = 234;
inline constexpr win32_error no_more_items = 259;
inline constexpr win32_error file_too_large = 223;
inline constexpr win32_error directory = 267;
inline constexpr win32_error key_deleted = 1018;
inline constexpr win32_error badkey = 1010;
inline constexpr win32_error cantopen = 1011;
inline constexpr win32_error cantread = 1012;
inline constexpr win32_error cantwrite = 1013;
inline constexpr win32_error io_device = 1117;
inline constexpr win32_error resource_data_not_found = 1812;
inline constexpr win32_error resource_type_not_found = 1813;
inline constexpr win32_error resource_name_not_found = 1814;
inline constexpr win32_error cancelled = 1223;
}  // namespace win32

// Takes the bit pattern as it is spelled in hex. Any value with the top bit set, such as
// 0x80004005, comes out negative, which is what failed() tests.
constexpr HRESULT make_hresult(std::uint32_t bits) { return static_cast<HRESULT>(bits); }
// Zero stays zero, which is S_OK. Any other code keeps only its low 16 bits under the 0x8007
// prefix. For example, 5 gives 0x80070005, the same value as E_ACCESSDENIED, and 87 gives
// 0x80070057, which is E_INVALIDARG.
constexpr HRESULT hresult_from_win32(win32_error code) {
  return code == 0 ? 0 : make_hresult((code & 0xFFFFu) | 0x80070000u);
}
// Only the sign counts. S_FALSE (1) succeeds just as S_OK does, and every value from 0x80000000 up
// fails.
constexpr bool succeeded(HRESULT hr) { return hr >= 0; }
constexpr bool failed(HRESULT hr) { return hr < 0; }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = make_hresult(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = make_hresult(0x80004002u);
inline constexpr HRESULT E_POINTER = make_hresult(0x80004003u);
inline constexpr HRESULT E_ABORT = make_hresult(0x80004004u);
inline constexpr HRESULT E_FAIL = make_hresult(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = make_hresult(0x8000FFFFu);
// These three are hresult_from_win32 of 5, 14 and 87, so system_message_for_hresult finds their
// texts through the Win32 table.
inline constexpr HRESULT E_ACCESSDENIED = make_hresult(0x80070005u);
inline constexpr HRESULT E_OUTOFMEMORY = make_hresult(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = make_hresult(0x80070057u);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = make_hresult(0x80020003u);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = make_hresult(0x80020004u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = make_hresult(0x80020005u);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = make_hresult(0x80020006u);
inline constexpr HRESULT DISP_E_BADVARTYPE = make_hresult(0x80020008u);
inline constexpr HRESULT DISP_E_OVERFLOW = make_hresult(0x8002000Au);
inline constexpr HRESULT DISP_E_BADINDEX = make_hresult(0x8002000Bu);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = make_hresult(0x8002000Eu);
inline constexpr HRESULT DISP_E_DIVBYZERO = make_hresult(0x80020012u);
inline constexpr HRESULT CONNECT_E_NOCONNECTION = make_hresult(0x80040200u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = make_hresult(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = make_hresult(0x80040111u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = make_hresult(0x80040154u);
inline constexpr HRESULT SELFREG_E_CLASS = make_hresult(0x80040201u);
inline constexpr HRESULT CO_E_ERRORINDLL = make_hresult(0x800401F9u);

}  // namespace platform
