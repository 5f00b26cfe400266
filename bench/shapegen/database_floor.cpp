// The floor under a shape generator start: a program linked as QMxTShape is that opens the
// front-end, attaches the back-end and reads one tool with its parts straight through SQLite, and
// does nothing else (no login, no registry, no drawing, no file written). What it costs above
// /bin/true is what the database files cost any program that reads them.
// Usage: database_floor <front-end> <back-end> <tool>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct closer {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// Runs the statement to its end with the tool's number bound; false on any failure.
bool read_all(sqlite3* db, const char* sql, int tool) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
  sqlite3_bind_int(statement, 1, tool);
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: database_floor <front-end> <back-end> <tool>\n");
    return 2;
  }
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(argv[1], &raw, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, closer> db(raw);
  const int tool = std::stoi(argv[3]);
  const std::string attach = std::string("ATTACH DATABASE '") + argv[2] + "' AS backend";
  const bool read = opened == SQLITE_OK && sqlite3_exec(db.get(), attach.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                    read_all(db.get(),
                             "SELECT Tools.*, Parts.DMMin FROM Parts INNER JOIN Tools INNER JOIN ToolParts "
                             "ON Tools.Nr = ToolParts.ToolNr AND Parts.ID = ToolParts.PartID WHERE Tools.Nr = ?",
                             tool) &&
                    read_all(db.get(),
                             "SELECT Tools.nonmetric, Parts.*, ToolParts.AdjDMVal, ToolParts.AdjZVal FROM Parts "
                             "INNER JOIN Tools INNER JOIN ToolParts ON Tools.Nr = ToolParts.ToolNr AND "
                             "Parts.ID = ToolParts.PartID WHERE Tools.Nr = ? ORDER BY ToolParts.Pos DESC",
                             tool);
  if (!read) {
    std::fprintf(stderr, "database_floor: %s\n", db ? sqlite3_errmsg(db.get()) : "cannot open");
    return 1;
  }
  return 0;
}
