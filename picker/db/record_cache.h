#pragma once
// The tool search's result as a window onto one query: the list asks for the rows it shows, and
// only those are read and kept. The record set is static, so a row is reached by its position.
//
//   records.Open(ToolQuerySql(request, format));
//   list.set_item_count(records.GetRecordCount());
//   records.CacheRange(first_visible, last_visible);       // on the list's cache hint
//   std::wstring text = records.GetItem(row).getItemString(column);
#include <cstdint>
#include <map>

#include "picker/db/database.h"
#include "picker/db/list_items.h"
#include "picker/db/number_format.h"

namespace qmdb {

template <class Item>
class DBRecordset;

template <>
class DBRecordset<ToolAssemblyItem> {
 public:
  DBRecordset(const database& db, number_format format) : db_(db), format_(std::move(format)) {}
  virtual ~DBRecordset() = default;
  DBRecordset(const DBRecordset&) = delete;
  DBRecordset& operator=(const DBRecordset&) = delete;

  // Runs the statement; the connection is made on the first Open and kept for the object's life.
  void Open(const query& statement);
  bool IsOpen() const noexcept { return connection_ && records_; }
  // 0 when not open.
  std::int32_t GetRecordCount() const;
  bool IsCached(std::int32_t index) const { return cache_.contains(index); }
  // The row's item, from the cache or read into it.
  ToolAssemblyItem GetItem(std::int32_t index);
  // The position of the tool with that number; negative when the result does not hold it.
  std::int32_t FindIndex(std::int32_t nr);
  // Keeps exactly the rows from..to cached. -1 for either end empties the cache; a range whose two
  // ends are cached already changes nothing.
  void CacheRange(std::int32_t from, std::int32_t to);
  // Reads the row without caching it.
  ToolAssemblyItem FetchItem(std::int32_t index);
  // Forgets the rows and the record set; the connection stays.
  void Clear();

  std::size_t cached_count() const noexcept { return cache_.size(); }

 private:
  const database& db_;
  number_format format_;
  platform::ado::ConnectionPtr connection_;
  platform::ado::RecordsetPtr records_;
  std::map<std::int32_t, ToolAssemblyItem> cache_;
};

}  // namespace qmdb
