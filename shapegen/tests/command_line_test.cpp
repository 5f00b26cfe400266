// Both command-line forms read from the argument vector.
#include "shapegen/program/command_line.h"

#include <gtest/gtest.h>

namespace shapegen {
namespace {

using Args = std::vector<std::string>;
using Text = std::optional<std::wstring>;

struct OptionCase {
  Args args;
  Text tool, tool_list, export_path, prefix;
  bool geo;
};

TEST(CommandLine, OptionForm) {
  const OptionCase cases[] = {
      // As the export program sends it; switch names in any case, values keep theirs.
      {{"/T", "1234", "/P", "/srv/shapes", "/GEO", "/Prefix", "Ab"}, L"1234", {}, L"/srv/shapes", L"Ab", true},
      {{"/p", "/srv/shapes/", "/t", "12", "/l", "3"}, L"12", L"3", L"/srv/shapes/", {}, false},
      // Values are trimmed; a value that looks like a switch is still the value.
      {{"/T", " 7 ", "/P", " /tmp/a b/ ", "/PREFIX", "/GEO"}, L"7", {}, L"/tmp/a b/", L"/GEO", false},
      // The first occurrence counts; unknown arguments and "/DXF" are passed over.
      {{"/DXF", "/T", "1", "/T", "2", "extra", "/geo"}, L"1", {}, {}, {}, true},
      // A switch at the end has the empty value.
      {{"/L"}, {}, L"", {}, {}, false},
      // "/GEO" must be the whole argument.
      {{"/GEOMETRY", "/T", "5"}, L"5", {}, {}, {}, false},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    ASSERT_EQ(line.form, CommandLine::Form::option) << c.args.front();
    EXPECT_EQ(line.options.tool, c.tool) << c.args.front();
    EXPECT_EQ(line.options.tool_list, c.tool_list) << c.args.front();
    EXPECT_EQ(line.options.export_path, c.export_path) << c.args.front();
    EXPECT_EQ(line.options.prefix, c.prefix) << c.args.front();
    EXPECT_EQ(line.options.geo, c.geo) << c.args.front();
  }
}

TEST(CommandLine, PortForm) {
  const CommandLine line = ParseCommandLine(
      Args{"/Path: /srv/out ", "/Database:QMData", "/Instance:ToolLists ", "/Application:/srv/qm/Quillmark.mde"});
  ASSERT_EQ(line.form, CommandLine::Form::port);
  EXPECT_EQ(line.port.application, L"/srv/qm/Quillmark.mde");
  EXPECT_EQ(line.port.instance, Text(L"ToolLists"));
  EXPECT_EQ(line.port.path, Text(L"/srv/out"));

  // "/Application:" is recognised in its exact case only; the other names are missing here.
  EXPECT_EQ(ParseCommandLine(Args{"/application:x", "/T", "1"}).form, CommandLine::Form::option);
  const CommandLine partial = ParseCommandLine(Args{"/Application:x", "/instance:Tools"});
  EXPECT_EQ(partial.port.instance, Text());
  EXPECT_EQ(partial.port.path, Text());
}

TEST(CommandLine, EmptyLineAndValues) {
  EXPECT_EQ(ParseCommandLine(Args{}).form, CommandLine::Form::empty);
  EXPECT_EQ(ParseCommandLine(Args{"", "  "}).form, CommandLine::Form::empty);
  EXPECT_EQ(ParseCommandLine(Args{"/Prefix", "\xC3\xA9"}).options.prefix, Text(L"\u00E9"));  // UTF-8 arguments

  EXPECT_EQ(FolderWithSeparator(L" /srv/shapes "), L"/srv/shapes/");
  EXPECT_EQ(FolderWithSeparator(L"/srv/shapes/"), L"/srv/shapes/");
  EXPECT_EQ(FolderWithSeparator(L"relative"), L"relative/");
  EXPECT_EQ(FolderWithSeparator(L"  "), L"");

  EXPECT_TRUE(IsAllowedPrefix(L"A-1.v2_"));
  EXPECT_TRUE(IsAllowedPrefix(L""));
  EXPECT_FALSE(IsAllowedPrefix(L"sub/A"));
  EXPECT_FALSE(IsAllowedPrefix(L".."));
  EXPECT_FALSE(IsAllowedPrefix(L"a..b"));

  EXPECT_EQ(UsageText(),
            L"Parameter format not correct\rQMXTShape </T XXXX | /L NN> </P Exportpath> [/PREFIX nnn] [/GEO | /DXF (default)]");
}

}  // namespace
}  // namespace shapegen
