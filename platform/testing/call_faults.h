#pragma once
// A fault at one of the calls with which a program changes a folder (rename, link, unlink), for a
// test that stops a program on entering a chosen step (as a kill -9 would), fails the step and
// every later one (as a failing disk or share would) or holds the program there until the test
// lets it go on. The program is started with these variables, which preload a small library
// (call_faults.cpp) in front of the C library's calls; a target that uses them links
// qm::call_faults. Only calls on a file whose name begins with one of `names` count. A program
// linked fully static takes no preloaded library.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform::test_support {

enum class call_fault_action {
  kill,   // the program dies on entering the call
  fail,   // the call fails with EIO, and so does every later counted call where `and_later`
  pause,  // the program makes "<gate>.reached", holding its process number, and waits (two minutes at
          // most) until <gate> exists
};

struct call_fault {
  std::vector<std::string> names;
  int at = 1;  // the counted call it befalls, from 1
  bool and_later = false;
  call_fault_action action = call_fault_action::kill;
  std::string calls = "rename,link,unlink";
  std::filesystem::path gate;
};

inline std::vector<std::pair<std::string, std::string>> call_fault_variables(const call_fault& fault) {
  std::string names;
  for (const std::string& name : fault.names) {
    if (!names.empty()) names += ',';
    names += name;
  }
  const char* action = fault.action == call_fault_action::kill   ? "kill"
                       : fault.action == call_fault_action::fail ? "fail"
                                                                 : "pause";
  // A sanitizer's run-time wants to come first among a program's libraries; the preloaded one does.
  const char* sanitizer_options = std::getenv("ASAN_OPTIONS");
  std::string asan = sanitizer_options ? std::string(sanitizer_options) + ":" : "";
  asan += "verify_asan_link_order=0";
  return {{"LD_PRELOAD", QM_CALL_FAULTS_LIBRARY},
          {"QM_FAULT_CALLS", fault.calls},
          {"QM_FAULT_NAMES", names},
          {"QM_FAULT_AT", std::to_string(fault.at) + (fault.and_later ? "-" : "")},
          {"QM_FAULT_DO", action},
          {"QM_FAULT_GATE", fault.gate.string()},
          {"ASAN_OPTIONS", asan}};
}

}  // namespace platform::test_support
