#pragma once
// The class selector: the tool classes as a tree under their two levels of class groups, with the
// recently used classes beside it; the user picks one class (a third-level item).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "picker/db/database.h"
#include "picker/db/rows.h"
#include "platform/window/modal_kit.h"

class QWidget;

namespace qmte {

class RecentClasses;

struct class_tree_node {
  std::int32_t nr = 0;
  std::wstring name{};
  std::vector<class_tree_node> children{};
  bool operator==(const class_tree_node&) const = default;
};

// Top-level groups, their groups and their classes, each level sorted by name (letter case
// ignored). Groups without classes stay; classes and groups whose parent is not listed are left out.
std::vector<class_tree_node> build_class_tree(const std::vector<qmdb::class_row>& top_groups,
                                              const std::vector<qmdb::class_row>& groups,
                                              const std::vector<qmdb::class_row>& classes);

// A tree item as the view reports it: its number and its depth (1 top group, 2 group, 3 class).
struct class_tree_item {
  std::int32_t nr = 0;
  int level = 0;
};

class class_selector_view {
 public:
  virtual ~class_selector_view() = default;
  virtual void set_texts(const std::wstring& caption, const std::wstring& tree_title,
                         const std::wstring& recent_title) = 0;
  virtual void set_tree(const std::vector<class_tree_node>& tree) = 0;
  virtual void set_recent(const std::vector<std::wstring>& names) = 0;
  // Selects and focuses the row of the recent list.
  virtual void select_recent_row(std::size_t row) = 0;
  // Expands the class's group, scrolls the class into view and selects it.
  virtual void select_tree_class(std::int32_t nr) = 0;
  virtual void enable_ok(bool enabled) = 0;
  virtual void end(int result) = 0;
  virtual QWidget* box_owner() const { return nullptr; }
};

class class_selector_presenter final : public platform::window::modal_presenter {
 public:
  // The class rows are the tool search's (Nr, Name, ParentId); the database gives the groups.
  class_selector_presenter(const std::vector<qmdb::class_row>& classes, const qmdb::database& db, RecentClasses& recent)
      : classes_(classes), db_(db), recent_(recent) {}

  void attach(class_selector_view& view) { view_ = &view; }
  // Database failures pass out.
  void initialize();
  // The kit's start: initialize(), a failure told in a box; false when it failed.
  bool start() override;
  void cancel() override { on_cancel(); }
  std::string window_name() const override { return "class selector"; }

  void on_tree_selection_changed(std::optional<class_tree_item> selected);
  void on_recent_double_click(std::size_t row);
  void on_tree_double_click(std::optional<class_tree_item> item);
  void on_ok();
  void on_cancel();

  // The chosen class, -1 for none.
  std::int32_t GetSelectedClass() const noexcept { return chosen_; }
  const std::vector<class_tree_node>& tree() const noexcept { return tree_; }

 private:
  void select_recent(std::size_t row);
  bool tree_has_class(std::int32_t nr) const;
  void update_ok_button();

  const std::vector<qmdb::class_row>& classes_;
  const qmdb::database& db_;
  RecentClasses& recent_;
  class_selector_view* view_ = nullptr;
  std::vector<class_tree_node> tree_;
  std::int32_t chosen_ = -1;
};

}  // namespace qmte
