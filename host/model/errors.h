#pragma once
// Failures of the host's objects: a _com_error with the HRESULT and a description in the host's
// words, as the objects of a CAM system report them to an automation client.
#include <string>
#include <vector>

#include "platform/com/com_error.h"
#include "platform/com/events.h"

namespace host::model {

[[noreturn]] inline void fail(platform::HRESULT hr, std::wstring description) {
  throw platform::_com_error(hr, std::nullopt, std::move(description));
}

// Where the failures of event sinks are collected until the host shows them.
struct failure_log {
  std::vector<std::wstring> lines;

  void add(std::wstring_view event, const std::vector<platform::com::event_failure>& failures) {
    for (const auto& failure : failures) lines.push_back(std::wstring(event) + L": " + failure.description);
  }
};

}  // namespace host::model
