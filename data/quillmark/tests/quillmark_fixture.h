#pragma once
// The demo database built from data/quillmark into a temporary folder, opened the way the export
// program and the tool picker open it: ADO with the Jet provider and the workgroup file.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/quillmark/quillmark_builder.h"
#include "platform/db/ado.h"
#include "platform/db/connection_string.h"
#include "platform/testing/temp_folder.h"

namespace data::testing {

class demo_database : public ::testing::Test {
 protected:
  explicit demo_database(link_kind links = link_kind::link) {
    build_options options;
    options.links = links;
    files_ = build_quillmark(folder_, options);
  }
  std::wstring connection_string() const {
    return platform::db::jet_connection_string(files_.front_end, files_.workgroup);
  }

  platform::ado::ConnectionPtr connect() const {
    auto connection = platform::ado::Connection::create();
    connection->Open(connection_string(), L"", L"", 0);
    return connection;
  }

  // All rows of a forward-only, read-only set: one vector of the named columns per row. The
  // parameters are bound to the "?" of the text in their order.
  static std::vector<std::vector<platform::_variant_t>> rows(const platform::ado::ConnectionPtr& connection,
                                                             const std::wstring& sql,
                                                             const std::vector<std::wstring>& columns,
                                                             std::vector<platform::_variant_t> parameters = {}) {
    auto rs = platform::ado::Recordset::create();
    rs->Open(sql, connection, platform::ado::adOpenForwardOnly, platform::ado::adLockReadOnly, platform::ado::adCmdText,
             std::move(parameters));
    auto fields = rs->GetFields();
    std::vector<std::vector<platform::_variant_t>> result;
    for (; !rs->IsEOF(); rs->MoveNext()) {
      auto& row = result.emplace_back();
      for (const auto& column : columns) row.push_back(fields->GetItem(column)->GetValue());
    }
    return result;
  }

  platform::test_support::temp_folder temporary_;
  std::filesystem::path folder_ = temporary_.path();
  quillmark_files files_;
};

}  // namespace data::testing
