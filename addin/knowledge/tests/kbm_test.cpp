// The knowledge-base services of the tool-file import: the cutter material of a tool-file row, and
// each imported tool as a cutting tool with its parameters in its machine's group.
#include <gtest/gtest.h>

#include "addin/knowledge/kbm.h"
#include "addin/knowledge/tests/knowledge_test_support.h"

namespace addin {
namespace {

using platform::_variant_t;

class Kbm : public ::testing::Test, protected testing::knowledge_environment {
 protected:
  // Each test starts with a new document in the host's knowledge environment, whose knowledge base
  // the services open.
  Kbm() { host_.new_document(); }

  // The cutting tools with their style, the group each is in and how many parameters it has.
  std::vector<std::wstring> cutting_tools() const {
    // Joins each cutting tool to its group membership and its group and counts its parameter rows.
    // A tool in no group drops out, and ordering by ToolID keeps the expected list stable.
    return rows(
        L"select t.fldToolID_tblCuttingTool, t.fldStyle_tblCuttingTool, g.fldName_tblCuttingToolGroup, "
        L"g.fldCategory_tblCuttingToolGroup, "
        L"(select count(*) from tblCuttingToolParameter p "
        L"where p.fldfkCuttingToolID_tblCuttingToolParameter = t.fldpkNameIdentifierID_tblCuttingTool) "
        L"from tblCuttingTool t, tblCuttingToolGroupMember m, tblCuttingToolGroup g "
        L"where m.fldfkCuttingToolID_tblCuttingToolGroupMember = t.fldpkNameIdentifierID_tblCuttingTool "
        L"and g.fldpkNameIdentifierID_tblCuttingToolGroup = m.fldfkCuttingToolGroupID_tblCuttingToolGroupMember "
        L"order by t.fldToolID_tblCuttingTool");
  }
  // The stored value of one parameter of the cutting tool.
  std::vector<std::wstring> stored_value(const std::wstring& tool_id, long parameter_id) const {
    // Finds the cutting tool by ToolID and the parameter by its numeric identifier, giving one row
    // per stored value.
    return rows(
        L"select p.fldValue_tblCuttingToolParameter from tblCuttingToolParameter p, tblCuttingTool t "
        L"where p.fldfkCuttingToolID_tblCuttingToolParameter = t.fldpkNameIdentifierID_tblCuttingTool "
        L"and t.fldToolID_tblCuttingTool = '" +
        tool_id + L"' and p.fldParameterID_tblCuttingToolParameter = " + std::to_wstring(parameter_id));
  }
};

// The first call makes the standard and the cutter material. A repeated name returns the same
// identifier and changes nothing. A name with apostrophes is found again like any other.
TEST_F(Kbm, TheFirstCutterMaterialMakesTheStandardAndTheSecondFindsBoth) {
  const std::wstring id = kbm::GetCutterMaterialId(L"HSS");
  EXPECT_FALSE(id.empty());
  const auto standard = rows(
      L"select fldNameIdentifierId_tblPartMaterialStandard, fldName_tblPartMaterialStandard from tblPartMaterialStandard");
  ASSERT_EQ(standard.size(), 1u);
  // A row reads identifier|name, so the name is checked at the end and the identifier is taken
  // from before the first bar.
  EXPECT_TRUE(standard[0].ends_with(L"|Quillmark CC")) << standard[0];
  EXPECT_EQ(rows(L"select fldpkNameIdentifierID_tblCutterMaterial, fldName_tblCutterMaterial, "
                 L"fldStandard_tblCutterMaterial from tblCutterMaterial"),
            (std::vector<std::wstring>{id + L"|HSS|" + standard[0].substr(0, standard[0].find(L'|'))}));

  const auto before = snapshot();
  EXPECT_EQ(kbm::GetCutterMaterialId(L"HSS"), id);
  EXPECT_EQ(snapshot(), before);

  const std::wstring quoted = kbm::GetCutterMaterialId(L"Carbide 'K10'");
  EXPECT_NE(quoted, id);
  EXPECT_EQ(kbm::GetCutterMaterialId(L"Carbide 'K10'"), quoted);
  EXPECT_EQ(count(L"tblCutterMaterial"), 2u);
}

// Cutter materials are found by name across standards, so the other standard's row is returned.
// The add-in's standard is still made, because the service looks it up before the cutter material.
TEST_F(Kbm, ACutterMaterialOfAnotherStandardIsFound) {
  const auto kb = host_.knowledge_base();
  host::StandardRecord iso{L"ISO 513", L""};
  kb->AddStandard(iso);
  host::NamedItemRecord carbide{L"P25", L"", iso.Identifier};
  kb->AddCutterMaterial(carbide);
  EXPECT_EQ(kbm::GetCutterMaterialId(L"P25"), carbide.Identifier);
  EXPECT_EQ(count(L"tblCutterMaterial"), 1u);
  EXPECT_EQ(count(L"tblPartMaterialStandard"), 2u) << "the standard Quillmark CC is made all the same";
}

// Tools given the same machine name share one group. An empty machine name still gets a group of
// its own, named by the prefix alone, so there are two groups. Each cutting tool keeps the tool's
// style and a stored row for every parameter.
TEST_F(Kbm, ToolsOfOneMachineShareItsGroup) {
  const auto drill = host_.add_tool(155, L"Drill #1001");
  const auto mill = host_.add_tool(156, L"End mill #1002");
  const auto insert = host_.add_tool(157, L"Insert #2001");
  kbm::AddToolToCuttingToolGroup(drill, L"DMU 50");
  kbm::AddToolToCuttingToolGroup(mill, L"DMU 50");
  kbm::AddToolToCuttingToolGroup(insert, L"");
  const auto parameters = [](const host::com_ptr<host::ITool>& tool) {
    return std::to_wstring(tool->Parameters()->Count());
  };
  EXPECT_EQ(cutting_tools(),
            (std::vector<std::wstring>{L"Drill #1001|155|Quillmark - DMU 50|Quillmark - Tools|" + parameters(drill),
                                       L"End mill #1002|156|Quillmark - DMU 50|Quillmark - Tools|" + parameters(mill),
                                       L"Insert #2001|157|Quillmark - |Quillmark - Tools|" + parameters(insert)}));
  EXPECT_EQ(count(L"tblCuttingToolGroup"), 2u);
}

// The number is written with a point, while the text keeps its comma and apostrophe. The second
// call finds the stored parameters under the ToolID and updates them instead of adding, so one
// cutting tool and one row per parameter remain.
TEST_F(Kbm, AToolImportedAgainHasItsParametersUpdated) {
  const auto tool = host_.add_tool(155, L"Drill #1001");
  const long diameter = tool->Parameters()->Item(_variant_t(L"ToolDiameter"))->Id();
  const long comment = tool->Parameters()->Item(_variant_t(L"Comment"))->Id();
  tool->Parameters()->Item(_variant_t(L"ToolDiameter"))->Value(_variant_t(12.5));
  tool->Parameters()->Item(_variant_t(L"Comment"))->Value(_variant_t(L"12,5 mm, O'Neil"));
  kbm::AddToolToCuttingToolGroup(tool, L"DMU 50");
  EXPECT_EQ(stored_value(L"Drill #1001", diameter), (std::vector<std::wstring>{L"12.5"}));
  EXPECT_EQ(stored_value(L"Drill #1001", comment), (std::vector<std::wstring>{L"12,5 mm, O'Neil"}))
      << "only numbers are written with a point";

  tool->Parameters()->Item(_variant_t(L"ToolDiameter"))->Value(_variant_t(10.25));
  kbm::AddToolToCuttingToolGroup(tool, L"DMU 50");
  EXPECT_EQ(stored_value(L"Drill #1001", diameter), (std::vector<std::wstring>{L"10.25"}));
  EXPECT_EQ(cutting_tools().size(), 1u);
  EXPECT_EQ(count(L"tblCuttingToolParameter"), static_cast<std::size_t>(tool->Parameters()->Count()));
}

// With an empty ToolID the knowledge base refuses the cutting tool, and the call ends quietly. The
// group was already made by then, so it exists with no members and no parameters.
TEST_F(Kbm, AToolWithoutToolIdIsNoCuttingTool) {
  const auto tool = host_.add_tool(155, L"");
  kbm::AddToolToCuttingToolGroup(tool, L"DMU 50");
  EXPECT_EQ(count(L"tblCuttingTool"), 0u);
  EXPECT_EQ(count(L"tblCuttingToolParameter"), 0u);
  EXPECT_EQ(count(L"tblCuttingToolGroupMember"), 0u);
  EXPECT_EQ(rows(L"select fldName_tblCuttingToolGroup from tblCuttingToolGroup"),
            (std::vector<std::wstring>{L"Quillmark - DMU 50"}));
}

// With no knowledge-base file set, both services pass the failure on as E_FAIL, since opening the
// knowledge base comes before any step whose failure is skipped.
TEST_F(Kbm, AKnowledgeBaseThatCannotBeOpenedFailsTheCall) {
  host_.set_knowledge_base_file({});
  const auto tool = host_.add_tool(155, L"Drill #1001");
  EXPECT_EQ(testing::error_of([] { kbm::GetCutterMaterialId(L"HSS"); }), platform::E_FAIL);
  EXPECT_EQ(testing::error_of([&] { kbm::AddToolToCuttingToolGroup(tool, L"DMU 50"); }), platform::E_FAIL);
}

}  // namespace
}  // namespace addin
