#pragma once
// What the tests ask of the shape loader's stand-in besides the loader's own interface: the calls
// it received, in order, and the result its GetQuillmarkShapes gives.
#include <string>
#include <vector>

#include "platform/com/unknown.h"

namespace addin::testing {

struct IRecordedCalls : platform::com::IUnknown {
  QM_INTERFACE(IRecordedCalls, IUnknown, "{FE387707-C675-4C9E-8FA9-C147BFD877A5}");
  // One line per call: "EspritApplication(set)", "EspritApplication(nothing)",
  // "ShapeCreationProgram(<text>)", "TransferDirectory(<text>)", "ShankColor(<n>)",
  // "ShankTransparency(<n>)", "KeepLoadedGeofiles(true|false)", "FileFormat(<n>)",
  // "ToolGeometries.RemoveAll", "LoadEspritToolShapes(<count>, messages|silent)",
  // "GetQuillmarkShapes(<count>, messages|silent)", "GetQuillmarkShape(<ToolID>, messages|silent)".
  virtual std::vector<std::wstring> calls() = 0;
  virtual void clear_calls() = 0;
  virtual void set_shapes_result(long result) = 0;
};

}  // namespace addin::testing
