#pragma once
// The process's file-size limit (ulimit -f). A write past it ends a program by SIGXFSZ by default:
// without a word, and with its temporary files left behind. The programs that write files want it
// to fail as a write to a full disk fails, so that they report it and keep the old file.
namespace platform {

// From now on a write past the limit fails (EFBIG, Win32 223 "The file size exceeds the limit
// allowed and cannot be saved.") instead of ending the process. Called first in main: the setting
// is passed on to the programs the process starts, but none of them relies on its parent for it.
void fail_writes_past_file_size_limit();

}  // namespace platform
