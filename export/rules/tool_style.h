#pragma once
// The ESPRIT tool style under which a tool of a type is created; 0 for a type without one.
namespace qmesprit {

int tool_style_of(int tool_type) noexcept;

// The turning tool types, whose holder the component walk looks for.
bool is_turning_tool_type(int tool_type) noexcept;

}  // namespace qmesprit
