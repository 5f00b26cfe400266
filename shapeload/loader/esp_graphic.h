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
  explicit QMEspGraphic(std::filesystem::path configuration_directory);
  ~QMEspGraphic() override;

  void EspritApplication(const com_ptr<host::IApplication>& application) override;
  com_ptr<host::IApplication> EspritApplication() override { return application_.source(); }
  void FileFormat(long format) override;
  long FileFormat() override { return file_format_; }
  long GetQuillmarkShape(const com_ptr<host::ITool>& Tool, bool SuppressMessages) override;
  long GetQuillmarkShapes(const com_ptr<host::ITools>& Tools, bool SuppressMessages) override;
  void KeepLoadedGeofiles(bool keep) override { keep_loaded_geofiles_ = keep; }
  bool KeepLoadedGeofiles() override { return keep_loaded_geofiles_; }
  long LoadEspritToolShape(const com_ptr<host::ITool>& Tool, bool SuppressMessages) override;
  long LoadEspritToolShapes(const com_ptr<host::ITools>& Tools, bool SuppressMessages) override;
  void ShankColor(long color) override { shank_color_ = color; }
  long ShankColor() override { return shank_color_; }
  long ShankTransparency() override { return shank_transparency_; }
  void ShankTransparency(long transparency) override { shank_transparency_ = transparency; }
  void ShapeCreationProgram(const std::wstring& program) override { shape_creation_program_ = program; }
  std::wstring ShapeCreationProgram() override { return shape_creation_program_; }
  com_ptr<shapeload::_QMEspToolGeometries> ToolGeometries() override { return tool_geometries_; }
  // Stored with the folder separator "/" appended when it does not end in one; every "\" counts
  // as a separator.
  void TransferDirectory(const std::wstring& directory) override;
  std::wstring TransferDirectory() override { return transfer_directory_; }
  long RefreshQuillmarkShapes() override;

  const std::filesystem::path& configuration_directory() const { return configuration_directory_; }

  // By name (late_bound_members.cpp).
  static std::span<const platform::com::dispatch_member<QMEspGraphic>> late_bound_members();

 private:
  // shape_loading.cpp
  long get_quillmark_shape_of(const com_ptr<host::ITool>& tool, bool suppress_messages);
  long load_esprit_tool_shape_of(const com_ptr<host::ITool>& tool, bool suppress_messages);
  bool has_transfer_directory() const;
  std::wstring shape_file_name(const std::wstring& base_name) const;
  void ResetShifts(host::ITool& tool);
  bool debug_geometry() const;
  std::wstring config_value(const wchar_t* key) const;
  com_ptr<_QMEspToolGeometry> geometry_for(const std::wstring& tool_id);

  // simulation_tools.cpp
  void modify_simu_tools();
  void update_simulation_tool(const com_ptr<host::ITool>& tool);

  // esprit_binding.cpp
  void bind_document(int mode);
  void release_document_bindings();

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
  const shared_sim_objects sim_ = std::make_shared<sim_objects>();
  com_ptr<QMEspToolGeometries> tool_geometries_ = platform::com::make_object<QMEspToolGeometries>(sim_);
  std::wstring transfer_directory_;
  long file_format_ = shapeload::QMGeometry_DXF;
  bool keep_loaded_geofiles_ = false;
  long shank_color_ = host::rgb(150, 150, 150);
  long shank_transparency_ = 0;
  std::wstring shape_creation_program_;
  std::filesystem::path configuration_directory_;

  platform::com::event_binding<host::IApplication, host::IApplicationEvents> application_{this};
  platform::com::event_binding<host::IDocument, host::IDocumentEvents> document_{this};
  platform::com::event_binding<host::ITools, host::IToolsEvents> tools_{this};
  platform::com::event_binding<host::ISimulation, host::ISimulationEvents> simulation_{this};
};

// The base name of a tool's shape file (m_GetShapeFileName): the last "#" piece of the ToolID,
// trimmed, cut before a "(" that is not its first character; the whole ToolID without "#".
std::wstring shape_base_name(const std::wstring& tool_id);

}  // namespace shapeload
