#pragma once
// Every row of a store file as another program reads it (key -> type and value), to see that a
// refused save changed nothing at all.
#include <sqlite3.h>

#include <map>
#include <string>

namespace tolm::test {

inline std::map<std::string, std::string> StoreRows(const std::string& path) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM prefs", -1, &stmt, nullptr);
  while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
    auto text = [&](int i) {
      const unsigned char* t = sqlite3_column_text(stmt, i);
      return std::string(t ? reinterpret_cast<const char*>(t) : "");
    };
    rows[text(0)] = text(1) + ":" + text(2);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

}  // namespace tolm::test
