#pragma once
// An export file open for writing, written under a temporary name beside it: the file at its path
// keeps its old content, for ESPRIT or another run reading it, until the export file is committed.
// A run killed meanwhile leaves the old file; the next run removes what it left.
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string_view>

#include "platform/file/file.h"

namespace qmesprit {

class export_file {
 public:
  // Raises export_file_error when the file cannot be created.
  explicit export_file(std::filesystem::path path);
  export_file(const export_file&) = delete;
  export_file& operator=(const export_file&) = delete;

  // Where the rows go. A write that fails raises export_file_error, naming the file and the
  // system's reason (a full disk, a size limit).
  std::ostream& stream() noexcept { return stream_; }

  // Puts both files, with what was written, in place of the old ones as one result: the old `last`
  // leaves its name, then `first` goes in, then `last`, and neither when a write to either failed or
  // either cannot be put in place. A run that failed after its writes leaves what it wrote. Raises
  // export_file_error naming the file that failed and why, with the old pair put back; an old file
  // that could not be put back is named with the place where it is kept.
  friend void commit_together(export_file& first, export_file& last);

 private:
  // Hands what the stream writes to the staged file; a write that fails raises export_file_error,
  // which the stream passes on.
  class staged_buffer : public std::streambuf {
   public:
    explicit staged_buffer(platform::file::staged_file& file) : file_(file) {}

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;

   private:
    void write(std::string_view bytes);

    platform::file::staged_file& file_;
  };

  platform::file::staged_file file_;
  staged_buffer buffer_{file_};
  std::ostream stream_{&buffer_};
};

}  // namespace qmesprit
