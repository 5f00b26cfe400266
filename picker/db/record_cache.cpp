/*
 * Keeps one static record set and a map from row position to its item. Open replaces the result
 * and empties the cache; CacheRange and GetItem fill the map through FetchItem, which moves the
 * record set to the row and reads it in the stored number format, so every read moves the one
 * shared cursor.
 */
#include "picker/db/record_cache.h"

#include "picker/core/log_channels.h"

namespace qmdb {

namespace ado = platform::ado;

void DBRecordset<ToolAssemblyItem>::Open(const query& statement) {
  Clear();
  if (!connection_) connection_ = db_.OpenConnection();
  auto records = ado::Recordset::create();
  records->Open(statement.sql, connection_, ado::adOpenStatic, ado::adLockOptimistic, ado::adCmdText,
                statement.parameters);
  // Stored only after Open succeeded; a failing Open leaves records_ empty after Clear, so IsOpen
  // stays false.
  records_ = std::move(records);
}

std::int32_t DBRecordset<ToolAssemblyItem>::GetRecordCount() const {
  return IsOpen() ? static_cast<std::int32_t>(records_->RecordCount()) : 0;
}

ToolAssemblyItem DBRecordset<ToolAssemblyItem>::GetItem(std::int32_t index) {
  if (const auto cached = cache_.find(index); cached != cache_.end()) return cached->second;
  return cache_.emplace(index, FetchItem(index)).first->second;
}

std::int32_t DBRecordset<ToolAssemblyItem>::FindIndex(std::int32_t nr) {
  try {
    if (!IsOpen() || records_->RecordCount() == 0) return -1;
    records_->MoveFirst();
    records_->Find(L"Nr = " + std::to_wstring(nr), 0, ado::adSearchForward);
    // AbsolutePosition counts from 1, the list's indexes from 0.
    return static_cast<std::int32_t>(records_->AbsolutePosition() - 1);
  } catch (const platform::_com_error& error) {
    if (auto line = qmte::AppLog().line()) line << "Can't find item. Error: " << qmte::log_text(error);
    throw;
  }
}

void DBRecordset<ToolAssemblyItem>::CacheRange(std::int32_t from, std::int32_t to) {
  if (from == -1 || to == -1) {
    cache_.clear();
    return;
  }
  if (IsCached(from) && IsCached(to)) return;
  // With rows 10..30 cached and the range 20..40, rows 10..19 are dropped and 31..40 are read.
  std::erase_if(cache_, [&](const auto& entry) { return entry.first < from || entry.first > to; });
  for (std::int32_t index = from; index <= to; ++index)
    if (!IsCached(index)) cache_.emplace(index, FetchItem(index));
}

ToolAssemblyItem DBRecordset<ToolAssemblyItem>::FetchItem(std::int32_t index) {
  try {
    if (!records_) throw platform::_com_error(platform::E_FAIL, std::nullopt, L"The search has no result to read.");
    records_->PutAbsolutePosition(index + 1);
    return ToolAssemblyItem(ReadClassTools(*records_->GetFields(), format_));
  } catch (const platform::_com_error& error) {
    if (auto line = qmte::AppLog().line()) line << "Failed to get data. Error: " << qmte::log_text(error);
    throw;
  }
}

void DBRecordset<ToolAssemblyItem>::Clear() {
  cache_.clear();
  records_.reset();
}

}  // namespace qmdb
