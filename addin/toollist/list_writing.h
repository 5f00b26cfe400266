#pragma once
// What the steps of one "ToolList -> Quillmark" share while they write the list: the add-in's
// state, the active document, the open list file, the operations' times and how a failing step is
// met.
#include <utility>

#include "addin/services/module_state.h"
#include "addin/services/run_time_errors.h"
#include "addin/toollist/list_file.h"
#include "addin/toollist/operating_time.h"
#include "host/interfaces/document.h"

namespace addin {

// Until the material line is written, and after a material standard "None" or none at all, a
// failing step ends the command and the list is not written; after a real standard a failing step
// is skipped and the next one runs.
class step_policy {
 public:
  void skip_failures() noexcept { skip_ = true; }

  template <class step_type>
  void run(step_type&& step) {
    if (skip_) skip_failure(std::forward<step_type>(step));
    else step();
  }

 private:
  bool skip_ = false;
};

struct list_writing {
  list_writing(module_state& state, com_ptr<host::IDocument> document, tool_list_file& file)
      : state(state), document(std::move(document)), file(file), times(this->document) {}

  module_state& state;
  com_ptr<host::IDocument> document;
  tool_list_file& file;
  operating_times times;
  step_policy policy;
};

}  // namespace addin
