#pragma once
// What the knowledge-base tests share: the add-in's environment with an export folder that
// QMEspritExportPath names, cutting-data files written there as the export program writes them
// (ANSI, CR LF), and the knowledge base's rows read back as texts.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "addin/tests/addin_test_support.h"
#include "host/interfaces/document.h"
#include "host/interfaces/knowledge_base.h"
#include "host/testing/knowledge_base_rows.h"
#include "platform/environment/environment.h"
#include "platform/file/path_text.h"

namespace addin::testing {

// The column-name line the export program writes first.
inline const std::string cutting_data_header =
    "* Standard;Esprit-Class;Esprit-Condition;Esprit-Operation;Tool;Esprit-Mat1;Esprit-Mat2;Esprit-Mat3;units;"
    "CalcStyle;Diam.;ae;ZDepth;Flutes;pitch;Vc;Feed/fl.;Comment";

class knowledge_environment : protected addin_environment {
 protected:
  knowledge_environment() {
    std::filesystem::create_directories(export_folder());
    platform::environment::set_variable(std::wstring_view(L"QMEspritExportPath"),
                                        std::wstring_view(platform::file::path_to_text(export_folder())));
  }

  std::filesystem::path export_folder() const { return host_.folder() / "export"; }
  std::filesystem::path cutting_data_file() const { return export_folder() / "QM-Esprit-KB-Integration.csv"; }

  // The file of these lines, each ended by CR LF; `lines` are ANSI bytes.
  void write_cutting_data(const std::vector<std::string>& lines) const {
    std::ofstream out(cutting_data_file(), std::ios::binary);
    for (const auto& line : lines) out << line << "\r\n";
  }

  // The rows a statement selects, each as its fields' texts joined by "|", in the statement's order.
  std::vector<std::wstring> rows(const std::wstring& sql) const {
    return host::testing::knowledge_base_rows(*host_.knowledge_base(), sql);
  }
  std::size_t count(const std::wstring& table) const { return rows(L"select * from " + table).size(); }

  // Each speed-and-feed row with the names it links to, in the order of its identifier:
  // standard|class|condition|operation|cutter material|part materials of its group|metric diameter,
  // depth, cutting speed, feed per flute|the same in inch|factor|comment.
  std::vector<std::wstring> speed_feed_rows() const {
    return rows(
        L"select st.fldName_tblPartMaterialStandard, cl.fldName_tblPartMaterialClass, "
        L"co.fldName_tblPartMaterialCondition, op.fldName_tblOperation, cm.fldName_tblCutterMaterial, "
        L"ma.fldName_tblPartMaterial, sf.fldMetricDiameter_tblSpeedFeedData, sf.fldMetricDepth_tblSpeedFeedData, "
        L"sf.fldMetricCuttingSpeed_tblSpeedFeedData, sf.fldMetricFeedPerFlute_tblSpeedFeedData, "
        L"sf.fldInchDiameter_tblSpeedFeedData, sf.fldInchDepth_tblSpeedFeedData, "
        L"sf.fldInchCuttingSpeed_tblSpeedFeedData, sf.fldInchFeedPerFlute_tblSpeedFeedData, "
        L"sf.fldFactor_tblSpeedFeedData, sf.fldComment_tblSpeedFeedData "
        L"from tblSpeedFeedData sf, tblPartMaterialStandard st, tblPartMaterialGroup gr, tblPartMaterialClass cl, "
        L"tblPartMaterialCondition co, tblOperation op, tblCutterMaterial cm, tblPartMaterialIndex ix, "
        L"tblPartMaterial ma "
        L"where st.fldNameIdentifierId_tblPartMaterialStandard = sf.fldStandard_tblSpeedFeedData "
        L"and gr.fldpkID_tblPartMaterialGroup = sf.fldfkPartMaterialGroupID_tblSpeedFeedData "
        L"and gr.fldStandard_tblPartMaterialGroup = st.fldNameIdentifierId_tblPartMaterialStandard "
        L"and cl.fldpkNameIdentifierID_tblPartMaterialClass = gr.fldfkPartMaterialClassID_tblPartMaterialGroup "
        L"and cl.fldStandard_tblPartMaterialClass = st.fldNameIdentifierId_tblPartMaterialStandard "
        L"and co.fldpkNameIdentifierID_tblPartMaterialCondition = "
        L"gr.fldfkPartMaterialConditionID_tblPartMaterialGroup "
        L"and op.fldpkNameIdentifierID_tblOperation = sf.fldfkOperationID_tblSpeedFeedData "
        L"and cm.fldpkNameIdentifierID_tblCutterMaterial = sf.fldfkCutterMaterialID_tblSpeedFeedData "
        L"and ix.fldpkPartMaterialGroupId_tblPartMaterialIndex = gr.fldpkID_tblPartMaterialGroup "
        L"and ix.fldStandard_tblPartMaterialIndex = st.fldNameIdentifierId_tblPartMaterialStandard "
        L"and ma.fldpkNameIdentifierId_tblPartMaterial = ix.fldpkPartmaterialId_tblPartMaterialIndex "
        L"and ma.fldfkPartMaterialStandardId_tblPartMaterial = st.fldNameIdentifierId_tblPartMaterialStandard "
        L"order by Val(sf.fldpkID_tblSpeedFeedData), ma.fldName_tblPartMaterial");
  }

  // Every row of every table, sorted within its table: equal snapshots are equal knowledge bases.
  std::map<std::wstring, std::vector<std::wstring>> snapshot() const {
    std::map<std::wstring, std::vector<std::wstring>> tables;
    for (const std::wstring_view name : host::knowledge_base_tables) {
      const std::wstring table(name);
      auto content = rows(L"select * from " + table);
      std::sort(content.begin(), content.end());
      tables[table] = std::move(content);
    }
    return tables;
  }

  // The tool's ToolMaterial and whether the parameter is flagged as changed.
  static std::wstring tool_material(const host::com_ptr<host::ITool>& tool) {
    const auto parameter = tool->Parameters()->Item(platform::_variant_t(L"ToolMaterial"));
    return parameter->Value().to_text() + (parameter->Modified() ? L" (modified)" : L"");
  }
};

}  // namespace addin::testing
