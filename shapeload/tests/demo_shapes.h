#pragma once
// The shape generator's own files for the demo tools: QMxTShape runs as its own process on the
// demo database, as the export program starts it, and writes one DXF or .geo file per tool.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/quillmark/quillmark_builder.h"
#include "platform/file/path_text.h"
#include "platform/process/process.h"
#include "platform/registry/registry.h"
#include "platform/registry/store.h"

namespace shapeload::testing {

class demo_shapes {
 public:
  // The demo tools that have parts, hence shapes.
  static constexpr int tool_numbers[] = {1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004, 2005};

  // Builds the demo database below `folder` and a registry of the generator's own that names it.
  demo_shapes(const std::filesystem::path& folder, std::string generator)
      : folder_(folder), generator_(std::move(generator)) {
    data::build_quillmark(folder_ / "db");
    namespace reg = platform::registry;
    reg::store_override scope(std::make_shared<reg::file_store>(registry()));
    reg::key_handle key;
    if (reg::create_key(reg::hive_id::current_user, L"Software\\Harlund\\Quillmark", reg::KEY_ALL_ACCESS, key) != 0 ||
        reg::set_value(key, L"QMAppPath", reg::REG_SZ,
                       reg::string_data(platform::file::path_to_text(folder_ / "db") + L"/")) != 0)
      throw std::runtime_error("cannot write QMAppPath for the shape generator");
  }

  // Writes the files of every demo tool into `out` (created when missing): the two demo tool
  // lists, then the tools on none.
  void write(const std::filesystem::path& out, bool geo) const {
    std::filesystem::create_directories(out);
    for (std::vector<std::string> selection :
         {std::vector<std::string>{"/L", "1"}, {"/L", "2"}, {"/T", "1004"}, {"/T", "2004"}, {"/T", "2005"}}) {
      std::vector<std::string> arguments{generator_, "/P", out.string()};
      arguments.insert(arguments.end(), selection.begin(), selection.end());
      if (geo) arguments.push_back("/GEO");
      platform::process::start_options options;
      options.environment = {{"QM_REGISTRY_DIR", registry().string()}, {"QM_HEADLESS", "1"}};
      const auto result = platform::process::run_and_wait(arguments, options);
      if (!result.started || result.exit_code != 0)
        throw std::runtime_error(platform::process::display_command_line(arguments) + " failed: " + result.error_text);
    }
  }

 private:
  std::filesystem::path registry() const { return folder_ / "generator-registry"; }

  std::filesystem::path folder_;
  std::string generator_;
};

}  // namespace shapeload::testing
