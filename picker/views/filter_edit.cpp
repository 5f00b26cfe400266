/*
 * Edits whose validator accepts a text only when edit_takes_text allows it with the set
 * characters. Any rejected input beeps.
 */
#include "picker/views/filter_edit.h"

#include <QApplication>

#include "picker/presenters/tool_search_controls.h"

namespace qmte::views {

QValidator::State allowed_chars_validator::validate(QString& text, int&) const {
  return edit_takes_text(allowed_, text.toStdWString()) ? Acceptable : Invalid;
}

filter_edit::filter_edit(QWidget* parent) : QLineEdit(parent), validator_(new allowed_chars_validator(this)) {
  setValidator(validator_);
  // inputRejected is emitted when validate returns Invalid, so a refused key or paste leaves the
  // text unchanged.
  connect(this, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
}

}  // namespace qmte::views
