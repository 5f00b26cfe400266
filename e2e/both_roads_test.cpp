// The two roads of the system on one workstation, through the real programs and libraries:
// "Tool from Quillmark" (camhost with the add-in, the picker, the export program, the shape
// generator, the shape loader, the knowledge base) and "ToolList -> Quillmark" (the add-in's list
// file, the tool-list import, the database), checked at every hand-over, then both again without a
// change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "e2e/workstation.h"
#include "platform/process/tests/test_support.h"

namespace e2e {
namespace {

using platform::process::test_support::read_file;
using strings = std::vector<std::string>;

strings joined(std::initializer_list<strings> parts) {
  strings all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const strings demo_tool_ids = {"Drill D8.5 carbide #1001", "End mill D12 Z4 #1002", "Thread mill M10x1.5 #1003",
                               "End mill D6 Z3 #1004"};

// The data rows of an export file (its header lines start with "*" or "FileVersion:").
strings data_rows(const fs::path& file) {
  strings rows;
  for (const auto& line : lines_of(read_file(file)))
    if (!line.empty() && line[0] != '*' && !line.starts_with("FileVersion:")) rows.push_back(line);
  return rows;
}

// The report's section that starts with the line `heading` and ends before the next line that
// starts at the margin.
std::string section(const std::string& report, const std::string& heading) {
  const std::size_t start = report.find("\n" + heading);
  if (start == std::string::npos) return {};
  std::size_t end = start + 1;
  while ((end = report.find('\n', end + 1)) != std::string::npos && end + 1 < report.size() && report[end + 1] == ' ') {
  }
  return report.substr(start + 1, end == std::string::npos ? std::string::npos : end - start);
}

// Whether two texts say the same but for their numbers, which may differ by `tolerance`: a shape
// rebuilt from its stored texts keeps eight decimals of the one loaded from its file.
bool same_within(const std::string& a, const std::string& b, double tolerance) {
  const std::regex number(R"(-?[0-9]+(\.[0-9]+)?(e[-+][0-9]+)?)");
  std::vector<double> numbers_a, numbers_b;
  const auto words = [&](const std::string& text, std::vector<double>& numbers) {
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
      numbers.push_back(std::stod(it->str()));
    return std::regex_replace(text, number, "#");
  };
  if (words(a, numbers_a) != words(b, numbers_b) || numbers_a.size() != numbers_b.size()) return false;
  for (std::size_t i = 0; i < numbers_a.size(); ++i)
    if (std::abs(numbers_a[i] - numbers_b[i]) > tolerance) return false;
  return true;
}

class BothRoads : public ::testing::Test {
 protected:
  fs::path document() const { return w_.root() / "4711.json"; }

  // "Tool from Quillmark" into a new document, checked where each program hands over to the next.
  void tool_from_quillmark() {
    const auto run = w_.camhost(
        joined({{"--new", "mm", "mill"},
                document_setup,
                {"--connect", "--command", "Tool from Quillmark", "--simulate", "--save", document().string()}}));
    ASSERT_EQ(run.exit_code, 0) << run.report;

    // The export program wrote one row per tool of machine 1 and the tools' cutting data.
    const strings tools = data_rows(w_.exported() / "QM-Esprit-Export.csv");
    ASSERT_EQ(tools.size(), 4u);
    for (std::size_t i = 0; i < tools.size(); ++i)
      EXPECT_NE(tools[i].find(";" + demo_tool_ids[i] + ";"), std::string::npos) << tools[i];
    const std::size_t cutting_rows = data_rows(w_.exported() / "QM-Esprit-KB-Integration.csv").size();
    EXPECT_GE(cutting_rows, 3u);

    // The shape generator drew the contours the loader reads (not for 1004, whose class says "/ES").
    for (const char* shape : {"1001.dxf", "1002.dxf", "1003.dxf"})
      EXPECT_TRUE(fs::exists(w_.shapes() / shape)) << shape;
    EXPECT_FALSE(fs::exists(w_.shapes() / "1004.dxf"));

    // The add-in made the tools, the shape loader gave three of them their shapes, kept in their
    // custom properties, and the simulation shows them.
    expect_in(run.report, {"Tools: 4", "1. \"Drill D8.5 carbide #1001\": number 12, style 155",
                           "2. \"End mill D12 Z4 #1002\": number 5, style 156",
                           "3. \"Thread mill M10x1.5 #1003\": number 7, style 264",
                           "4. \"End mill D6 Z3 #1004\": number 14, style 156"});
    EXPECT_EQ(count_of(run.report, "QuillmarkGeometry (30):"), 3u) << run.report;
    simulation_ = section(run.report, "Simulation:");
    EXPECT_EQ(count_of(simulation_, "cutting profile:\n      line"), 3u) << simulation_;

    // The cutting data are in the knowledge base, one speed-and-feed row per record.
    knowledge_base_ = section(run.report, "Knowledge base");
    EXPECT_EQ(count_of(knowledge_base_, "  tblSpeedFeedData:"), cutting_rows) << knowledge_base_;
    EXPECT_NE(knowledge_base_.find("tblPartMaterialStandard: "), std::string::npos);
  }

  // "ToolList -> Quillmark" on the document with operations using three of its tools.
  void tool_list_to_quillmark(const strings& operations) {
    const auto run = w_.camhost(joined({{"--open", document().string(), "--connect"},
                                        operations,
                                        {"--command", "ToolList -> Quillmark", "--save", document().string()}}));
    ASSERT_EQ(run.exit_code, 0) << run.report;
    EXPECT_FALSE(fs::exists(w_.exchange() / "QMEspritList.tls")) << "the import deletes the file it has read";
  }

  strings list_header() const {
    return w_.quillmark_rows("SELECT Nr, Ident, Descript, MachineNr, NCP FROM ToolLists WHERE Ident = '4711'");
  }
  // The list's tools: on a machine whose T relation is set, T is the tool's number; D the length
  // register, which is the tool's number in the document.
  strings list_tools() const {
    return w_.quillmark_rows(
        "SELECT l.ToolNr, l.Pos, l.T, l.D, l.OperatingTime FROM ToolList l JOIN ToolLists h ON h.Nr = l.ToolListNr "
        "WHERE h.Ident = '4711' ORDER BY l.Pos");
  }

  workstation w_;
  std::string simulation_;
  std::string knowledge_base_;
};

TEST_F(BothRoads, ToolsComeInWithTheirShapesAndTheirListGoesBackThenAgainWithoutAChange) {
  ASSERT_NO_FATAL_FAILURE(tool_from_quillmark());

  // Reopened, the document rebuilds the shapes from the tools' custom properties, without the files.
  for (const char* shape : {"1001.dxf", "1002.dxf", "1003.dxf"}) fs::remove(w_.shapes() / shape);
  const auto reopened = w_.camhost({"--open", document().string(), "--connect", "--simulate"});
  ASSERT_EQ(reopened.exit_code, 0) << reopened.report;
  EXPECT_TRUE(same_within(section(reopened.report, "Simulation:"), simulation_, 1e-7))
      << section(reopened.report, "Simulation:") << "\n"
      << simulation_;

  const strings operations = {"--operation",    "Drill", demo_tool_ids[0], "2.5",    "--operation",    "Pocket",
                              demo_tool_ids[1], "4",     "--operation",    "Thread", demo_tool_ids[2], "1.25"};
  ASSERT_NO_FATAL_FAILURE(tool_list_to_quillmark(operations));
  EXPECT_EQ(list_header(), strings{"3|4711|Housing, operation 30|1|4711"});
  EXPECT_EQ(list_tools(), (strings{"1001|1|1001|12|2.5", "1002|2|1002|5|4.0", "1003|3|1003|7|1.25"}));

  // The picker finds the new list and the export program exports exactly its tools (the picker as
  // built, not the workstation's, which is set to a machine).
  const auto picked = w_.run(QM_BIN_DIR "/QM-ToolExport", {"/L", "3"});
  ASSERT_TRUE(picked.started) << picked.error_text;
  const strings exported = data_rows(w_.exported() / "QM-Esprit-Export.csv");
  ASSERT_EQ(exported.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(exported[i].find(";" + demo_tool_ids[i] + ";"), std::string::npos);

  // Both roads again: the same document, knowledge base and list.
  const std::string document_before = read_file(document());
  const auto again = w_.camhost(
      {"--open", document().string(), "--connect", "--command", "Tool from Quillmark", "--save", document().string()});
  ASSERT_EQ(again.exit_code, 0) << again.report;
  EXPECT_EQ(read_file(document()), document_before);
  EXPECT_EQ(section(again.report, "Knowledge base"), knowledge_base_);
  ASSERT_NO_FATAL_FAILURE(tool_list_to_quillmark({}));
  EXPECT_EQ(list_header(), strings{"3|4711|Housing, operation 30|1|4711"});
  EXPECT_EQ(list_tools(), (strings{"1001|1|1001|12|2.5", "1002|2|1002|5|4.0", "1003|3|1003|7|1.25"}));
  EXPECT_EQ(w_.quillmark_rows("SELECT COUNT(*) FROM ToolLists"), strings{"3"});
}

}  // namespace
}  // namespace e2e
