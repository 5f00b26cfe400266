// The system's message texts for Win32 codes and HRESULTs, as whole lines and inside a sentence.
#include "platform/system/system_message.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Texts are whole lines as the system table holds them, so each one ends in CR LF.
TEST(SystemMessage, KnownCodesEndWithTheSystemLineBreak) {
  EXPECT_EQ(system_message(2), "The system cannot find the file specified.\r\n");
  EXPECT_EQ(system_message(5), "Access is denied.\r\n");
  EXPECT_EQ(system_message(87), "The parameter is incorrect.\r\n");
}

TEST(SystemMessage, UnknownCodeHasNoText) {
  EXPECT_FALSE(system_message(0xDEADu).has_value());
  EXPECT_FALSE(system_message_for_hresult(make_hresult(0x80040E4Du)).has_value());
}

TEST(SystemMessage, ReasonReadsInsideASentence) {
  EXPECT_EQ(system_reason(5), "Access is denied.");
  // The fallback is used only when the table has no text, so a known code ignores it.
  EXPECT_EQ(system_reason(5, "cannot be read"), "Access is denied.");
  EXPECT_EQ(system_reason(0xDEADu), "error 57005");
  EXPECT_EQ(system_reason(0xDEADu, "cannot be read"), "cannot be read");
}

TEST(SystemMessage, LineEndIsDroppedOnlyAtTheEnd) {
  // Only the trailing break is dropped. A break in the middle stays.
  EXPECT_EQ(without_line_end("first\r\nsecond\r\n"), "first\r\nsecond");
  EXPECT_EQ(without_line_end("no break"), "no break");
  // Every trailing CR and LF goes, not just one pair, so a text made only of breaks becomes empty.
  EXPECT_EQ(without_line_end("\n\r\n"), "");
  EXPECT_EQ(without_line_end(L"Access is denied.\r\n"), L"Access is denied.");
}

TEST(SystemMessage, HresultFromWin32UsesTheWin32Text) {
  EXPECT_EQ(hresult_from_win32(5), E_ACCESSDENIED);
  EXPECT_EQ(system_message_for_hresult(hresult_from_win32(2)), system_message(2));
  EXPECT_EQ(system_message_for_hresult(DISP_E_TYPEMISMATCH), "Type mismatch.\r\n");
}

TEST(SystemMessage, HresultsPrintAsTheir32Bits) {
  EXPECT_TRUE(failed(E_FAIL));
  EXPECT_TRUE(succeeded(S_FALSE));
  // Compared as unsigned, E_FAIL shows its full 32 bits. S_FALSE counts as success although it is
  // not zero.
  EXPECT_EQ(static_cast<std::uint32_t>(E_FAIL), 0x80004005u);
}

}  // namespace
}  // namespace platform
