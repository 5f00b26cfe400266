#pragma once
// An export file open for writing, written under a temporary name beside it: the file at its path
// keeps its old content, for ESPRIT or another run reading it, until the export file is committed.
// A run killed meanwhile leaves the old file; the next run removes what it left.
#include <filesystem>
#include <ostream>
#include <streambuf>

#include "platform/file/file.h"

namespace qmesprit {

class export_file {
 public:
  // Raises export_file_error when the file cannot be created.
  explicit export_file(std::filesystem::path path);
  export_file(const export_file&) = delete;
  export_file& operator=(const export_file&) = delete;

  // Where the rows go; a failed write shows in its state.
  std::ostream& stream() noexcept { return stream_; }
  // Raises export_file_error when a write failed (a full disk): the file is not complete.
  void check_written() const;
  // Puts the file, with what was written, in place of the old one: a run that failed after its
  // writes leaves what it wrote. Raises export_file_error, leaving the old file, when a write failed
  // or the file cannot be put in place.
  void commit();

 private:
  // Hands what the stream writes to the staged file; a write that fails fails the stream.
  class staged_buffer : public std::streambuf {
   public:
    explicit staged_buffer(platform::file::staged_file& file) : file_(file) {}

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

   private:
    platform::file::staged_file& file_;
  };

  platform::file::staged_file file_;
  staged_buffer buffer_{file_};
  std::ostream stream_{&buffer_};
};

}  // namespace qmesprit
