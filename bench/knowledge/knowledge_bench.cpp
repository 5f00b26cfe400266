// The cutting-data import at scale: writes a cutting-data file of N records (four per tool, over
// 20 materials in 10 classes and 5 conditions) for a document of N/4 tools, imports it into a
// fresh knowledge base, then imports it again (every row found and overwritten), and prints the
// microseconds per record of both, for N/10 and for N records: per-record times that stay the same
// as N grows show that the import costs no more than linearly.
// Usage: knowledge_bench [records, default 10000]
// Exits with 1 when an import leaves other than N speed-and-feed rows or shows a message.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "addin/knowledge/knowledge_base_import.h"
#include "bench/common/addin_bench_environment.h"
#include "bench/common/small_then_large.h"
#include "host/interfaces/document.h"
#include "platform/db/ado.h"
#include "platform/environment/environment.h"
#include "platform/file/path_text.h"

namespace {

using clock_type = std::chrono::steady_clock;

double micros_per_record(clock_type::time_point start, int records) {
  return std::chrono::duration<double, std::micro>(clock_type::now() - start).count() / records;
}

std::string tool_number(int tool) { return std::to_string(100000 + tool); }

void write_cutting_data(const std::filesystem::path& file, int records) {
  std::ofstream out(file, std::ios::binary);
  out << "* Standard;Esprit-Class;Esprit-Condition;Esprit-Operation;Tool;Esprit-Mat1;Esprit-Mat2;Esprit-Mat3;units;"
         "CalcStyle;Diam.;ae;ZDepth;Flutes;pitch;Vc;Feed/fl.;Comment\r\n";
  for (int i = 0; i < records; ++i) {
    const int material = (i * 7) % 20;
    out << "Quillmark CC;Class " << material % 10 << ";Condition " << material % 5 << ";Any;" << tool_number(i / 4)
        << ";1." << 4000 + material << ";Name " << material << ";Other " << material << ";"
        << (i % 3 ? "metric" : "inch") << ";End-EML;12;6;" << i % 17 << ";4;0;" << 100 + i % 50 << ";0.0" << i % 9
        << ";Record " << i << ";\r\n";
  }
}

long speed_feed_rows(const host::testing::host_fixture& host) {
  const auto set = platform::ado::Recordset::create();
  set->Open(L"select count(*) from tblSpeedFeedData", host.knowledge_base()->Connection());
  return set->GetFields()->GetItem(0L)->GetValue().to_int();
}

// One run over `records` records; false when a check fails.
bool run(int records) {
  bench::addin_bench_environment bench;
  host::testing::host_fixture& host = bench.host_;
  host.new_document(host::unit_metric, host::machine_mill);
  for (int tool = 0; tool < (records + 3) / 4; ++tool)
    host.add_tool(155, L"Bench tool " + std::to_wstring(tool) + L" #" + std::to_wstring(100000 + tool));
  const auto folder = host.folder() / "export";
  std::filesystem::create_directories(folder);
  platform::environment::set_variable(std::wstring_view(L"QMEspritExportPath"),
                                      std::wstring_view(platform::file::path_to_text(folder)));
  write_cutting_data(folder / "QM-Esprit-KB-Integration.csv", records);

  auto start = clock_type::now();
  addin::ImportKnowledgeBase(bench.state_);
  const double first = micros_per_record(start, records);
  const long after_first = speed_feed_rows(host);

  start = clock_type::now();
  addin::ImportKnowledgeBase(bench.state_);
  const double again = micros_per_record(start, records);
  const long after_again = speed_feed_rows(host);

  std::printf("%7d records: first import %7.1f us, import again %7.1f us per record\n", records, first, again);
  bool sound = true;
  if (after_first != records || after_again != records) {
    std::printf("speed-and-feed rows: %ld after the first import, %ld after the second, %d expected\n", after_first,
                after_again, records);
    sound = false;
  }
  for (const auto& box : bench.boxes_.requests()) {
    std::printf("message: %ls\n", box.text.c_str());
    sound = false;
  }
  return sound;
}

}  // namespace

int main(int argc, char** argv) {
  return bench::run_small_then_large(argc, argv, "knowledge_bench", "records", 10000, run);
}
