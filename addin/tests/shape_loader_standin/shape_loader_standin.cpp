// A stand-in for the shape loader, registered under its ProgID in the add-in's tests: it records
// the calls the add-in makes and loads nothing.
#include <string>
#include <vector>

#include "addin/tests/shape_loader_standin/recorded_calls.h"
#include "platform/com/enumerator.h"
#include "platform/com/server.h"
#include "shapeload/interface/qm_esprit_get_shape.h"

namespace {

using namespace shapeload;
using host::com_ptr;
using platform::_variant_t;

using call_log = std::vector<std::wstring>;

// Turns the suppress flag into the word the call log records.
std::wstring messages(bool suppress) { return suppress ? L"silent" : L"messages"; }

// An always-empty geometry collection that writes Add and RemoveAll into the shared log, so they
// appear in order with the loader calls.
class geometries final : public platform::com::object<geometries, _QMEspToolGeometries> {
 public:
  explicit geometries(call_log& log) : log_(log) {}
  void Add(const com_ptr<_QMEspToolGeometry>&) override { log_.push_back(L"ToolGeometries.Add"); }
  com_ptr<_QMEspToolGeometry> AddToolGeometry(const std::wstring&) override { return {}; }
  long Count() override { return 0; }
  com_ptr<_QMEspToolGeometry> Item(const _variant_t&) override { return {}; }
  com_ptr<platform::com::IUnknown> NewEnum() override { return platform::com::make_enumerator({}); }
  // No index can be valid in an empty collection, so every Remove fails.
  void Remove(const _variant_t&) override { throw platform::_com_error(platform::DISP_E_BADINDEX); }
  void RemoveAll() override { log_.push_back(L"ToolGeometries.RemoveAll"); }

 private:
  call_log& log_;
};

// Implements both the loader's interface and IRecordedCalls, so a test reaches the log through the
// same object the add-in uses.
class standin final : public platform::com::object<standin, _QMEspGraphic, addin::testing::IRecordedCalls> {
 public:
  // log_ is declared before geometries_, so it exists when the collection takes a reference to it.
  standin() : geometries_(platform::com::make_object<geometries>(log_)) {}

  void EspritApplication(const com_ptr<host::IApplication>& application) override {
    application_ = application;
    // Only whether an application was given is logged, while the pointer is kept for the getter.
    log_.push_back(application ? L"EspritApplication(set)" : L"EspritApplication(nothing)");
  }
  com_ptr<host::IApplication> EspritApplication() override { return application_; }
  void FileFormat(long format) override { log_.push_back(L"FileFormat(" + std::to_wstring(format) + L")"); }
  // The getters, apart from EspritApplication and ToolGeometries, give fixed values and not what
  // the setters received.
  long FileFormat() override { return QMGeometry_DXF; }
  long GetQuillmarkShape(const com_ptr<host::ITool>& tool, bool suppress) override {
    log_.push_back(L"GetQuillmarkShape(" + (tool ? tool->ToolID() : std::wstring(L"nothing")) + L", " +
                   messages(suppress) + L")");
    return 0;
  }
  long GetQuillmarkShapes(const com_ptr<host::ITools>& tools, bool suppress) override {
    // Logs the number of tools and gives back the result the test chose with set_shapes_result, 0
    // until then.
    log_.push_back(L"GetQuillmarkShapes(" + std::to_wstring(tools->Count()) + L", " + messages(suppress) + L")");
    return shapes_result_;
  }
  void KeepLoadedGeofiles(bool keep) override {
    log_.push_back(std::wstring(L"KeepLoadedGeofiles(") + (keep ? L"true" : L"false") + L")");
  }
  bool KeepLoadedGeofiles() override { return false; }
  // Neither logged nor loading; always gives -1.
  long LoadEspritToolShape(const com_ptr<host::ITool>&, bool) override { return -1; }
  long LoadEspritToolShapes(const com_ptr<host::ITools>& tools, bool suppress) override {
    log_.push_back(L"LoadEspritToolShapes(" + std::to_wstring(tools->Count()) + L", " + messages(suppress) + L")");
    return 0;
  }
  void ShankColor(long color) override { log_.push_back(L"ShankColor(" + std::to_wstring(color) + L")"); }
  long ShankColor() override { return 0; }
  long ShankTransparency() override { return 0; }
  void ShankTransparency(long value) override { log_.push_back(L"ShankTransparency(" + std::to_wstring(value) + L")"); }
  void ShapeCreationProgram(const std::wstring& program) override {
    log_.push_back(L"ShapeCreationProgram(" + program + L")");
  }
  std::wstring ShapeCreationProgram() override { return {}; }
  com_ptr<_QMEspToolGeometries> ToolGeometries() override { return geometries_; }
  void TransferDirectory(const std::wstring& directory) override {
    log_.push_back(L"TransferDirectory(" + directory + L")");
  }
  std::wstring TransferDirectory() override { return {}; }
  long RefreshQuillmarkShapes() override { return 0; }

  // Gives a copy, so a test's list does not change with later calls.
  std::vector<std::wstring> calls() override { return log_; }
  void clear_calls() override { log_.clear(); }
  void set_shapes_result(long result) override { shapes_result_ = result; }

 private:
  call_log log_;
  com_ptr<_QMEspToolGeometries> geometries_;
  com_ptr<host::IApplication> application_;
  long shapes_result_ = 0;
};

}  // namespace

// Registered under the loader's ProgID and CLSID, so the add-in creates this object wherever it
// asks for the loader.
QM_COM_SERVER(platform::com::server_class::of<standin>(progid_qm_esp_graphic, CLSID_QMEspGraphic,
                                                       L"Shape loader stand-in for the add-in's tests"))
