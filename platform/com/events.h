#pragma once
// Events: a source keeps its sinks by cookie (Advise gives the cookie, Unadvise takes it back),
// calls them synchronously on the one thread in the order they were advised, and never owns a
// sink: the subscriber unadvises before its sink goes away. A sink unadvised while an event runs
// (by itself or by another sink) is not called again, and a sink advised meanwhile waits for the
// next event. A sink that fails does not keep the others from their call: its error is caught and
// handed back to the code that raised the event.
//
// Sinks are plain abstract classes whose members do nothing unless overridden. A subscriber keeps
// its subscription in an event_binding, which moves with the object it is bound to, like a member
// declared WithEvents.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/com/unknown.h"

namespace platform::com {

using cookie = std::uint32_t;

struct event_failure {
  HRESULT hr = E_FAIL;
  std::wstring description;
};

// The failure an exception thrown by a sink stands for.
event_failure failure_of(const std::exception_ptr& error);

template <class sink_type>
class event_source {
 public:
  // A cookie that is never 0; a null sink fails with E_POINTER.
  cookie advise(sink_type* sink) {
    if (!sink) throw _com_error(E_POINTER);
    sinks_.push_back({++last_cookie_, sink});
    return last_cookie_;
  }
  // A cookie this source did not give out (or took back already) fails with CONNECT_E_NOCONNECTION.
  void unadvise(cookie which) {
    for (auto it = sinks_.begin(); it != sinks_.end(); ++it) {
      if (it->id == which) {
        sinks_.erase(it);
        return;
      }
    }
    throw _com_error(CONNECT_E_NOCONNECTION);
  }
  std::size_t size() const noexcept { return sinks_.size(); }

  // Calls `call(sink)` for each sink advised when the event began and still advised when its turn
  // comes; returns the failures of the sinks that threw.
  template <class call_type>
  std::vector<event_failure> fire(call_type&& call) {
    std::vector<event_failure> failures;
    if (sinks_.empty()) return failures;
    std::vector<cookie> order;
    order.reserve(sinks_.size());
    for (const auto& e : sinks_) order.push_back(e.id);
    for (cookie which : order) {
      sink_type* sink = find(which);
      if (!sink) continue;  // unadvised during this event
      try {
        call(*sink);
      } catch (...) {
        failures.push_back(failure_of(std::current_exception()));
      }
    }
    return failures;
  }

 private:
  struct entry {
    cookie id;
    sink_type* sink;
  };
  sink_type* find(cookie which) const {
    for (const auto& e : sinks_)
      if (e.id == which) return e.sink;
    return nullptr;
  }

  std::vector<entry> sinks_;
  cookie last_cookie_ = 0;
};

// A subscription of one sink to one source at a time. `Source` is an interface with
// `cookie Advise(Sink*)` and `void Unadvise(cookie)`. Binding another source moves the
// subscription; binding null, or destroying the binding, ends it. The binding holds the source.
template <class source_type, class sink_type>
class event_binding {
 public:
  explicit event_binding(sink_type* sink) noexcept : sink_(sink) {}
  event_binding(const event_binding&) = delete;
  event_binding& operator=(const event_binding&) = delete;
  ~event_binding() { unbind_quietly(); }

  // Unadvises from the source held before (its failure ignored), then advises the new one; when
  // that fails the binding holds nothing and the error goes to the caller.
  void bind(com_ptr<source_type> source) {
    unbind_quietly();
    if (!source) return;
    cookie_ = source->Advise(sink_);
    source_ = std::move(source);
  }
  void unbind() { bind(nullptr); }

  const com_ptr<source_type>& source() const noexcept { return source_; }
  source_type* operator->() const noexcept { return source_.get(); }
  explicit operator bool() const noexcept { return static_cast<bool>(source_); }

 private:
  void unbind_quietly() noexcept {
    if (!source_) return;
    try {
      source_->Unadvise(cookie_);
    } catch (...) {
      // The source took the sink back already (for example when it closed); nothing to undo.
    }
    source_.reset();
    cookie_ = 0;
  }

  sink_type* sink_;
  com_ptr<source_type> source_;
  cookie cookie_ = 0;
};

}  // namespace platform::com
