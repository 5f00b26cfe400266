/*
 * Renders a statement for the logs as its SQL text followed by its bound values; the stream uses
 * the classic locale, so numbers appear without the user's grouping or separator.
 */
#include "picker/db/query.h"

#include <locale>
#include <sstream>

#include "picker/core/log_channels.h"
#include "picker/db/field_text.h"

namespace qmdb {

std::string describe(const query& statement) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << qmte::log_text(statement.sql);
  if (statement.parameters.empty()) return text.str();
  text << " [";
  for (std::size_t i = 0; i < statement.parameters.size(); ++i) {
    if (i > 0) text << ", ";
    write_variant(text, statement.parameters[i]);
  }
  text << "]";
  return text.str();
}

}  // namespace qmdb
