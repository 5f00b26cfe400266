/*
 * Records each box request and the answer given, taking answers from the scripted queue in order,
 * then the box's default answer once the queue is empty.
 */
#include <stdexcept>

#include "platform/window/message_box.h"

namespace platform::window {

recording_sink::recording_sink(std::vector<int> script) : script_(script.begin(), script.end()) {}

void recording_sink::add_answer(int answer) { script_.push_back(answer); }

int recording_sink::show(const message_box_request& request) {
  requests_.push_back(request);
  const box_layout box = lay_out(request);
  int answer = box.default_answer();
  if (!script_.empty()) {
    answer = script_.front();
    script_.pop_front();
    // A scripted answer that matches no button throws after the request was kept, so from then on
    // requests outnumber answers.
    if (!box.has_answer(answer))
      throw std::logic_error("scripted answer " + std::to_string(answer) + " is not one of the box's buttons");
  }
  answers_.push_back(answer);
  return answer;
}

}  // namespace platform::window
