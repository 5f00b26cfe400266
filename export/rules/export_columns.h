#pragma once
// The columns of the two export files, in the order in which the ESPRIT add-in reads them by
// position. The tables are checked against these lists when they are built.
#include <array>
#include <string_view>

namespace qmesprit {

// clang-format off
inline constexpr std::array<std::string_view, 127> tool_file_columns{
    "Tool Style", "Operation", "ToolID", "ToolNumber", "ToolUnit", "ToolMaterial",
    "SpindleDirection", "Coolant", "SimulationColor", "NumberOfFlutes", "CustomSetting1", "CustomSetting2",
    "CustomSetting3", "CustomSetting4", "CustomSetting5", "CustomSetting6", "CustomSetting7", "CustomSetting8",
    "CustomSetting9", "CustomSetting10", "Comment", "ToolDiameter", "ControlDiameter", "ToolLength",
    "ToolRadius", "ToolTip", "CornerRadius", "CornerRadiusType", "ToolAngle", "TaperAngle",
    "ChamferAngle", "FluteLength", "ThreadLength", "ToolThickness", "InnerDiameter", "TipDiameter",
    "TipDepth", "ShankDiameter", "HolderDiameter", "OverallLength", "Pitch", "Orientation",
    "HolderID", "HolderType", "HolderStyle", "HolderLeadAngle", "HolderHand", "HolderDimensionE",
    "HolderDimensionD", "HolderDimensionC", "HolderDimensionB", "HolderDimensionA", "HolderClearanceAngle", "HolderClampStyle",
    "HolderShankDiameter", "HolderDimensionF", "HolderBoringBarType", "HolderComment", "InsertID", "InsertEdgeLength",
    "InsertType", "InsertThickness", "InsertShape", "InsertTolerance", "InsertCrossSectionType", "InsertSize",
    "InsertHand", "InsertDimensionY", "InsertDimensionX", "InsertComment", "ToolFilletRadius", "ToolAngle1",
    "InsertWidth", "InsertLength", "TouchOffAngle", "LatheToolOrientationAngle", "SideReliefAngle", "ReliefAngle",
    "ToolNoseCompensation", "ToolAngle0", "MiniBoringL2", "MiniBoringL1", "MiniBoringL0", "MiniBoringH",
    "LatheToolOrientation", "EdgeShiftRegister", "ToolNoseRadius", "ControlEdge", "TurretID", "StationID",
    "ToolShiftX", "ToolShiftY", "ToolShiftZ", "LengthCompRegister", "ZTCMovement", "YTCMovement",
    "XTCMovement", "ZTCLocation", "YTCLocation", "XTCLocation", "InitialClearance", "MachineName",
    "UserModelFlag", "ThreadPerUnit", "MountingOrientation", "TipAngle", "ShankAngle", "ShankBottomLength",
    "ShankTopDiameter", "ShankType", "ShankExtension", "TopRadius", "SlotMillType", "BottomRadius",
    "InsertHeight", "ICDiameter", "DiamondAngle", "BottomClearance", "OrientationAngle", "NumberOfInserts",
    "CuttingLength", "BoringBarType", "ChamferShape", "TipLength", "ToolUpperDiameter", "ThreadAngle",
    "ThreadType",
};
// clang-format on

// clang-format off
inline constexpr std::array<std::string_view, 18> kb_integration_columns{
    "Standard", "Esprit-Class", "Esprit-Condition", "Esprit-Operation", "Tool", "Esprit-Mat1",
    "Esprit-Mat2", "Esprit-Mat3", "units", "CalcStyle", "Diam.", "ae",
    "ZDepth", "Flutes", "pitch", "Vc", "Feed/fl.", "Comment",
};
// clang-format on

}  // namespace qmesprit
