// qm-dbgen <folder> <tools>
// Builds a Quillmark database (front-end, back-end, workgroup) with the demo data and <tools>
// synthetic tools, each with three parts and four cutting-data records, numbered from 100000.
// The benchmarks use 1,000 and 10,000 tools.
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "data/quillmark/quillmark_builder.h"
#include "platform/com/com_error.h"
#include "platform/system/file_size_limit.h"
#include "platform/text/text.h"

int main(int argc, char** argv) {
  platform::fail_writes_past_file_size_limit();
  char* end = nullptr;
  const long tools = argc == 3 ? std::strtol(argv[2], &end, 10) : -1;
  if (argc != 3 || *end != '\0' || tools < 0 || tools > 1000000) {
    std::cerr << "usage: qm-dbgen <folder> <tools (0 to 1000000)>\n";
    return 2;
  }
  try {
    const auto started = std::chrono::steady_clock::now();
    const auto files = data::build_quillmark(argv[1]);
    data::add_synthetic_tools(files.back_end, static_cast<int>(tools));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cout << "Built " << files.front_end.string() << " with " << tools << " synthetic tools in " << took.count()
              << " s\n";
    return 0;
  } catch (const platform::_com_error& e) {
    std::cerr << "qm-dbgen: " << platform::text::wide_to_utf8(e.Description().value_or(L"")) << "\n";
  } catch (const std::exception& e) {
    std::cerr << "qm-dbgen: " << e.what() << "\n";
  }
  return 1;
}
