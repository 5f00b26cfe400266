// The floor under a shape generator start: a program linked as QMxTShape is that opens the
// back-end, where the tools are, and reads one tool with its parts straight through SQLite, set
// up as the platform's database layer sets it up, and does nothing else (no front-end, no login,
// no registry, no drawing, no file written). What it costs above /bin/true is what reading the
// database costs any program.
// Usage: database_floor <back-end> <tool>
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
  if (argc != 3) {
    std::fprintf(stderr, "usage: database_floor <back-end> <tool>\n");
    return 2;
  }
  // As platform/db/sqlite_handles.cpp sets SQLite up: pages allocated as they are read, no
  // count of the memory held.
  sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(argv[1], &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  const std::unique_ptr<sqlite3, closer> db(raw);
  const int tool = std::stoi(argv[2]);
  const bool read = opened == SQLITE_OK &&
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
