#include "makelist/views/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace makelist::views {
namespace {

// Places in twips, as the form Form1 gives them; 15 twips make a pixel.
struct twips_rect {
  int left, top, width, height;
};

QRect pixels(const twips_rect& r) { return {r.left / 15, r.top / 15, r.width / 15, r.height / 15}; }

struct field_place {
  window_field field;
  bool combo;  // a list with editable text, else a text box
  bool blue;   // the label of the list's name and NC program stands out in blue
  twips_rect label;
  twips_rect control;
};

// The list-name box ends, and the NC-program label begins, a little earlier than the form's places:
// in the wider font used here the label needs that room beside the box.
constexpr field_place field_places[] = {
    {window_field::ident, false, true, {120, 2040, 1335, 255}, {1560, 2040, 3135, 285}},
    {window_field::nc_program, false, true, {4800, 2040, 1455, 255}, {6360, 2040, 1935, 285}},
    {window_field::machine, true, false, {0, 2450, 1455, 255}, {1560, 2400, 2415, 315}},
    {window_field::material, true, false, {4800, 2445, 1455, 255}, {6360, 2400, 1935, 315}},
    {window_field::description, false, false, {120, 2880, 1335, 255}, {1560, 2880, 2175, 285}},
    {window_field::user, false, false, {480, 3240, 975, 255}, {1560, 3240, 2175, 285}},
};

constexpr twips_rect window_size{0, 0, 9090, 4245};
constexpr twips_rect picture{0, 0, 9090, 1700};
constexpr twips_rect version_place{6360, 1230, 2655, 375};
constexpr twips_rect material_info_place{6360, 2760, 2655, 855};
constexpr twips_rect ok_place{5760, 3720, 1455, 375};
constexpr twips_rect cancel_place{7320, 3720, 1455, 375};

QString qt(const std::wstring& text) { return QString::fromStdWString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')); }

// A control keeps its place; it grows downwards when the style needs more height than its place
// in twips gives it.
void place(QWidget* widget, const twips_rect& where) {
  QRect r = pixels(where);
  r.setHeight(std::max(r.height(), widget->sizeHint().height()));
  widget->setGeometry(r);
}

QLabel* bold_label(QWidget* parent, const twips_rect& where, Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setAlignment(alignment);
  label->setGeometry(pixels(where));
  return label;
}

}  // namespace

main_window::main_window(main_presenter& presenter) : presenter_(presenter) {
  // A fixed window without a close box: OK or Cancel ends it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(pixels(window_size).size());
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  setPalette(background);

  // The installation's picture: a plain band here, which the version stands on.
  auto* band = new QLabel(this);
  band->setGeometry(pixels(picture));
  band->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #1b3d6d, stop:1 #5f86b8);"
                                     "color: white; font-size: 22pt; font-weight: bold; padding-left: 16px;"));
  band->setText(QStringLiteral("Quillmark"));

  version_info_ = new QLabel(this);
  version_info_->setGeometry(pixels(version_place));
  version_info_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  version_info_->setFont(QFont(QStringLiteral("Verdana"), 10, QFont::Bold));
  version_info_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

  for (const field_place& where : field_places) {
    QLabel* label = bold_label(this, where.label, Qt::AlignRight | Qt::AlignVCenter);
    if (where.blue) label->setStyleSheet(QStringLiteral("color: #0000c0;"));
    labels_[where.field] = label;
    QWidget* control = nullptr;
    if (where.combo) {
      auto* combo = new QComboBox(this);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      control = combo;
    } else {
      control = new QLineEdit(this);
    }
    place(control, where.control);
    label->setBuddy(control);
    fields_[where.field] = control;
  }
  material_info_ = bold_label(this, material_info_place, Qt::AlignLeft | Qt::AlignTop);
  material_info_->setWordWrap(true);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  place(ok_, ok_place);
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  place(cancel_, cancel_place);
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
  connect(combo(window_field::material), &QComboBox::editTextChanged, this, [this] { presenter_.on_material_changed(); });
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
    edit(field)->setText(qt(text));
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
