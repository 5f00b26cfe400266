// qm-make-demo-db <folder> [--pass-through]
// Builds the demo Quillmark database (Quillmark.mde, QMData.mdb, system.mdw) into the folder.
#include <cstring>
#include <iostream>

#include "data/quillmark/quillmark_builder.h"
#include "platform/com/com_error.h"
#include "platform/system/file_size_limit.h"
#include "platform/text/text.h"

int main(int argc, char** argv) {
  // Called first, before the build writes any file.
  platform::fail_writes_past_file_size_limit();
  // Accepts exactly one folder, optionally followed by the exact word --pass-through. Anything
  // else, such as a third argument spelled "--pass", prints the usage and exits with 2.
  if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--pass-through") != 0)) {
    std::cerr << "usage: qm-make-demo-db <folder> [--pass-through]\n";
    return 2;
  }
  data::build_options options;
  // Without the flag, options.links keeps the default that build_options gives it.
  if (argc == 3) options.links = data::link_kind::pass_through;
  try {
    const auto files = data::build_quillmark(argv[1], options);
    std::cout << "Built " << files.front_end.string() << ", " << files.back_end.string() << " and "
              << files.workgroup.string() << "\n";
    return 0;
  } catch (const platform::_com_error& e) {
    // _com_error is caught before std::exception. A missing description prints an empty message,
    // and every caught failure ends with exit code 1.
    std::cerr << "qm-make-demo-db: " << platform::text::wide_to_utf8(e.Description().value_or(L"")) << "\n";
  } catch (const std::exception& e) {
    std::cerr << "qm-make-demo-db: " << e.what() << "\n";
  }
  return 1;
}
