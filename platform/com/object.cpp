#include "platform/com/object.h"

namespace platform::com {
namespace {
// One count per library: server libraries keep their copy of this layer to themselves.
std::atomic<std::int64_t> usage{0};
}  // namespace

std::int64_t module_usage() noexcept { return usage.load(); }
void add_module_usage(std::int64_t change) noexcept { usage += change; }

}  // namespace platform::com
