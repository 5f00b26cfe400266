/*
 * Builds the class selector window over class_selector_presenter and hands each user action to the
 * presenter through run_guarded, while the presenter drives the widgets back through the
 * class_selector_view overrides. Tree items carry their class number under nr_role, and
 * tree_item_of pairs that number with the item's depth, so the presenter works with numbers and
 * levels rather than widget items. Cancel, Escape and the close box all reach on_cancel through
 * the overridden reject; closing the window is left to the presenter calling end.
 */
#include "picker/views/class_selector_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "picker/core/guarded_handler.h"
#include "picker/views/dialog_units.h"

namespace qmte::views {
namespace {

// Each item carries its row's number.
constexpr int nr_role = Qt::UserRole;

// Recurses into node.children, so the tree takes nodes of any depth; each new item is owned by its
// parent item.
void add_children(QTreeWidgetItem& parent, const std::vector<class_tree_node>& nodes) {
  for (const class_tree_node& node : nodes) {
    auto* item = new QTreeWidgetItem(&parent, QStringList(QString::fromStdWString(node.name)));
    item->setData(0, nr_role, node.nr);
    add_children(*item, node.children);
  }
}

// With no current item, as when the selection goes away, the result is nullopt.
std::optional<class_tree_item> tree_item_of(const QTreeWidgetItem* item) {
  if (item == nullptr) return std::nullopt;
  // The item itself counts as level 1 and each ancestor adds one, so a top item is 1 and a class
  // under two group levels is 3.
  int level = 1;
  for (const QTreeWidgetItem* parent = item->parent(); parent != nullptr; parent = parent->parent()) ++level;
  return class_tree_item{item->data(0, nr_role).toInt(), level};
}

}  // namespace

class_selector_dialog::class_selector_dialog(class_selector_presenter& presenter, QWidget* parent)
    : QDialog(parent), presenter_(presenter) {
  setWindowTitle(QStringLiteral("Quillmark Class Selector"));
  tree_title_ = new QLabel(QStringLiteral("Please select Quillmark class:"), this);
  tree_ = new QTreeWidget(this);
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  // The minimum size is given in dialog units, so it grows with the dialog's font.
  tree_->setMinimumSize(dialog_units_x(*this, 172), dialog_units_y(*this, 168));
  recent_title_ = new QLabel(QStringLiteral("Recently used classes:"), this);
  recent_ = new QListWidget(this);
  recent_->setFixedHeight(dialog_units_y(*this, 46));
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tree_title_);
  layout->addWidget(tree_, 1);
  layout->addWidget(recent_title_);
  layout->addWidget(recent_);
  layout->addLayout(buttons);

  // setCurrentItem also emits currentItemChanged, so a selection made by select_tree_class reaches
  // the presenter just as a click does.
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    run_guarded(this, [&] { presenter_.on_tree_selection_changed(tree_item_of(current)); });
  });
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    run_guarded(this, [&] { presenter_.on_tree_double_click(tree_item_of(item)); });
  });
  connect(recent_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row in the recent list is passed on as the index into the presenter's recent classes, in
    // the order set_recent added them.
    run_guarded(this, [&] { presenter_.on_recent_double_click(static_cast<std::size_t>(recent_->row(item))); });
  });
  connect(ok_, &QPushButton::clicked, this, [this] { run_guarded(this, [&] { presenter_.on_ok(); }); });
  // The Cancel button calls the overridden reject, so it takes the same presenter path as Escape
  // and the close box.
  connect(cancel_, &QPushButton::clicked, this, &class_selector_dialog::reject);
}

void class_selector_dialog::set_texts(const std::wstring& caption, const std::wstring& tree_title,
                                      const std::wstring& recent_title) {
  setWindowTitle(QString::fromStdWString(caption));
  tree_title_->setText(QString::fromStdWString(tree_title));
  recent_title_->setText(QString::fromStdWString(recent_title));
}

void class_selector_dialog::set_tree(const std::vector<class_tree_node>& tree) {
  // The tree is cleared first so that calling set_tree again rebuilds it instead of adding a
  // second copy.
  tree_->clear();
  for (const class_tree_node& top : tree) {
    auto* item = new QTreeWidgetItem(tree_, QStringList(QString::fromStdWString(top.name)));
    item->setData(0, nr_role, top.nr);
    add_children(*item, top.children);
  }
}

void class_selector_dialog::set_recent(const std::vector<std::wstring>& names) {
  recent_->clear();
  for (const std::wstring& name : names) recent_->addItem(QString::fromStdWString(name));
}

void class_selector_dialog::select_recent_row(std::size_t row) { recent_->setCurrentRow(static_cast<int>(row)); }

// Only third-level items are compared, so a group that carries the same number never matches; the
// first matching class found in tree order is returned.
QTreeWidgetItem* class_selector_dialog::class_item(std::int32_t nr) const {
  for (int top = 0; top < tree_->topLevelItemCount(); ++top) {
    const QTreeWidgetItem* top_item = tree_->topLevelItem(top);
    for (int group = 0; group < top_item->childCount(); ++group) {
      const QTreeWidgetItem* group_item = top_item->child(group);
      for (int leaf = 0; leaf < group_item->childCount(); ++leaf)
        if (group_item->child(leaf)->data(0, nr_role).toInt() == nr) return group_item->child(leaf);
    }
  }
  return nullptr;
}

void class_selector_dialog::select_tree_class(std::int32_t nr) {
  QTreeWidgetItem* item = class_item(nr);
  if (item == nullptr) return;
  // Every ancestor is expanded before scrolling, because a collapsed parent would leave the item
  // hidden; setting it current comes last and reports the selection to the presenter.
  for (QTreeWidgetItem* parent = item->parent(); parent != nullptr; parent = parent->parent())
    parent->setExpanded(true);
  tree_->scrollToItem(item);
  tree_->setCurrentItem(item);
}

void class_selector_dialog::enable_ok(bool enabled) { ok_->setEnabled(enabled); }

// QDialog::reject is not called here, so the window stays open unless the presenter ends it.
void class_selector_dialog::reject() {
  run_guarded(this, [&] { presenter_.on_cancel(); });
}

}  // namespace qmte::views
