#pragma once
// The process's file-size limit (ulimit -f). A write past it ends a program by SIGXFSZ by default:
// without a word, and with its temporary files left behind. The programs that write files want it
// to fail as a write to a full disk fails, so that they report it and keep the old file.
namespace platform {

// From now on a write past the limit fails (EFBIG, Win32 223 "The file size exceeds the limit
// allowed and cannot be saved.") instead of ending the process. Called first in main. A program
// started through the process layer takes the signal as by default again: each of the system's
// programs sets it aside for itself, and an outside one gets what a shell would give it.
void fail_writes_past_file_size_limit();

}  // namespace platform
