#pragma once
// The values the routines of one run share: set by the run and the export routines, read by the
// shape assembly and shown in error messages (the step number).
#include <cstdint>
#include <string>

#include "platform/db/dao.h"

namespace shapegen {

// Values of program_state::output_format.
inline constexpr std::int16_t dxf_format = 1;
inline constexpr std::int16_t geo_format = 2;

struct program_state {
  // The progress marker of the routine that runs; an error message shows the last one any routine set.
  std::int16_t step = 0;
  platform::dao::DatabasePtr tool_database;
  std::int16_t output_format = 0;
  // The folder of the shape files, ending in "/" when one was given; empty for the current folder.
  std::wstring export_path;
  std::wstring prefix;         // put before the tool number in file names
  std::wstring database_name;  // the database file the database program named
  std::wstring instance;       // what the database program asks for: "ToolLists" or a tool
};

}  // namespace shapegen
