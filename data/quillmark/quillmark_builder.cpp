/*
 * Builds the three demo database files from SQL scripts kept in a fixed folder. The back-end gets
 * its schema plus either the demo data or a single version row. The front-end gets its schema plus
 * one MSysLinkedTables row for each table or view found in the back-end just written, so the
 * back-end has to be created first. A workgroup file is created last. add_synthetic_tools works
 * separately on an existing back-end, adding generated tools, each with three parts, three
 * tool-part links and four cut data rows, all in one transaction.
 */
#include "data/quillmark/quillmark_builder.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/db/connection_string.h"
#include "platform/db/database_file.h"
#include "platform/db/jet_sql.h"
#include "platform/db/session.h"
#include "platform/db/sqlite_handles.h"
#include "platform/db/workgroup.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace data {
namespace {

namespace fs = std::filesystem;
using platform::db::sqlite_connection;
using platform::db::sqlite_statement;

std::string read_sql(const std::string& name) {
  // Read in binary so the script's bytes reach the database unchanged. A file that cannot be
  // opened throws with its full path.
  std::ifstream in(sql_folder() / name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + (sql_folder() / name).string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// SQL text literal for a value the builder itself writes into a script.
std::string sql_text(const std::wstring& value) {
  // Each single quote is doubled, so O'Neil becomes 'O''Neil'. The text is converted to UTF-8
  // first, and multi-byte UTF-8 sequences never contain the quote byte, so they are copied as they
  // are.
  std::string out = "'";
  for (char c : platform::text::wide_to_utf8(value)) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

std::vector<std::wstring> back_end_tables(const fs::path& back_end) {
  // Through the database layer, which leaves no write-ahead log beside the file once it is closed.
  const sqlite_connection db = platform::db::open_sqlite_file(back_end, SQLITE_OPEN_READONLY);
  if (!db) throw std::runtime_error("cannot open " + back_end.string());
  sqlite3_stmt* statement_raw = nullptr;
  // If preparing fails, the statement stays null, the loop below reads nothing, and the empty
  // check then throws.
  sqlite3_prepare_v2(db.get(),
                     "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite%' "
                     "ORDER BY name",
                     -1, &statement_raw, nullptr);
  sqlite_statement statement(statement_raw);
  std::vector<std::wstring> names;
  while (statement && sqlite3_step(statement.get()) == SQLITE_ROW)
    names.push_back(
        platform::text::utf8_to_wide(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0))));
  // An empty list would give a front-end with no links, so it throws instead.
  if (names.empty()) throw std::runtime_error("the back-end has no tables: " + back_end.string());
  return names;
}

std::string link_rows(const quillmark_files& files, const build_options& options) {
  // Plain links get NULL in ProviderString. Pass-through links get the connection string for the
  // back-end's absolute path, with options.extra_provider_keys appended as is.
  std::wstring type = L"LINK";
  std::wstring provider;
  if (options.links == link_kind::pass_through) {
    type = L"PASS-THROUGH";
    provider = platform::db::jet_connection_string(fs::absolute(files.back_end)) + options.extra_provider_keys;
  }
  std::string script;
  // One INSERT per table or view, in name order. The Database column holds only the back-end's
  // file name, such as QMData.mdb, not its folder.
  for (const auto& table : back_end_tables(files.back_end))
    script += "INSERT INTO MSysLinkedTables (Name, Type, Database, ProviderString) VALUES (" + sql_text(table) + ", " +
              sql_text(type) + ", " + sql_text(platform::file::path_to_text(files.back_end.filename())) + ", " +
              (provider.empty() ? std::string("NULL") : sql_text(provider)) + ");\n";
  return script;
}

}  // namespace

// The folder is fixed when the program is built, through QM_QUILLMARK_SQL_DIR.
fs::path sql_folder() { return QM_QUILLMARK_SQL_DIR; }

quillmark_files build_quillmark(const fs::path& folder, const build_options& options) {
  fs::create_directories(folder);
  const quillmark_files files{folder / "Quillmark.mde", folder / "QMData.mdb", folder / "system.mdw"};
  std::string back_end = read_sql("backend_schema.sql");
  std::string front_end = read_sql("frontend_schema.sql");
  // Without demo data, each file gets only a version row of 5 and 12.
  if (options.demo_data) {
    back_end += read_sql("demo_backend.sql");
    front_end += read_sql("demo_frontend.sql");
  } else {
    back_end += "INSERT INTO QMData (MainVersion, Version) VALUES (5, 12);\n";
    front_end += "INSERT INTO Quillmark (MainVersion, Version) VALUES (5, 12);\n";
  }
  // Created before the front-end script is finished, because link_rows opens this file to list its
  // tables.
  platform::db::create_database(files.back_end, back_end);
  // The front-end, which every program start reads and hardly anyone writes, keeps no log beside it.
  platform::db::create_database(files.front_end, front_end + link_rows(files, options),
                                platform::db::journal::rollback);
  platform::db::create_workgroup(files.workgroup);
  return files;
}

void add_synthetic_tools(const fs::path& back_end, int tools, int first_tool) {
  auto db = platform::db::session::open(platform::db::face::dao, back_end, {});
  // Part ids continue after the highest one in use.
  long long next_part = 1;
  {
    // COALESCE makes an empty Parts table start at 1. If the highest id is 57, new parts start at
    // 58.
    auto statement = db->prepare("SELECT COALESCE(MAX(ID), 0) + 1 FROM Parts");
    if (sqlite3_step(statement.get()) == SQLITE_ROW) next_part = sqlite3_column_int64(statement.get(), 0);
  }
  // Written in Jet SQL, with the bracketed [T-Number] column, and translated before it is
  // prepared. MachineNr, Sort and the coolant, orientation and sense columns are fixed in the
  // text.
  auto tool = db->prepare(platform::db::translate_jet_sql(
      L"INSERT INTO Tools (Nr, UserID, ClassNr, MachineNr, MaskNr, Descript, Design, Sort, DMC, CLength, CRadius, "
      L"CArc, Length, Coolent, CoolentType, Orientation, Sense, Teeth, Z1, X1, [T-Number], Preferred) "
      L"VALUES (?, ?, ?, 1, ?, ?, ?, 'Stock', ?, ?, ?, ?, ?, 1, 2, 1, 3, ?, ?, 0, ?, 0)"));
  auto part = db->prepare(platform::db::translate_jet_sql(
      L"INSERT INTO Parts (ID, Nr, Descript, MaskNr, NameGiving, Cutter, Standard, DMC, DMMin, DMMax, CLength, "
      L"Length, UseLength, NeckDia, MatchSize1, MatchM1, Teeth, Sense, ZInfluence) "
      L"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 3, ?)"));
  auto tool_part = db->prepare("INSERT INTO ToolParts (ToolNr, PartID, Pos, AdjZVal) VALUES (?, ?, ?, ?)");
  auto cut_data = db->prepare(
      "INSERT INTO CutData (ToolNr, MatClassNr, MaterialNr, Rem, Metric, DM, ae, ap, Teeth, vc, fz) "
      "VALUES (?, ?, ?, NULL, 0, ?, ?, ?, ?, ?, ?)");

  // Resets the prepared statement so it can be reused for each row. Any step result other than
  // SQLITE_DONE goes to db->fail with that code.
  auto run = [&](sqlite3_stmt* s, std::initializer_list<platform::_variant_t> values) {
    sqlite3_reset(s);
    db->bind(s, std::vector<platform::_variant_t>(values));
    if (const int rc = sqlite3_step(s); rc != SQLITE_DONE) db->fail(rc);
  };
  using platform::_variant_t;
  // All rows go into one transaction. Any exception rolls it back and is rethrown, so a failed run
  // adds no tools.
  db->begin_transaction();
  try {
    for (int i = 0; i < tools; ++i) {
      const int nr = first_tool + i;
      // Even i gives a drill and odd i an end mill. Diameters cycle every 40 tools from 2 to 21.5.
      // For i = 3: an end mill, diameter 3.5, cutting length 8.75, 5 teeth. For i = 0: a drill
      // with diameter 2, cutting length 10 and 2 teeth.
      const bool drill = i % 2 == 0;
      const double diameter = 2.0 + (i % 40) * 0.5;
      const double cutting_length = diameter * (drill ? 5 : 2.5);
      const short teeth = drill ? 2 : static_cast<short>(2 + i % 4);
      const std::wstring name = std::wstring(drill ? L"Drill D" : L"End mill D") + std::to_wstring(diameter);
      // Length and Z1 are both 100 plus the cutting length. T-Number cycles from 1 to 99 as i % 99
      // + 1.
      run(tool.get(), {_variant_t(nr), _variant_t(L"T" + std::to_wstring(nr)), _variant_t(drill ? 1 : 2),
                       _variant_t(drill ? 1 : 5), _variant_t(name), _variant_t(L"Synthetic " + std::to_wstring(nr)),
                       _variant_t(diameter), _variant_t(cutting_length), _variant_t(drill ? 0.0 : 0.2),
                       _variant_t(drill ? 140.0 : 0.0), _variant_t(100 + cutting_length), _variant_t(teeth),
                       _variant_t(100 + cutting_length), _variant_t(i % 99 + 1)});
      // Holder, extension and the cutting part that names the tool.
      const struct {
        short mask;
        bool cutting;
        double dmc;
        double length;
        int interface_code;
      } parts[] = {{9, false, 63.0, 80.0, 65537},
                   {8, false, 40.0, 60.0, 0},
                   {drill ? short(1) : short(5), true, diameter, cutting_length + 20, 0}};
      for (short pos = 1; pos <= 3; ++pos) {
        const auto& p = parts[pos - 1];
        // Ids are taken in sequence, so each tool uses three consecutive part ids.
        const long long id = next_part++;
        // NameGiving and Cutter are true only for the cutting part, and Standard is the reverse.
        // DMC, DMMin and DMMax share one value, UseLength is 0.8 of the length, and ZInfluence
        // equals the length.
        run(part.get(), {_variant_t(static_cast<long long>(id)), _variant_t(L"SP-" + std::to_wstring(id)),
                         _variant_t(name + L" part " + std::to_wstring(pos)), _variant_t(p.mask), _variant_t(p.cutting),
                         _variant_t(p.cutting), _variant_t(!p.cutting), _variant_t(p.dmc), _variant_t(p.dmc),
                         _variant_t(p.dmc), _variant_t(p.cutting ? cutting_length : 0.0), _variant_t(p.length),
                         _variant_t(p.length * 0.8), _variant_t(p.cutting ? diameter - 0.3 : 0.0), _variant_t(p.dmc),
                         _variant_t(p.interface_code), _variant_t(p.cutting ? teeth : short(0)), _variant_t(p.length)});
        // Only position 3, the cutting part, gets an AdjZVal of 30.
        run(tool_part.get(), {_variant_t(nr), _variant_t(static_cast<long long>(id)), _variant_t(pos),
                              _variant_t(pos == 3 ? 30.0 : 0.0)});
      }
      // Four rows, for materials 1 to 4, with MatClassNr equal to MaterialNr. vc is 100, 140, 180
      // or 220. For material 2 and diameter 3.5, fz is 0.04 + 0.035 = 0.075.
      for (int material = 1; material <= 4; ++material)
        run(cut_data.get(),
            {_variant_t(nr), _variant_t(material), _variant_t(material), _variant_t(diameter),
             _variant_t(drill ? diameter : diameter / 2), _variant_t(drill ? cutting_length : diameter),
             _variant_t(teeth), _variant_t(60.0 + 40 * material), _variant_t(0.02 * material + 0.01 * diameter)});
    }
    db->commit_transaction();
  } catch (...) {
    db->rollback_transaction();
    throw;
  }
}

}  // namespace data
