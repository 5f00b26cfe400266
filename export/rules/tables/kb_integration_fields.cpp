// Cutting-data columns: one row of the cutting-data file per cutting-data record, for ESPRIT's
// knowledge base. The table is reset before each record, so nothing carries over between rows.
#include "export/rules/tables/export_tables.h"

namespace qmesprit::rules {

void add_kb_integration_fields(table_builder& b) {
  b.field("Standard", "Quillmark CC");
  b.field("Esprit-Class", col("mc_Description"));
  b.field("Esprit-Condition", text(col("mc_Quality")) + " {" + col("DMC") + "}");
  b.field("Esprit-Operation", "Any");
  b.field("Tool", col("ToolNr"));
  b.field("Esprit-Mat1", col("Mat1"));
  b.field("Esprit-Mat2", col("Mat2"));
  b.field("Esprit-Mat3", col("Mat3"));
  // "inch" for the Metric flag: the knowledge-base import reads "units" that way round.
  b.field("units", if_(col("cd_Metric") != 0, "inch", "metric"));
  b.field("CalcStyle", left(text(col("cl_Name")), 3) + "-" + left(col("msk_Code"), 3));
  b.field("Diam.", col("cd_DM"));
  b.field("ae", col("cd_ae"));
  b.field("ZDepth", col("cd_ap"));
  b.field("Flutes", col("cd_Teeth"));
  b.field("pitch", 0);
  b.field("Vc", col("cd_vc"));
  // Masks 5 and 6 give the feed per tooth of the naming part's teeth (no teeth: one).
  b.field("Feed/fl.", if_(col("MaskNr") == 5 || col("MaskNr") == 6,
                          real(col("cd_fz")) / if_(component["NamingTeeth"] == 0, 1.0, real(component["NamingTeeth"])),
                          col("cd_fz")));
  b.field("Comment", col("cd_Rem"));
}

}  // namespace qmesprit::rules
