#pragma once
// A run of the shape generator in-process on the demo database: the registry in memory with
// QMAppPath naming the database's folder, message boxes and program starts recorded, an output
// folder and a helper folder that holds vec.bat.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/quillmark/tests/quillmark_fixture.h"
#include "foundation/wl_registry/wl_registry.h"
#include "platform/db/dao.h"
#include "platform/process/process.h"
#include "platform/registry/store.h"
#include "platform/text/text.h"
#include "platform/window/message_box.h"
#include "shapegen/program/shape_generator.h"

namespace shapegen::testing {

namespace fs = std::filesystem;

class ShapeRun : public data::testing::demo_database {
 protected:
  ShapeRun() {
    fs::create_directories(out_);
    fs::create_directories(helpers_);
    set_app_path(folder_.string() + "/");
    std::ofstream(vec_bat_) << "#!/bin/sh\nexit 0\n";
    fs::permissions(vec_bat_, fs::perms::owner_all);
  }

  void set_app_path(const std::string& folder) {
    ucl::WLRegistry().setValue(ucl::hkey_current_user, L"Software\\Harlund\\Quillmark", L"QMAppPath",
                               platform::_variant_t(platform::text::utf8_to_wide(folder)));
  }

  void run(const std::vector<std::string>& arguments) {
    run_shape_generator(arguments, {.helper_folders = {helpers_}});
  }

  // Changes the demo data before a run.
  void execute_sql(const std::wstring& sql) { platform::dao::DBEngine().OpenDatabase(files_.front_end)->Execute(sql); }

  std::vector<std::wstring> box_texts() const {
    std::vector<std::wstring> texts;
    for (const auto& box : sink_.requests()) texts.push_back(box.text);
    return texts;
  }

  // The names of the files in the output folder, sorted.
  std::vector<std::string> output_files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The output folder as the command line names it: with its "/".
  std::string out_arg() const { return out_.string() + "/"; }

  const fs::path out_ = folder_ / "shapes";
  const fs::path helpers_ = folder_ / "helpers";
  const fs::path vec_bat_ = helpers_ / "vec.bat";
  platform::registry::store_override registry_{std::make_shared<platform::registry::memory_store>()};
  platform::window::recording_sink sink_;
  platform::window::scoped_message_sink sink_scope_{sink_};
  platform::process::recording_runner runner_;
  platform::process::runner_override runner_scope_{runner_};
};

}  // namespace shapegen::testing
