#pragma once
// The frame's sandbox with the demo database built into it, settings that name it, and helpers to
// read record sets.
#include <string>
#include <vector>

#include "data/quillmark/quillmark_builder.h"
#include "export/frame/app_settings.h"
#include "export/frame/db_connection.h"
#include "export/frame/tests/frame_fixture.h"
#include "platform/db/ado.h"

namespace qmesprit::testing {

class demo_db_test : public frame_test {
 protected:
  demo_db_test() { build(); }

  void build(const data::build_options& options = {}) {
    files_ = data::build_quillmark(make_folder("db"), options);
    settings_.database_path = files_.front_end;
    settings_.workgroup_path = files_.workgroup;
  }

  // The back-end connection, with the settings' version texts read.
  platform::ado::ConnectionPtr connect() {
    db_connection holder;
    connect_database(holder, settings_);
    return holder.backend;
  }

  void execute(const std::wstring& sql) { connect()->Execute(sql); }

  // The named columns of every record from the current one on.
  static std::vector<std::vector<platform::_variant_t>> rows(platform::ado::Recordset& records,
                                                             const std::vector<std::wstring>& columns) {
    std::vector<std::vector<platform::_variant_t>> result;
    const platform::ado::FieldsPtr fields = records.GetFields();
    for (; !records.IsEOF(); records.MoveNext()) {
      auto& row = result.emplace_back();
      for (const auto& column : columns) row.push_back(fields->GetItem(column)->GetValue());
    }
    return result;
  }

  // The integer column of every record, for short comparisons.
  static std::vector<int> numbers(platform::ado::Recordset& records, const std::wstring& column) {
    std::vector<int> result;
    for (const auto& row : rows(records, {column})) result.push_back(row[0].to_int());
    return result;
  }

  data::quillmark_files files_;
  app_settings settings_;
};

}  // namespace qmesprit::testing
