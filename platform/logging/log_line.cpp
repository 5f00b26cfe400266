#include <locale>

#include "platform/logging/logging.h"

namespace platform::logging {

log_line::log_line(log& target, local_time time)
    : log_(&target), time_(time), stream_(std::make_unique<std::ostringstream>()) {
  // Numbers in logs look the same whatever the process locale.
  stream_->imbue(std::locale::classic());
}

log_line::~log_line() {
  if (!stream_) return;
  try {
    log_->owner_.submit(*log_, std::move(*stream_).str(), time_);
  } catch (...) {
    // logging never raises into the caller
  }
}

log_line& log_line::operator<<(std::ostream& (*manipulator)(std::ostream&)) noexcept {
  if (stream_) {
    try {
      manipulator(*stream_);
    } catch (...) {
      stream_.reset();
    }
  }
  return *this;
}

std::ostream& log_line::stream() {
  if (stream_) return *stream_;
  if (!discard_) discard_ = std::make_unique<std::ostream>(nullptr);  // no buffer: writes fail quietly
  return *discard_;
}

log_line log::line() {
  if (!enabled_ || !owner_.wants_messages(*this)) return log_line();
  try {
    return log_line(*this, owner_.now_());
  } catch (...) {
    return log_line();
  }
}

}  // namespace platform::logging
