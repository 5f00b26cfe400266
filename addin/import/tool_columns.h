#pragma once
// The columns of the export program's tool file that the import reads by name, by their position
// in a row. The others are named where they are written (parameter_mapping.cpp).
#include <cstddef>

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

}  // namespace addin::tool_file::column
