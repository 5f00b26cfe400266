// libFuzzer target: the loader's readers of text that comes from outside the loader, each taken
// all the way into host tool geometry. The first byte chooses the reader for the rest:
//   'G' (and any byte not named here)  a .geo shape file
//   'D'                                a DXF shape file
//   'P'                                a hand-written "QuillmarkGeometry" group: each line is the
//                                      text of an element, except "IsCut=<text>" lines, which set
//                                      the component's code when the text is a number
// A geometry that loads is also stored as texts and read back. A reader may answer with its codes
// or fail with a COM error; anything else (a crash, another exception, a sanitizer report, a
// hang) is a finding. The host runs in process, registered in a registry of its own.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/testing/host_fixture.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"
#include "platform/window/message_box.h"
#include "shapeload/loader/tool_geometries.h"

namespace {

class quiet_sink final : public platform::window::message_sink {
 public:
  int show(const platform::window::message_box_request&) override { return platform::window::IDOK; }
};

struct fuzz_harness {
  host::testing::host_fixture host;
  quiet_sink quiet;
  platform::window::scoped_message_sink scope{quiet};
  host::com_ptr<host::ITool> tool;
  host::com_ptr<shapeload::QMEspToolGeometries> geometries =
      platform::com::make_object<shapeload::QMEspToolGeometries>();

  fuzz_harness() {
    host.new_document();
    tool = host.add_tool(155, L"Fuzz #1");
  }

  // A fresh group of the tool's custom properties under `name`.
  host::com_ptr<host::ICustomProperty> stored_group(const std::wstring& name) {
    const auto properties = tool->CustomProperties();
    try {
      properties->Remove(platform::_variant_t(name));
    } catch (const platform::_com_error&) {
      // not there yet
    }
    return properties->Add(name, name, host::property_group);
  }
};

// Ended, and its folder removed, when the program ends.
std::unique_ptr<fuzz_harness> harness;

// The lines of the input as one hand-written component.
void fill_group(const host::com_ptr<host::ICustomProperty>& group, std::string_view text) {
  const auto component = group->Properties()->Add(L"Component1", L"", host::property_group)->Properties();
  long element = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::wstring wide = platform::text::ansi_to_wide(line);
    if (wide.starts_with(L"IsCut=")) {
      if (const auto value = platform::text::parse_integer(platform::text::wide_to_utf8(wide.substr(6))))
        if (*value >= INT32_MIN && *value <= INT32_MAX && !component->Count())
          component->Add(L"IsCut", L"", host::property_long,
                         platform::_variant_t::of_i4(static_cast<std::int32_t>(*value)));
      continue;
    }
    component->Add(L"Element" + std::to_wstring(++element), L"", host::property_text, platform::_variant_t(wide));
  }
}

void load(char reader, std::string_view text) {
  const auto geometry = harness->geometries->AddToolGeometry(L"Fuzz #1");
  long code = -1;
  if (reader == 'P') {
    const auto group = harness->stored_group(L"QuillmarkGeometry");
    fill_group(group, text);
    code = geometry->LoadProperties(group);
  } else {
    const auto file = harness->host.folder() / (reader == 'D' ? "fuzz.dxf" : "fuzz.geo");
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    code = reader == 'D' ? geometry->LoadDxfFile(platform::file::path_to_text(file))
                         : geometry->LoadGeoFile(platform::file::path_to_text(file));
  }
  if (code != 0 || geometry->Components()->Count() == 0) return;
  const auto stored = harness->stored_group(L"Stored");
  geometry->SaveProperties(stored);
  harness->geometries->AddToolGeometry(L"Fuzz #2")->LoadProperties(stored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  harness = std::make_unique<fuzz_harness>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    load(static_cast<char>(data[0]), text);
  } catch (const platform::_com_error&) {
    // A reader's failure, as its caller meets it.
  }
  harness->geometries->RemoveAll();
  return 0;
}
