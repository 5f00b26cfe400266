#pragma once
// Documents as JSON files that a person or a test can read: unit and machine, custom properties,
// tools (style, unit, the parameters that differ from 0 or the empty text, their custom
// properties), operations, both setups, the simulation's settings and the drawing.
#include <filesystem>
#include <memory>
#include <string>

#include "host/model/document.h"

namespace host::model {

// A file that cannot be read, is no JSON or misses what a document holds fails with a
// _com_error whose description names the file, the place in it and what is wrong.
com_ptr<document> read_document(const std::filesystem::path& file, std::shared_ptr<failure_log> log);
// Replaces the file in one step (platform::file::replace_file): a reader, or a crash while saving,
// finds the old document or the new one.
void write_document(document& saved, const std::filesystem::path& file);

}  // namespace host::model
