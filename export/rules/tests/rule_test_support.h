#pragma once
// Logs that record their lines, a recorder of tool warnings, and export definitions built from a
// test's own rules, for the tests of the rule engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "export/rules/export_definitions.h"
#include "export/rules/memory_record.h"
#include "export/rules/tables/table_builder.h"
#include "platform/logging/logging.h"

namespace qmesprit::testing {

class recorded_warnings : public warning_recorder {
 public:
  void record_tool_warning(const std::wstring& message) override { messages.push_back(message); }
  std::vector<std::wstring> messages;
};

// The two logs of the rules, each with a recording writer.
class recording_services {
 public:
  recording_services() {
    logs_.add_writer("app", app_);
    logs_.add_writer("DEBUG", debug_);
    logs_.mark_set_up();
  }

  const rule_services& services() const { return services_; }
  const std::vector<std::string>& app_lines() const { return app_->messages(); }
  const std::vector<std::string>& debug_lines() const { return debug_->messages(); }
  const std::vector<std::wstring>& warnings() const { return warnings_.messages; }

 private:
  platform::logging::manager logs_;
  std::shared_ptr<platform::logging::recording_writer> app_ = std::make_shared<platform::logging::recording_writer>();
  std::shared_ptr<platform::logging::recording_writer> debug_ = std::make_shared<platform::logging::recording_writer>();
  recorded_warnings warnings_;
  rule_services services_{logs_.get("app"), logs_.get("DEBUG"), warnings_};
};

// A test whose export definitions hold only the fields its own rules build.
class rule_test : public ::testing::Test {
 protected:
  // Rebuilds the definitions with these settings and rules.
  export_definitions& build(const export_definitions::table_rules& rules, export_run_settings settings = {}) {
    definitions_ = std::make_unique<export_definitions>(settings, logs_.services(), rules);
    return *definitions_;
  }
  export_definitions& definitions() {
    if (!definitions_) build([](export_definitions&) {});
    return *definitions_;
  }

  // Evaluates a node of the notation on the record, as a rule of the table `home` would.
  template <class node_type>
  auto evaluate(const node_type& node, const current_record& record, export_field_table* home = nullptr) {
    const rules::rule_scope scope{&definitions(), home};
    return node.eval(rules::eval_context{record, scope});
  }
  template <class node_type>
  auto evaluate(const node_type& node) {
    return evaluate(node, memory_record{});
  }

  recording_services logs_;

 private:
  std::unique_ptr<export_definitions> definitions_;
};

}  // namespace qmesprit::testing
