// A program for the commit tests to stop or fail at a chosen step (platform/testing/call_faults.h):
//   commit_together_test_child <first> <last> <report>
// stages "new first" and "new last" for the two files and commits them together. Ends with 0 when
// they went in, 1 when not; the report holds the failure's code, then the kept places of the old
// first and the old last (empty lines where they came back).
#include <fstream>

#include "platform/file/file.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  platform::file::staged_file first(argv[1]);
  platform::file::staged_file last(argv[2]);
  first.write("new first");
  last.write("new last");
  const platform::win32_error code = platform::file::commit_together(first, last);
  std::ofstream(argv[3], std::ios::binary) << code << '\n'
                                           << first.previous_kept_at().string() << '\n'
                                           << last.previous_kept_at().string() << '\n';
  return code == platform::win32::success ? 0 : 1;
}
