#pragma once
// The dimension filters of the tool search: edits that take only the characters of a number. A
// refused key or paste leaves the text as it was and beeps.
#include <QLineEdit>
#include <QValidator>

namespace qmte::views {

class allowed_chars_validator final : public QValidator {
 public:
  explicit allowed_chars_validator(QObject* parent) : QValidator(parent) {}
  // An empty set takes every text.
  void set_allowed(const std::wstring& allowed) { allowed_ = allowed; }
  State validate(QString& text, int& position) const override;

 private:
  std::wstring allowed_;
};

class filter_edit final : public QLineEdit {
 public:
  explicit filter_edit(QWidget* parent);
  void set_allowed_chars(const std::wstring& allowed) { validator_->set_allowed(allowed); }

 private:
  allowed_chars_validator* validator_;
};

}  // namespace qmte::views
