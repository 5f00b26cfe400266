// Draws the pictures of the picker that the README shows: its main window and its tool search over
// the demo database, offscreen, each saved as a PNG file. The registry is one of its own, so the
// pictures do not depend on what a user's picker remembers.
//
// Usage: qm-picker-screenshots <folder of the demo Quillmark.mde> <QM-ToolExport.res.xml> <output folder>
#include <QAbstractItemModel>
#include <QApplication>
#include <QPixmap>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "foundation/i18n/resources.h"
#include "picker/db/database.h"
#include "picker/db/queries.h"
#include "picker/presenters/main_presenter.h"
#include "picker/presenters/tool_search_presenter.h"
#include "picker/presenters/tool_search_state.h"
#include "picker/settings/registry_key.h"
#include "picker/views/main_window.h"
#include "picker/views/picker_windows.h"
#include "picker/views/tool_rows.h"
#include "picker/views/tool_search_dialog.h"
#include "platform/environment/environment.h"
#include "platform/registry/store.h"
#include "platform/system/file_size_limit.h"
#include "platform/window/application_guard.h"
#include "platform/window/message_box.h"
#include "platform/window/played_modal_kit.h"

namespace {

namespace fs = std::filesystem;
using namespace qmte;

// The tool whose row is selected in the picture of the tool search (it has a stored drawing).
constexpr int shown_tool = 1002;

void settle() {
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
}

void save(QWidget& window, const fs::path& file) {
  settle();
  if (!window.grab().save(QString::fromStdString(file.string()), "PNG"))
    throw std::runtime_error("cannot write " + file.string());
  std::cout << "wrote " << file.string() << '\n';
}

void select_tool(views::tool_search_dialog& dialog, int tool) {
  views::tool_rows_model& rows = *dialog.rows();
  settle();
  for (int row = 0; row < rows.rowCount(); ++row)
    if (rows.data(rows.index(row, 4), Qt::DisplayRole).toString() == QString::number(tool)) {
      dialog.list()->selectRow(row);
      return;
    }
  throw std::runtime_error("the demo database has no tool " + std::to_string(tool));
}

}  // namespace

int main(int argc, char** argv) {
  platform::fail_writes_past_file_size_limit();
  if (argc != 4) {
    std::cerr << "usage: qm-picker-screenshots <demo folder> <resource file> <output folder>\n";
    return 2;
  }
  const fs::path demo = argv[1];
  const fs::path output = argv[3];
  if (!platform::environment::get_variable("QT_QPA_PLATFORM"))
    platform::environment::set_variable("QT_QPA_PLATFORM", "offscreen");
  try {
    fs::create_directories(output);
    platform::registry::store_override own_registry(std::make_shared<platform::registry::memory_store>());
    // A relative name would count from the program's folder.
    ucl::i18n::set_resource_file(fs::absolute(argv[2]).string());
    platform::window::headless_sink boxes;
    platform::window::scoped_message_sink box_scope(boxes);
    platform::window::application_guard application;

    ProgramSettings settings;
    settings.QuillmarkAppPath = demo / "Quillmark.mde";
    settings.QuillmarkSystemdb = demo / "system.mdw";
    settings.PortName = "QM-Esprit-Interface";
    settings.StartMode = "TLM";
    const qmdb::database db(settings);
    platform::window::played_modal_kit kit;
    views::show_picker_windows(kit);

    main_presenter main(settings, db, kit, qmdb::number_format{});
    views::main_window window(main);
    main.attach(window);
    main.initialize();
    window.show();
    save(window, output / "picker-main-window.png");

    // Every class, sorted by DMC descending, with two recently used classes on top of the combo.
    registry(platform::registry::hive_id::current_user, tool_search_key).WriteDWORD(L"ToolAssemblyShowAllClasses", 1);
    registry(platform::registry::hive_id::current_user, tool_search_key).WriteDWORD(L"ToolAssemblySortColumnOrder", 1);
    settings.recent_classes.Add(1, qmdb::class_names(db));
    settings.recent_classes.Add(2, qmdb::class_names(db));
    tool_search_presenter search(-1, db, settings.recent_classes, kit, qmdb::number_format{});
    kit.then([&](QDialog& dialog) {
      auto& tool_search = static_cast<views::tool_search_dialog&>(dialog);
      tool_search.resize(tool_search.sizeHint());
      select_tool(tool_search, shown_tool);
      save(tool_search, output / "picker-tool-search.png");
    });
    kit.run(search);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "qm-picker-screenshots: " << error.what() << '\n';
    return 1;
  }
}
