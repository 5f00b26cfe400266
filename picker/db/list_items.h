#pragma once
// The items of the tool search's result list: the text of each column and a comparison of two rows.
#include <memory>
#include <string>

#include "picker/db/rows.h"

class ToolListItem {
 public:
  virtual ~ToolListItem() = default;
  virtual std::wstring getItemString(int column) const = 0;
  // Negative, 0 or positive as this item sorts before, with or after the other.
  virtual int compare(const ToolListItem* other, int column) const = 0;
};

// One tool row, shared by the copies of the item.
class ToolAssemblyItem : public ToolListItem {
 public:
  explicit ToolAssemblyItem(const qmdb::class_tools& row) : row_(std::make_shared<const qmdb::class_tools>(row)) {}

  // 0 DMC, 1 CLength, 2 CRadius, 3 CArc, 4 Nr, 5 Descript, 6 Design; any other column logs to the
  // debug channel and gives "".
  std::wstring getItemString(int column) const override;
  // The dimension columns 0 to 3 compare as numbers, the given column first and then the others in
  // ascending order; every other column compares equal. A text that is no number raises
  // std::invalid_argument. A missing other item logs and compares equal.
  int compare(const ToolListItem* other, int column) const override;

  const qmdb::class_tools& row() const noexcept { return *row_; }

 private:
  std::shared_ptr<const qmdb::class_tools> row_;
};
