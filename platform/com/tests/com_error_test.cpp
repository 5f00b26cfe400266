// COM errors: their code, source and description, each of which may be absent, and the message or
// description the system gives for the code.
#include "platform/com/com_error.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ComError, CarriesCodeSourceAndDescription) {
  const _com_error error(make_hresult(0x80040E4Du), L"Microsoft JET Database Engine",
                         L"Not a valid account name or password.");
  EXPECT_EQ(static_cast<std::uint32_t>(error.Error()), 0x80040E4Du);
  EXPECT_EQ(error.Source(), L"Microsoft JET Database Engine");
  EXPECT_EQ(error.Description(), L"Not a valid account name or password.");
}

TEST(ComError, MessageWithoutClosingLineBreakOrSubstitute) {
  EXPECT_EQ(_com_error(E_FAIL).ErrorMessage(), "Unspecified error");
  EXPECT_EQ(_com_error(hresult_from_win32(2)).ErrorMessage(), "The system cannot find the file specified.");
  EXPECT_EQ(_com_error(make_hresult(0x800A0CC1u)).ErrorMessage(), "Unknown error 0x800A0CC1");
}

TEST(ComError, DescriptionElseTheSystemText) {
  EXPECT_EQ(com::description_of(_com_error(E_FAIL, L"Source", L"Das Werkzeug fehlt.")), L"Das Werkzeug fehlt.");
  EXPECT_EQ(com::description_of(_com_error(E_FAIL, L"Source", L"")), L"") << "an empty description is still one";
  EXPECT_EQ(com::description_of(_com_error(hresult_from_win32(5))), L"Access is denied.");
  EXPECT_EQ(com::description_of(_com_error(make_hresult(0x800A0CC1u))), L"Unknown error 0x800A0CC1");
}

// The description is wide from where it is made, the message is the system's ANSI text: neither
// loses a character on its way to the user.
TEST(ComError, TextsBeyondAsciiReachTheUserUnchanged) {
  EXPECT_EQ(com::description_of(_com_error(E_FAIL, L"Source", L"Größe Ø 12 fehlt")), L"Größe Ø 12 fehlt");
  EXPECT_EQ(com::error_message(_com_error(hresult_from_win32(2))), L"The system cannot find the file specified.");
  EXPECT_EQ(com::error_message(_com_error(make_hresult(0x800A0CC1u))), L"Unknown error 0x800A0CC1");
}

TEST(ComError, ErrorInformationMayBeAbsent) {
  const _com_error error(E_FAIL);
  EXPECT_FALSE(error.Source().has_value());
  EXPECT_FALSE(error.Description().has_value());
}

}  // namespace
}  // namespace platform
