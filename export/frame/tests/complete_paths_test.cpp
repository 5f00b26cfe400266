// Completing the settings' paths: the output and shape folders, published to the environment, the
// folders and shape formats refused, the shape generator's arguments, the files found in folders.
#include <gtest/gtest.h>

#include "export/frame/app_settings.h"
#include "export/frame/setting_paths.h"
#include "export/frame/tests/frame_fixture.h"
#include "platform/file/path_text.h"

namespace qmesprit {
namespace {

using platform::registry::hive_id;
namespace fs = std::filesystem;

// Each test runs with the frame fixture's folder, registry store, broadcast record and log
// capture.
class CompletePathsTest : public testing::frame_test {};

TEST_F(CompletePathsTest, WithoutOutputPathFilesGoToTheCurrentDirectoryUnpublished) {
  app_settings settings;
  // With nothing set, both files take their default names in folder(), the shape folder is
  // folder() too, and nothing is published or broadcast.
  settings.complete_paths();
  EXPECT_EQ(settings.export_file_path, folder() / "QM-Esprit-Export.csv");
  EXPECT_EQ(settings.kb_file_path, folder() / "QM-Esprit-KB-Integration.csv");
  EXPECT_EQ(settings.shape_dir, folder());
  EXPECT_EQ(settings.shape_args, (std::vector<std::string>{"/P", folder().string()}));
  EXPECT_TRUE(broadcasts_.empty());
  // Reading back "(none)" shows that complete_paths wrote no machine variable.
  EXPECT_EQ(machine_variable(L"QMESPRITExportPath"), L"(none)");
  EXPECT_TRUE(logged_line_starting("[app] Output path: " + (folder() / "QM-Esprit-Export.csv").string()));
}

TEST_F(CompletePathsTest, NamedDirectoriesArePublishedInTheirCompleteForm) {
  const fs::path out = make_folder("out");
  make_folder("out/shapes");
  app_settings settings;
  settings.export_file_path = "out";
  settings.shape_dir = "shapes";  // below the output directory
  settings.complete_paths();
  // A directory as the export path gets the default file name, and the relative shape folder is
  // completed beside the export file, giving out/shapes.
  EXPECT_EQ(settings.export_file_path, out / "QM-Esprit-Export.csv");
  EXPECT_EQ(settings.kb_file_path, out / "QM-Esprit-KB-Integration.csv");
  EXPECT_EQ(settings.shape_dir, out / "shapes");
  // Both completed folders are published to the machine hive, and the export folder also reaches
  // the process environment; the two published folders account for the two broadcasts.
  EXPECT_EQ(machine_variable(L"QMESPRITExportPath"), platform::file::path_to_text(out));
  EXPECT_EQ(machine_variable(L"QMEspritUserModelsPath"), platform::file::path_to_text(out / "shapes"));
  EXPECT_EQ(platform::environment::get_variable(std::wstring_view(L"QMEspritExportPath")),
            platform::file::path_to_text(out));
  EXPECT_EQ(broadcasts_.size(), 2u);

  // The same directories again: nothing written, nothing broadcast.
  app_settings again;
  // Already complete paths equal the stored values, so the second completion finds nothing to
  // change.
  again.export_file_path = out;
  again.shape_dir = out / "shapes";
  again.complete_paths();
  EXPECT_EQ(broadcasts_.size(), 2u);
}

TEST_F(CompletePathsTest, MissingDirectoriesAndBadShapeFormatsAreRefused) {
  // A plain file named as the output folder is refused as a missing one is, because the output
  // must be an existing directory.
  make_file("a-file");
  make_folder("out");
  struct test_case {
    const char* output;
    const char* shapes;
    const char* format;
    const char* key;
  };
  // Each row gives the output, the shape folder, the format and the key of the error
  // complete_paths must raise; an empty key means no error.
  const test_case cases[] = {
      {"missing", "", "", "err_outpath_noexists"},
      {"a-file", "", "", "err_outpath_noexists"},
      {"out", "missing", "", "err_shapeoutpath_noexists"},
      {"out", "", "stl", "err_shape_format"},
      {"out", "", "geo", ""},
  };
  for (const test_case& c : cases) {
    app_settings settings;
    settings.export_file_path = c.output;
    settings.shape_dir = c.shapes;
    settings.shape_format = c.format;
    EXPECT_EQ(raised_key([&] { settings.complete_paths(); }), c.key) << c.output << " " << c.shapes << " " << c.format;
  }
}

TEST_F(CompletePathsTest, ShapeArgumentsFollowFormatAndPrefix) {
  const fs::path out = make_folder("out");
  struct test_case {
    const char* format;
    const char* prefix;
    std::vector<std::string> tail;  // after "/P" and the directory
    const char* stored_format;
  };
  // The format is matched whatever its case and stored upper case. Only GEO adds an argument; an
  // empty format stays empty. A prefix with a blank in it passes as a single argument.
  const test_case cases[] = {
      {"geo", "", {"/GEO"}, "GEO"},
      {"Dxf", "", {}, "DXF"},
      {"", "T", {"/Prefix", "T"}, ""},
      {"GEO", "A B", {"/GEO", "/Prefix", "A B"}, "GEO"},
  };
  for (const test_case& c : cases) {
    app_settings settings;
    settings.export_file_path = out;
    settings.shape_format = c.format;
    settings.shape_prefix = c.prefix;
    settings.complete_paths();
    // Each vector starts with "/P" and the completed output directory, because no shape folder is
    // given.
    std::vector<std::string> expected{"/P", out.string()};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(settings.shape_args, expected) << c.format << "/" << c.prefix;
    EXPECT_EQ(settings.shape_format, c.stored_format);
  }
}

TEST_F(CompletePathsTest, DatabaseWorkgroupAndShapeProgramFromFolders) {
  const fs::path db = make_folder("db");
  struct test_case {
    const char* what;
    fs::path database;
    fs::path workgroup;
    const wchar_t* registry_shape_app;  // nullptr: none in the registry
    fs::path expected_database, expected_workgroup, expected_shape_app;
  };
  // Rows: a folder gets the database and workgroup file names, and the shape program defaults to
  // the database folder. A file path is kept even when missing, and its folder supplies the
  // workgroup. A registry value names the shape program, and a registry folder gets the program's
  // file name. Nothing set leaves all three empty.
  const test_case cases[] = {
      {"folders get their file names", "db", "", nullptr, db / "Quillmark.mde", db / "system.mdw", db / "QMxTShape"},
      {"a file that does not exist stays", "db/Other.mde", "db", L"/opt/qm/QMxTShape", db / "Other.mde",
       db / "system.mdw", "/opt/qm/QMxTShape"},
      {"shape program folder from the registry", "db", "", L"db\\", db / "Quillmark.mde", db / "system.mdw",
       db / "QMxTShape"},
      {"nothing known", "", "", nullptr, "", "", ""},
  };
  for (const test_case& c : cases) {
    // A fresh store per row keeps one row's registry value from reaching the next; the override
    // lasts only for the loop body.
    store_ = std::make_shared<platform::registry::memory_store>();
    platform::registry::store_override scope(store_);
    if (c.registry_shape_app)
      put_registry(hive_id::current_user, L"Software\\Harlund\\QM-Esprit", L"ShapeAppPath", c.registry_shape_app);
    app_settings settings;
    settings.database_path = c.database;
    settings.workgroup_path = c.workgroup;
    settings.complete_paths();
    EXPECT_EQ(settings.database_path, c.expected_database) << c.what;
    EXPECT_EQ(settings.workgroup_path, c.expected_workgroup) << c.what;
    EXPECT_EQ(settings.shape_app_path, c.expected_shape_app) << c.what;
  }
  // Rows without a registry value log the not-found line, the second row's lookup logs the debug
  // line, and the last row logs an empty shape program path.
  EXPECT_TRUE(
      logged_line_starting("[app] Shape app path is not found in the registry at "
                           "Software\\Harlund\\QM-Esprit\\ShapeAppPath"));
  EXPECT_TRUE(
      logged_line_starting("[DEBUG] Registry: HKCU\\Software\\Harlund\\QM-Esprit/ShapeAppPath = /opt/qm/QMxTShape"));
  EXPECT_TRUE(logged_line_starting("[app] Path to the QMXTShape application = \"\""));
}

TEST_F(CompletePathsTest, PublishingThatFailsIsAWarning) {
  // An empty value returns false before any registry write.
  EXPECT_FALSE(set_env_var_logged("QMESPRITExportPath", ""));
  // Denying set and create on the machine's System key makes the write fail; that is logged as a
  // warning and nothing is broadcast.
  store_->deny(hive_id::local_machine, L"System",
               platform::registry::KEY_SET_VALUE | platform::registry::KEY_CREATE_SUB_KEY);
  EXPECT_FALSE(set_env_var_logged("QMESPRITExportPath", folder()));
  EXPECT_TRUE(logged_line_starting("[app] Warning: Cannot set environment variable QMESPRITExportPath"));
  EXPECT_TRUE(broadcasts_.empty());
}

TEST(SettingPaths, CompletionAgainstFolders) {
  const fs::path here = fs::current_path();
  // An empty path stays empty and an absolute one stays as it is; a relative one is completed
  // against the current directory, with its ".." step resolved.
  EXPECT_EQ(complete_path(""), "");
  EXPECT_EQ(complete_path("/abs/x"), "/abs/x");
  EXPECT_EQ(complete_path("a/../b"), here / "b");
  EXPECT_EQ(complete_beside("shapes", "/srv/out/QM-Esprit-Export.csv"), "/srv/out/shapes");
  // An absolute path ignores the file's folder.
  EXPECT_EQ(complete_beside("/abs", "/srv/out/x"), "/abs");
  // Backslashes in setting texts become separators; path_from_ansi re-encodes the ANSI byte in its
  // two-byte UTF-8 form.
  EXPECT_EQ(path_from_setting("..\\shapes\\x"), "../shapes/x");
  EXPECT_EQ(path_from_ansi("C:\\M\xfcller"), "C:/M\xC3\xBCller");
}

}  // namespace
}  // namespace qmesprit
