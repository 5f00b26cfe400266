#pragma once
// The shape loader: the one creatable class of the library. It keeps the settings of the loading
// (transfer directory, file format, whether loaded files stay, shank colour and transparency),
// the loaded shapes (ToolGeometries) and its bindings to the host's application, active document,
// the document's tools and its simulation, whose events it follows.
//
// Its members live in several files: the object and its properties (esp_graphic.cpp), loading
// shapes (shape_loading.cpp), simulated tools (simulation_tools.cpp), the bindings and events
// (esprit_binding.cpp), the members by name (late_bound_members.cpp).
#include <filesystem>
#include <string>

#include "platform/com/events.h"
#include "shapeload/loader/tool_geometries.h"

namespace shapeload {

// It is the sink of the host's events itself; the handlers are in esprit_binding.cpp.
class QMEspGraphic final : public platform::com::object<QMEspGraphic, shapeload::_QMEspGraphic>,
                           public host::IApplicationEvents,
                           public host::IDocumentEvents,
                           public host::IToolsEvents,
                           public host::ISimulationEvents {
 public:
  // QMEsprit.cfg is read from the library's own folder.
  QMEspGraphic();
  // ... or from the given folder.
  explicit QMEspGraphic(std::filesystem::path configurationDirectory);
  ~QMEspGraphic() override;

  void EspritApplication(const com_ptr<host::IApplication>& application) override;
  com_ptr<host::IApplication> EspritApplication() override { return application_.source(); }
  void FileFormat(long format) override;
  long FileFormat() override { return fileFormat_; }
  long GetQuillmarkShape(const com_ptr<host::ITool>& Tool, bool SuppressMessages) override;
  long GetQuillmarkShapes(const com_ptr<host::ITools>& Tools, bool SuppressMessages) override;
  void KeepLoadedGeofiles(bool keep) override { keepLoadedGeofiles_ = keep; }
  bool KeepLoadedGeofiles() override { return keepLoadedGeofiles_; }
  long LoadEspritToolShape(const com_ptr<host::ITool>& Tool, bool SuppressMessages) override;
  long LoadEspritToolShapes(const com_ptr<host::ITools>& Tools, bool SuppressMessages) override;
  void ShankColor(long color) override { shankColor_ = color; }
  long ShankColor() override { return shankColor_; }
  long ShankTransparency() override { return shankTransparency_; }
  void ShankTransparency(long transparency) override { shankTransparency_ = transparency; }
  void ShapeCreationProgram(const std::wstring& program) override { shapeCreationProgram_ = program; }
  std::wstring ShapeCreationProgram() override { return shapeCreationProgram_; }
  com_ptr<shapeload::_QMEspToolGeometries> ToolGeometries() override { return toolGeometries_; }
  // Stored with the folder separator "/" appended when it does not end in one; every "\" counts
  // as a separator.
  void TransferDirectory(const std::wstring& directory) override;
  std::wstring TransferDirectory() override { return transferDirectory_; }
  long RefreshQuillmarkShapes() override;

  const std::filesystem::path& ConfigurationDirectory() const { return configurationDirectory_; }

  // By name (late_bound_members.cpp).
  static std::span<const platform::com::dispatch_member<QMEspGraphic>> late_bound_members();

 private:
  // shape_loading.cpp
  long GetQuillmarkShapeOf(const com_ptr<host::ITool>& tool, bool suppressMessages);
  long LoadEspritToolShapeOf(const com_ptr<host::ITool>& tool, bool suppressMessages);
  bool HasTransferDirectory() const;
  std::wstring shape_file_name(const std::wstring& baseName) const;
  void ResetShifts(host::ITool& tool);
  bool DebugGeometry() const;
  std::wstring ConfigValue(const wchar_t* key) const;
  com_ptr<_QMEspToolGeometry> GeometryFor(const std::wstring& toolId);

  // simulation_tools.cpp
  void ModifySimuTools();
  void UpdateSimulationTool(const com_ptr<host::ITool>& tool);

  // esprit_binding.cpp
  void BindDocument(int mode);
  void ReleaseDocumentBindings();

 public:
  // The host's events.
  void AfterNewDocumentOpen() override;
  void AfterTemplateOpen(const std::wstring& file_name) override;
  void AfterDocumentOpen(const std::wstring& file_name) override;
  void AfterDocumentClose() override;
  void BeforeCommandRun(long command_id, long user_number, const std::wstring& caption) override;
  void BeforeDocumentClose() override;
  void OnCreate(const com_ptr<host::ITool>& tool) override;
  void OnDelete(const com_ptr<host::ITool>& tool) override;
  void OnModify(const std::wstring& old_tool_id, long change_code, const com_ptr<host::ITool>& tool) override;
  void OnBegin() override;
  void OnSimulateTool(const com_ptr<host::ITool>& tool) override;

 private:
  const SharedSimObjects sim_ = std::make_shared<SimObjects>();
  com_ptr<QMEspToolGeometries> toolGeometries_ = platform::com::make_object<QMEspToolGeometries>(sim_);
  std::wstring transferDirectory_;
  long fileFormat_ = shapeload::QMGeometry_DXF;
  bool keepLoadedGeofiles_ = false;
  long shankColor_ = host::rgb(150, 150, 150);
  long shankTransparency_ = 0;
  std::wstring shapeCreationProgram_;
  std::filesystem::path configurationDirectory_;

  platform::com::event_binding<host::IApplication, host::IApplicationEvents> application_{this};
  platform::com::event_binding<host::IDocument, host::IDocumentEvents> document_{this};
  platform::com::event_binding<host::ITools, host::IToolsEvents> tools_{this};
  platform::com::event_binding<host::ISimulation, host::ISimulationEvents> simulation_{this};
};

// The base name of a tool's shape file (m_GetShapeFileName): the last "#" piece of the ToolID,
// trimmed, cut before a "(" that is not its first character; the whole ToolID without "#".
std::wstring ShapeBaseName(const std::wstring& toolId);

}  // namespace shapeload
