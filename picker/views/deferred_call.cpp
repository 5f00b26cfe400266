/*
 * Queues the call on the context's event loop, at most once until it runs.
 */
#include "picker/views/deferred_call.h"

namespace qmte::views {

void deferred_call::request() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      context_,
      [this] {
        pending_ = false;
        call_();
      },
      Qt::QueuedConnection);
}

}  // namespace qmte::views
