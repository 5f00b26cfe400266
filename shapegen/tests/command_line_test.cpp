// Both command-line forms read from the argument vector.
#include "shapegen/program/command_line.h"

#include <gtest/gtest.h>

namespace shapegen {
namespace {

using argument_list = std::vector<std::string>;
using text = std::optional<std::wstring>;

struct option_case {
  argument_list args;
  text tool, tool_list, export_path, prefix;
  bool geo;
};

TEST(CommandLine, OptionForm) {
  const option_case cases[] = {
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
    const command_line line = parse_command_line(c.args);
    ASSERT_EQ(line.form, command_line::form_kind::option) << c.args.front();
    EXPECT_EQ(line.options.tool, c.tool) << c.args.front();
    EXPECT_EQ(line.options.tool_list, c.tool_list) << c.args.front();
    EXPECT_EQ(line.options.export_path, c.export_path) << c.args.front();
    EXPECT_EQ(line.options.prefix, c.prefix) << c.args.front();
    EXPECT_EQ(line.options.geo, c.geo) << c.args.front();
  }
}

TEST(CommandLine, PortForm) {
  const command_line line = parse_command_line(argument_list{
      "/Path: /srv/out ", "/Database:QMData", "/Instance:ToolLists ", "/Application:/srv/qm/Quillmark.mde"});
  ASSERT_EQ(line.form, command_line::form_kind::port);
  EXPECT_EQ(line.port.application, L"/srv/qm/Quillmark.mde");
  EXPECT_EQ(line.port.instance, text(L"ToolLists"));
  EXPECT_EQ(line.port.path, text(L"/srv/out"));

  // "/Application:" is recognised in its exact case only; the other names are missing here.
  EXPECT_EQ(parse_command_line(argument_list{"/application:x", "/T", "1"}).form, command_line::form_kind::option);
  const command_line partial = parse_command_line(argument_list{"/Application:x", "/instance:Tools"});
  EXPECT_EQ(partial.port.instance, text());
  EXPECT_EQ(partial.port.path, text());
}

TEST(CommandLine, EmptyLineAndValues) {
  EXPECT_EQ(parse_command_line(argument_list{}).form, command_line::form_kind::empty);
  EXPECT_EQ(parse_command_line(argument_list{"", "  "}).form, command_line::form_kind::empty);
  EXPECT_EQ(parse_command_line(argument_list{"/Prefix", "\xC3\xA9"}).options.prefix,
            text(L"\u00E9"));  // UTF-8 arguments

  EXPECT_EQ(folder_with_separator(L" /srv/shapes "), L"/srv/shapes/");
  EXPECT_EQ(folder_with_separator(L"/srv/shapes/"), L"/srv/shapes/");
  EXPECT_EQ(folder_with_separator(L"relative"), L"relative/");
  EXPECT_EQ(folder_with_separator(L"  "), L"");

  EXPECT_TRUE(is_allowed_prefix(L"A-1.v2_"));
  EXPECT_TRUE(is_allowed_prefix(L""));
  EXPECT_FALSE(is_allowed_prefix(L"sub/A"));
  EXPECT_FALSE(is_allowed_prefix(L".."));
  EXPECT_FALSE(is_allowed_prefix(L"a..b"));

  EXPECT_EQ(
      usage_text(),
      L"Parameter format not correct\rQMXTShape </T XXXX | /L NN> </P Exportpath> [/PREFIX nnn] [/GEO | /DXF (default)]");
}

}  // namespace
}  // namespace shapegen
