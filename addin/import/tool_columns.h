#pragma once
// The columns of the export program's tool file: each column's name, as the file's column-name
// line gives it and as the host names the tool parameter it fills, and the position in a row of the
// columns the import reads by name.
#include <array>
#include <cstddef>
#include <string_view>

namespace addin::tool_file::column {

inline constexpr std::size_t tool_style = 0;  // the tool type
inline constexpr std::size_t operation = 1;   // the style number a new tool is made with
inline constexpr std::size_t tool_id = 2;
inline constexpr std::size_t tool_number = 3;
inline constexpr std::size_t tool_material = 5;
inline constexpr std::size_t custom_setting6 = 15;  // the lathe orientation as the export gives it
inline constexpr std::size_t taper_angle = 29;
inline constexpr std::size_t orientation = 41;
inline constexpr std::size_t lathe_tool_orientation = 84;
inline constexpr std::size_t turret_id = 88;
inline constexpr std::size_t station_id = 89;
inline constexpr std::size_t tool_shift_x = 90;
inline constexpr std::size_t tool_shift_y = 91;
inline constexpr std::size_t tool_shift_z = 92;
inline constexpr std::size_t length_comp_register = 93;
inline constexpr std::size_t machine_name = 101;
inline constexpr std::size_t user_model_flag = 102;
inline constexpr std::size_t thread_per_unit = 103;

// Every column's name, by position.
// clang-format off
inline constexpr std::array<std::wstring_view, 127> names = {
    L"Tool Style", L"Operation", L"ToolID", L"ToolNumber", L"ToolUnit", L"ToolMaterial", L"SpindleDirection",
    L"Coolant", L"SimulationColor", L"NumberOfFlutes", L"CustomSetting1", L"CustomSetting2", L"CustomSetting3",
    L"CustomSetting4", L"CustomSetting5", L"CustomSetting6", L"CustomSetting7", L"CustomSetting8", L"CustomSetting9",
    L"CustomSetting10", L"Comment", L"ToolDiameter", L"ControlDiameter", L"ToolLength", L"ToolRadius", L"ToolTip",
    L"CornerRadius", L"CornerRadiusType", L"ToolAngle", L"TaperAngle", L"ChamferAngle", L"FluteLength",
    L"ThreadLength", L"ToolThickness", L"InnerDiameter", L"TipDiameter", L"TipDepth", L"ShankDiameter",
    L"HolderDiameter", L"OverallLength", L"Pitch", L"Orientation", L"HolderID", L"HolderType", L"HolderStyle",
    L"HolderLeadAngle", L"HolderHand", L"HolderDimensionE", L"HolderDimensionD", L"HolderDimensionC",
    L"HolderDimensionB", L"HolderDimensionA", L"HolderClearanceAngle", L"HolderClampStyle", L"HolderShankDiameter",
    L"HolderDimensionF", L"HolderBoringBarType", L"HolderComment", L"InsertID", L"InsertEdgeLength", L"InsertType",
    L"InsertThickness", L"InsertShape", L"InsertTolerance", L"InsertCrossSectionType", L"InsertSize", L"InsertHand",
    L"InsertDimensionY", L"InsertDimensionX", L"InsertComment", L"ToolFilletRadius", L"ToolAngle1", L"InsertWidth",
    L"InsertLength", L"TouchOffAngle", L"LatheToolOrientationAngle", L"SideReliefAngle", L"ReliefAngle",
    L"ToolNoseCompensation", L"ToolAngle0", L"MiniBoringL2", L"MiniBoringL1", L"MiniBoringL0", L"MiniBoringH",
    L"LatheToolOrientation", L"EdgeShiftRegister", L"ToolNoseRadius", L"ControlEdge", L"TurretID", L"StationID",
    L"ToolShiftX", L"ToolShiftY", L"ToolShiftZ", L"LengthCompRegister", L"ZTCMovement", L"YTCMovement",
    L"XTCMovement", L"ZTCLocation", L"YTCLocation", L"XTCLocation", L"InitialClearance", L"MachineName",
    L"UserModelFlag", L"ThreadPerUnit", L"MountingOrientation", L"TipAngle", L"ShankAngle", L"ShankBottomLength",
    L"ShankTopDiameter", L"ShankType", L"ShankExtension", L"TopRadius", L"SlotMillType", L"BottomRadius",
    L"InsertHeight", L"ICDiameter", L"DiamondAngle", L"BottomClearance", L"OrientationAngle", L"NumberOfInserts",
    L"CuttingLength", L"BoringBarType", L"ChamferShape", L"TipLength", L"ToolUpperDiameter", L"ThreadAngle",
    L"ThreadType"};
// clang-format on

}  // namespace addin::tool_file::column
