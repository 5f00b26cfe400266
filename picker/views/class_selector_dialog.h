#pragma once
// The class selector over class_selector_presenter: the classes in a tree under their two levels of
// groups, the recently used classes below it, OK and Cancel.
#include <QDialog>

#include "picker/presenters/class_selector_presenter.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qmte::views {

class class_selector_dialog final : public QDialog, public class_selector_view {
 public:
  class_selector_dialog(class_selector_presenter& presenter, QWidget* parent);

  void set_texts(const std::wstring& caption, const std::wstring& tree_title,
                 const std::wstring& recent_title) override;
  void set_tree(const std::vector<class_tree_node>& tree) override;
  void set_recent(const std::vector<std::wstring>& names) override;
  void select_recent_row(std::size_t row) override;
  void select_tree_class(std::int32_t nr) override;
  void enable_ok(bool enabled) override;
  void end(int result) override { done(result); }
  QWidget* box_owner() const override { return const_cast<class_selector_dialog*>(this); }

  // Escape and the close box cancel through the presenter.
  void reject() override;

  QTreeWidget* tree() const { return tree_; }
  QListWidget* recent() const { return recent_; }
  QPushButton* ok_button() const { return ok_; }
  // The class item (third level) of that number, or none.
  QTreeWidgetItem* class_item(std::int32_t nr) const;

 private:
  class_selector_presenter& presenter_;
  QLabel* tree_title_;
  QTreeWidget* tree_;
  QLabel* recent_title_;
  QListWidget* recent_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace qmte::views
