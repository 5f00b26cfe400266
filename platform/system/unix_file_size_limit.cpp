// The file-size limit on Unix: with SIGXFSZ ignored, write(2) past the limit returns EFBIG.
#include <signal.h>

#include "platform/system/file_size_limit.h"

namespace platform {

void fail_writes_past_file_size_limit() {
  struct sigaction ignored {};
  ignored.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignored, nullptr);
}

}  // namespace platform
