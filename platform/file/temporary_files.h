#pragma once
// The temporary files of staged files, within the file layer. A temporary name carries its
// writer's process number, "<target>.<process>-<count>.tmp", so that a file a killed writer left
// behind can be told from one that a running writer still writes, and removed.
#include <filesystem>
#include <string_view>

namespace platform::file {

// A temporary name for the target that no other writer uses, counted as in use by this process
// until it is released.
std::filesystem::path claim_temporary_name(const std::filesystem::path& target);
void release_temporary_name(const std::filesystem::path& temporary);

// A name beside the target, "<target>.<process>-<count>.kept", for a file that stood at the target's
// name and is kept while a new file takes it. No other name of this process is the same; a file of
// that name that a gone process left may stand there, and the caller tries another. Kept files are
// never leftovers: one that could not come back holds the only copy of an earlier file.
std::filesystem::path kept_name(const std::filesystem::path& target);

// Whether the file of that name, in the target's folder, is a temporary file of the target whose
// writer no longer runs. Those of running processes are not, nor are this process's own while it
// writes them.
bool is_leftover_temporary(std::string_view name, std::string_view target_name);
// The same for a temporary file of any target.
bool is_leftover_temporary(std::string_view name);

}  // namespace platform::file
