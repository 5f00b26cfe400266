#include "makelist/views/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace makelist::views {
namespace {

struct field_row {
  window_field field;
  bool combo;       // a list with editable text, else a text box
  bool blue;        // the label of the list's name and NC program stands out in blue
  int row, column;  // in the grid of labels and fields: column 0 holds the left pair, 1 the right
  int characters;   // how many characters the field shows at least
};

// Read top to bottom, left to right, as the fields are read and as Tab moves through them. The
// description and the user hold the longest texts (255 and 50 characters in the database).
constexpr field_row field_rows[] = {
    {window_field::ident, false, true, 0, 0, 16},        {window_field::nc_program, false, true, 0, 1, 16},
    {window_field::machine, true, false, 1, 0, 16},      {window_field::material, true, false, 1, 1, 16},
    {window_field::description, false, false, 2, 0, 40}, {window_field::user, false, false, 3, 0, 24},
};

// The description and the user grow with what they hold, up to this many characters.
constexpr int widest_field_characters = 100;

QString qt(const std::wstring& text) {
  return QString::fromStdWString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QLabel* bold_label(Qt::Alignment alignment) {
  auto* label = new QLabel;
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setAlignment(alignment);
  return label;
}

int width_for(const QWidget& field, int characters) {
  return field.fontMetrics().averageCharWidth() * characters +
         2 * field.fontMetrics().horizontalAdvance(QLatin1Char(' '));
}

// The band with the installation's picture: the program's name, the version standing on it.
QWidget* picture_band(QLabel*& version_info) {
  auto* band = new QWidget;
  band->setObjectName(QStringLiteral("band"));
  band->setAttribute(Qt::WA_StyledBackground);
  band->setStyleSheet(
      QStringLiteral("#band { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #1b3d6d, stop:1 #5f86b8); }"));
  auto* name = new QLabel(QStringLiteral("Quillmark"));
  name->setStyleSheet(QStringLiteral("color: white; font-size: 22pt; font-weight: bold;"));
  version_info = new QLabel;
  version_info->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  version_info->setFont(QFont(QStringLiteral("Verdana"), 10, QFont::Bold));
  version_info->setStyleSheet(QStringLiteral("color: white;"));
  // As high as the installation's picture.
  band->setMinimumHeight(96);
  auto* layout = new QHBoxLayout(band);
  layout->setContentsMargins(16, 24, 8, 6);
  layout->addWidget(name, 0, Qt::AlignLeft | Qt::AlignVCenter);
  layout->addStretch();
  layout->addWidget(version_info, 0, Qt::AlignRight | Qt::AlignBottom);
  return band;
}

}  // namespace

main_window::main_window(main_presenter& presenter) : presenter_(presenter) {
  // A window sized by its content, without a close box: OK or Cancel ends it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  setPalette(background);

  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(8);
  fields->setVerticalSpacing(6);
  for (const field_row& where : field_rows) {
    QLabel* label = bold_label(Qt::AlignRight | Qt::AlignVCenter);
    if (where.blue) label->setStyleSheet(QStringLiteral("color: #0000c0;"));
    labels_[where.field] = label;
    QWidget* control = nullptr;
    if (where.combo) {
      auto* combo = new QComboBox;
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      control = combo;
    } else {
      control = new QLineEdit;
    }
    control->setMinimumWidth(width_for(*control, where.characters));
    label->setBuddy(control);
    fields_[where.field] = control;
    fields->addWidget(label, where.row, 2 * where.column);
    fields->addWidget(control, where.row, 2 * where.column + 1);
  }
  // The material class's description and quality, under the material, beside description and user.
  material_info_ = bold_label(Qt::AlignLeft | Qt::AlignTop);
  material_info_->setWordWrap(true);
  fields->addWidget(material_info_, 2, 3, 2, 1);
  fields->setColumnStretch(1, 2);
  fields->setColumnStretch(3, 1);

  // Plain buttons: OK answers a click (or Space or Return while it has the focus), never Return in
  // a field, so a half-typed header is not saved; Escape answers Cancel (reject below). A dialog
  // would make its first auto-default button the default one, which Return presses from any field.
  ok_ = new QPushButton(QStringLiteral("OK"));
  ok_->setAutoDefault(false);
  cancel_ = new QPushButton(QStringLiteral("Cancel"));
  cancel_->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);

  auto* below_band = new QVBoxLayout;
  below_band->setContentsMargins(12, 12, 12, 12);
  below_band->addLayout(fields);
  below_band->addSpacing(6);
  below_band->addLayout(buttons);
  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(0, 0, 0, 0);
  window->setSpacing(0);
  window->addWidget(picture_band(version_info_));
  window->addLayout(below_band);
  // The window keeps the size its content asks for, as a fixed window does.
  window->setSizeConstraint(QLayout::SetFixedSize);

  // Tab order top to bottom, left to right, as the fields are read.
  setTabOrder(fields_[window_field::ident], fields_[window_field::nc_program]);
  setTabOrder(fields_[window_field::nc_program], fields_[window_field::machine]);
  setTabOrder(fields_[window_field::machine], fields_[window_field::material]);
  setTabOrder(fields_[window_field::material], fields_[window_field::description]);
  setTabOrder(fields_[window_field::description], fields_[window_field::user]);
  setTabOrder(fields_[window_field::user], ok_);
  setTabOrder(ok_, cancel_);

  connect(ok_, &QPushButton::clicked, this, [this] { presenter_.on_ok(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { presenter_.on_cancel(); });
  connect(combo(window_field::material), &QComboBox::editTextChanged, this,
          [this] { presenter_.on_material_changed(); });
}

QLineEdit* main_window::edit(window_field field) const { return qobject_cast<QLineEdit*>(fields_.at(field)); }

QComboBox* main_window::combo(window_field field) const { return qobject_cast<QComboBox*>(fields_.at(field)); }

void main_window::set_caption(const std::wstring& caption) { setWindowTitle(qt(caption)); }

void main_window::set_label(window_field field, const std::wstring& text) { labels_.at(field)->setText(qt(text)); }

void main_window::set_entries(window_field field, const std::vector<std::wstring>& entries) {
  QComboBox* box = combo(field);
  const QSignalBlocker quiet(box);
  const QString text = box->currentText();
  box->clear();
  for (const std::wstring& entry : entries) box->addItem(qt(entry));
  box->setEditText(text);
}

void main_window::set_text(window_field field, const std::wstring& text) {
  // What the presenter shows is no change of the user's.
  if (QComboBox* box = combo(field)) {
    const QSignalBlocker quiet(box);
    box->setEditText(qt(text));
  } else {
    QLineEdit* line = edit(field);
    line->setText(qt(text));
    // The description and the user are as wide as what they hold, up to the widest field.
    if (field == window_field::description || field == window_field::user) {
      const int needed = line->fontMetrics().horizontalAdvance(line->text()) + width_for(*line, 2);
      line->setMinimumWidth(std::clamp(needed, line->minimumWidth(), width_for(*line, widest_field_characters)));
    }
  }
}

std::wstring main_window::text(window_field field) const {
  if (const QComboBox* box = combo(field)) return box->currentText().toStdWString();
  return edit(field)->text().toStdWString();
}

void main_window::set_material_info(const std::wstring& text) { material_info_->setText(qt(text)); }

void main_window::set_version_info(const std::wstring& text) { version_info_->setText(qt(text)); }

void main_window::close() { done(0); }

void main_window::reject() { presenter_.on_cancel(); }

void main_window::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace makelist::views
