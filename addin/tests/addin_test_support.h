#pragma once
// What the add-in's tests share: the host in process with an add-in folder of its own (the
// installed configuration and language files copied into it), recorded message boxes, and the
// add-in's module state on that folder.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "addin/services/module_state.h"
#include "host/testing/host_fixture.h"
#include "platform/com/com_error.h"
#include "platform/process/process.h"
#include "platform/window/message_box.h"

namespace addin::testing {

// The add-in's folder below the host's test folder, with the files installed beside the library.
inline std::filesystem::path make_addin_folder(const std::filesystem::path& below) {
  namespace fs = std::filesystem;
  const fs::path folder = below / "addin";
  fs::create_directories(folder / "Bitmaps");
  const fs::path data = QM_SOURCE_DIR "/data";
  for (const char* file : {"config/QMEsprit.cfg", "resources/QMEspritEng.txt", "resources/QMEspritGer.txt"})
    fs::copy_file(data / file, folder / fs::path(file).filename());
  for (const auto& bitmap : fs::directory_iterator(data / "resources" / "Bitmaps"))
    fs::copy_file(bitmap.path(), folder / "Bitmaps" / bitmap.path().filename());
  return folder;
}

// The message boxes a test saw, as "text" (caption and style checked where a test cares).
inline std::vector<std::wstring> texts_of(const platform::window::recording_sink& boxes) {
  std::vector<std::wstring> texts;
  for (const auto& box : boxes.requests()) texts.push_back(box.text);
  return texts;
}

// The HRESULT a call fails with, S_OK when it does not fail.
inline platform::HRESULT error_of(const std::function<void()>& call) {
  try {
    call();
  } catch (const platform::_com_error& e) {
    return e.Error();
  }
  return platform::S_OK;
}

// What camhost reported (--report) after the actions, and its exit code.
struct camhost_result {
  int exit_code = -1;
  std::string report;
};

// The program camhost with the actions, then --report into the host's folder; it shares the test's
// registry and knowledge base and gets the variables given besides.
inline camhost_result run_camhost(const std::filesystem::path& camhost, const host::testing::host_fixture& host,
                                  const std::vector<std::string>& actions,
                                  std::vector<std::pair<std::string, std::string>> environment) {
  const auto report = host.folder() / "report.txt";
  std::filesystem::remove(report);
  platform::process::argument_vector command{camhost.string(), "--kb", (host.folder() / "kb.db").string()};
  command.insert(command.end(), actions.begin(), actions.end());
  command.insert(command.end(), {"--report", report.string()});
  platform::process::start_options options;
  options.environment = std::move(environment);
  options.environment.emplace_back("QM_REGISTRY_DIR", (host.folder() / "registry").string());
  const auto result = platform::process::run_and_wait(command, options);
  if (!result.started) return {};
  std::ifstream in(report, std::ios::binary);
  return {result.exit_code.value_or(-1), {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
}

// The host, an add-in folder and the module state over it, with boxes recorded.
class addin_environment {
 protected:
  addin_environment() : folder_(make_addin_folder(host_.folder())), state_(folder_ / "libQMEsprit.so") {
    state_.AddInName = L"QMEsprit";
    state_.Application = host_.application();
  }

  host::testing::host_fixture host_;
  std::filesystem::path folder_;
  module_state state_;
  platform::window::recording_sink boxes_;
  platform::window::scoped_message_sink boxes_scope_{boxes_};
};

}  // namespace addin::testing
