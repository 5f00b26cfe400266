#pragma once
// A file written bit by bit under a temporary name in its target's folder and renamed over the
// target on commit, so that a reader, or another run writing the same file, finds the previous
// file or a whole new one, never a part. Destroyed without commit, it removes its temporary file
// and the target stays as it was.
//
// The temporary name is "<target name>.<process number>-<count>.tmp". A run killed while it
// writes leaves such a file behind; the next replacing_file of the same target removes every one
// whose process no longer exists, and leaves those of writers that still run.
#include <filesystem>
#include <fstream>
#include <ostream>

namespace qmesprit {

class replacing_file {
 public:
  // Removes the leftovers of the target, then creates the temporary file. Raises
  // std::filesystem::filesystem_error when it cannot be created.
  explicit replacing_file(std::filesystem::path target);
  ~replacing_file();
  replacing_file(replacing_file&& other) noexcept;
  replacing_file& operator=(replacing_file&&) = delete;
  replacing_file(const replacing_file&) = delete;
  replacing_file& operator=(const replacing_file&) = delete;

  // Where the content goes; a failed write shows in its state.
  std::ostream& stream() noexcept { return file_; }
  // Closes the file and renames it over the target: the target then holds what was written, also
  // when the stream shows a failed write (not committing is the caller's choice). Raises
  // std::filesystem::filesystem_error, leaving the target as it was, when closing loses bytes the
  // stream had taken without failing, or when the rename fails.
  void commit();

  const std::filesystem::path& target() const noexcept { return target_; }
  const std::filesystem::path& temporary() const noexcept { return temporary_; }

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::ofstream file_;
  bool owns_temporary_ = true;  // until committed or moved away
};

// Removes the temporary files of the target that writers left behind when they ended without
// commit or removal (a killed run); failures are ignored.
void remove_leftover_temporaries(const std::filesystem::path& target);

}  // namespace qmesprit
