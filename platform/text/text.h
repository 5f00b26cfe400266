#pragma once
// Text conversions of the platform. Wide text is std::wstring; narrow text is either in the
// "ANSI code page" (a setting of this layer, Windows-1252 unless changed) or UTF-8, and each
// function says which. Nothing here depends on the process locale.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// --- ANSI code page -------------------------------------------------------------------------
// The code page's name as iconv knows it. The default is "WINDOWS-1252", or the value of the
// environment variable QM_ANSI_CODE_PAGE when it is set.
std::string ansi_code_page();
void set_ansi_code_page(std::string name);

// Bytes in the ANSI code page to wide text; every byte yields one character.
std::wstring ansi_to_wide(std::string_view bytes);
// The same for a code page named by the caller (an iconv name); throws std::runtime_error when
// iconv does not know the name.
std::wstring code_page_to_wide(std::string_view bytes, const std::string& code_page);
// Wide text to the ANSI code page; a character the code page cannot hold becomes '?'.
std::string wide_to_ansi(std::wstring_view text);
// The same, with the characters that became '?' in `lost` (each once, in the order they come), so
// a writer of an ANSI file can tell the user what the file could not hold.
std::string wide_to_ansi(std::wstring_view text, std::wstring& lost);

// --- Unicode --------------------------------------------------------------------------------
// Malformed UTF-8 sequences become U+FFFD.
std::wstring utf8_to_wide(std::string_view utf8);
std::string wide_to_utf8(std::wstring_view text);
// Bytes that the system hands over (file names, arguments, environment values) are UTF-8 as a
// rule, but may be any bytes. These two convert them to wide text and back without loss: a byte
// that is no part of valid UTF-8 becomes the lone surrogate U+DC00 + byte, which wide_to_utf8
// shows as U+FFFD, wide_to_ansi as '?', and wide_to_system turns back into the byte.
std::wstring system_to_wide(std::string_view bytes);
std::string wide_to_system(std::wstring_view text);
// Registry and other stored wide data are UTF-16 little endian, as on Windows. A
// surrogate without its partner passes unchanged both ways, as it does there.
std::vector<std::uint8_t> wide_to_utf16le(std::wstring_view text);
std::wstring utf16le_to_wide(const std::uint8_t* data, std::size_t size);

// --- Blanks ---------------------------------------------------------------------------------
// Basic's Trim: the text without the spaces at both ends; tabs and line breaks stay.
std::string_view trim_spaces(std::string_view text);
std::wstring_view trim_spaces(std::wstring_view text);
// The text without the spaces and tabs at both ends, the blanks that pad a number or fill a line
// that holds nothing.
std::string_view trim_blanks(std::string_view text);
std::wstring_view trim_blanks(std::wstring_view text);

// --- Lines ----------------------------------------------------------------------------------
// The text's lines without their ends: CR LF, LF alone and CR alone each end a line, as files
// written on Windows, Unix and old Macs end them. A line break at the very end closes the last line
// rather than opening an empty one; the empty text has no lines. The lines are views into the text;
// the bytes of an ANSI or UTF-8 text are split the same way.
std::vector<std::wstring_view> split_lines(std::wstring_view text);
std::vector<std::string_view> split_lines(std::string_view text);

// --- Fields -----------------------------------------------------------------------------------
// The pieces of the text between the separators, as views into the text: n separators give n + 1
// fields, empty ones included, so the empty text is one empty field and "a;" is "a" and "". No
// quotes or escapes: a caller whose format has them applies its own rules on top. Bytes split the
// same way.
std::vector<std::wstring_view> split(std::wstring_view text, wchar_t separator);
std::vector<std::string_view> split(std::string_view text, char separator);

// --- Numbers ("." is always the decimal point) -------------------------------------------------
// printf-like formatting: general is %.<precision>g, fixed %.<precision>f, scientific %.<precision>e.
std::string format_double(double value, std::chars_format style, int precision);
// Whole-text parsers: surrounding blanks are allowed, anything else makes the result empty.
std::optional<double> parse_double(std::string_view text);
std::optional<long long> parse_integer(std::string_view text);
// The same for wide text; a character outside ASCII is never part of a number.
std::optional<double> parse_double(std::wstring_view text);
std::optional<long long> parse_integer(std::wstring_view text);
// Basic's Val: the number the text begins with, blanks anywhere skipped, reading stopped at the
// first character that cannot continue the number ("12.5mm" -> 12.5, "1 2" -> 12); 0 when the
// text does not begin with one.
double leading_number(std::string_view text);
double leading_number(std::wstring_view text);
// The nearest whole number, halves to the even neighbour, as the platform's conversions of a
// real to an integer round (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), whatever the FPU's rounding mode.
double round_half_even(double value);

// --- Case-insensitive comparison ---------------------------------------------------------------
// Folds ASCII and Latin-1 letters, which covers the names the system compares (registry keys,
// environment variables, column names).
wchar_t fold_case(wchar_t c);
std::wstring fold_case(std::wstring_view text);
std::string fold_case(std::string_view text);
bool iequals(std::wstring_view a, std::wstring_view b);
// Capital letters for the same letters, as UCase gives them; "ÿ" and "ß" have no capital here.
std::wstring to_upper(std::wstring_view text);
bool iequals(std::string_view a, std::string_view b);

}  // namespace platform::text
