/*
 * Builds the class tree (top groups, groups, classes) from two database queries and the given
 * class rows, and drives the class selector view from it. initialize fills the texts, the tree and
 * the recent list, and preselects the first recent class when the tree holds it. Tree and
 * recent-list events set chosen_, which is -1 for no class and decides whether OK is enabled.
 * on_ok records chosen_ in the recent classes and ends the dialog with IDOK.
 */
#include "picker/presenters/class_selector_presenter.h"

#include <algorithm>

#include "picker/core/guarded_handler.h"
#include "picker/core/picker_messages.h"
#include "picker/db/queries.h"
#include "picker/db/record_iterator.h"
#include "picker/settings/recent_classes.h"
#include "platform/text/text.h"
#include "platform/window/message_box.h"

namespace qmte {
namespace {

// The depth the view reports for a class leaf; items at depth 1 or 2 are groups and never count as
// a choice.
constexpr int class_level = 3;

void sort_by_name(std::vector<class_tree_node>& nodes) {
  std::stable_sort(nodes.begin(), nodes.end(), [](const class_tree_node& a, const class_tree_node& b) {
    // Comparison ignores letter case, and stable_sort keeps equal names in input order, so "Drill"
    // and "drill" stay as the rows gave them.
    return platform::text::fold_case(a.name) < platform::text::fold_case(b.name);
  });
}

std::vector<class_tree_node> children_of(std::int32_t parent, const std::vector<qmdb::class_row>& rows) {
  std::vector<class_tree_node> children;
  for (const qmdb::class_row& row : rows)
    if (row.parent == parent) children.push_back({row.nr, row.name, {}});
  return children;
}

template <class row_type>
std::vector<row_type> all_rows(const qmdb::database& db, const qmdb::query& statement) {
  std::vector<row_type> rows;
  for (const row_type& row : qmdb::records<row_type>(db, statement)) rows.push_back(row);
  return rows;
}

}  // namespace

std::vector<class_tree_node> build_class_tree(const std::vector<qmdb::class_row>& top_groups,
                                              const std::vector<qmdb::class_row>& groups,
                                              const std::vector<qmdb::class_row>& classes) {
  std::vector<class_tree_node> tree;
  for (const qmdb::class_row& top : top_groups) {
    // top_node refers into tree and is used only before the next emplace_back, which may
    // reallocate the vector.
    class_tree_node& top_node = tree.emplace_back(class_tree_node{top.nr, top.name, children_of(top.nr, groups)});
    for (class_tree_node& group : top_node.children) {
      // Sorting moves whole nodes together with their children, so sorting the classes before
      // their groups loses nothing.
      group.children = children_of(group.nr, classes);
      sort_by_name(group.children);
    }
    sort_by_name(top_node.children);
  }
  sort_by_name(tree);
  return tree;
}

bool class_selector_presenter::start() {
  return run_guarded(view_->box_owner(), [&] { initialize(); });
}

void class_selector_presenter::initialize() {
  // Reset so that a repeated initialize does not carry over an earlier choice.
  chosen_ = -1;
  view_->set_texts(picker_text("cs_title"), picker_text("cs_tree_title"), picker_text("cs_mru_title"));
  tree_ = build_class_tree(all_rows<qmdb::class_row>(db_, qmdb::class_groups_1_sql()),
                           all_rows<qmdb::class_row>(db_, qmdb::class_groups_2_sql()), classes_);
  view_->set_tree(tree_);
  std::vector<std::wstring> names;
  for (const recent_class& entry : recent_) names.push_back(entry.name);
  view_->set_recent(names);
  // The list row and the tree are both selected so they agree; chosen_ is set only if that class
  // is present in the tree.
  if (!recent_.empty()) {
    view_->select_recent_row(0);
    select_recent(0);
  }
  update_ok_button();
}

void class_selector_presenter::select_recent(std::size_t row) {
  // A row past the list's end, or a recent class missing from the tree, leaves chosen_ as it was.
  if (row < recent_.size() && tree_has_class(recent_[row].id)) {
    view_->select_tree_class(recent_[row].id);
    chosen_ = recent_[row].id;
  }
  update_ok_button();
}

// Linear search of the leaves only, so a group whose number equals a class number does not count.
bool class_selector_presenter::tree_has_class(std::int32_t nr) const {
  for (const class_tree_node& top : tree_)
    for (const class_tree_node& group : top.children)
      for (const class_tree_node& leaf : group.children)
        if (leaf.nr == nr) return true;
  return false;
}

void class_selector_presenter::on_tree_selection_changed(std::optional<class_tree_item> selected) {
  // A group, a top group or no selection clears the choice: an item at level 2 gives -1 and OK is
  // disabled.
  chosen_ = selected && selected->level == class_level ? selected->nr : -1;
  update_ok_button();
}

void class_selector_presenter::on_recent_double_click(std::size_t row) {
  select_recent(row);
  // Confirms only when a class is chosen after the row has been applied.
  if (chosen_ != -1) on_ok();
}

void class_selector_presenter::on_tree_double_click(std::optional<class_tree_item> item) {
  on_tree_selection_changed(item);
  if (chosen_ != -1) on_ok();
}

void class_selector_presenter::on_ok() {
  // Without a class there is nothing to confirm (OK is disabled then).
  if (chosen_ == -1) return;
  // No try here, so a failure while reading the class names passes out of on_ok before the dialog
  // ends.
  recent_.Add(chosen_, qmdb::class_names(db_));
  view_->end(platform::window::IDOK);
}

void class_selector_presenter::on_cancel() { view_->end(platform::window::IDCANCEL); }

void class_selector_presenter::update_ok_button() { view_->enable_ok(chosen_ != -1); }

}  // namespace qmte
