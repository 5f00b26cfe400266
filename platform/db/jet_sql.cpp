#include "platform/db/jet_sql.h"

#include <vector>

#include "platform/com/com_error.h"
#include "platform/text/text.h"

namespace platform::db {
namespace {

enum class kind { space, word, name, string, number, symbol };

struct token {
  kind type;
  std::wstring text;  // already in SQLite's spelling for names and strings
};

// ASCII classes written out: the C library's would follow the process locale, which a Qt program
// takes from LANG.
bool is_space(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
bool is_word_start(wchar_t c) { return c == L'_' || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c > 127; }
bool is_word_char(wchar_t c) { return is_word_start(c) || (c >= L'0' && c <= L'9'); }
bool is_digit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The value between two `mark`s, each `mark` inside written twice.
std::wstring quote(std::wstring_view value, wchar_t mark) {
  std::wstring out(1, mark);
  for (wchar_t c : value) {
    if (c == mark) out += mark;
    out += c;
  }
  return out + mark;
}

std::wstring quote_name(std::wstring_view name) { return quote(name, L'"'); }
std::wstring quote_string(std::wstring_view value) { return quote(value, L'\''); }

// Reads a quoted run that ends at `close`; a doubled `close` stands for one. Returns the content.
std::wstring read_quoted(std::wstring_view sql, std::size_t& i, wchar_t close, bool doubling) {
  std::wstring content;
  ++i;
  while (i < sql.size()) {
    if (sql[i] == close) {
      if (doubling && i + 1 < sql.size() && sql[i + 1] == close) {
        content += close;
        i += 2;
        continue;
      }
      ++i;
      return content;
    }
    content += sql[i++];
  }
  return content;  // unterminated: the engine reports the broken statement
}

std::vector<token> tokenize(std::wstring_view sql) {
  std::vector<token> tokens;
  std::size_t i = 0;
  while (i < sql.size()) {
    const wchar_t c = sql[i];
    if (is_space(c)) {
      const std::size_t start = i;
      while (i < sql.size() && is_space(sql[i])) ++i;
      tokens.push_back({kind::space, std::wstring(sql.substr(start, i - start))});
    } else if (c == L'[') {
      tokens.push_back({kind::name, quote_name(read_quoted(sql, i, L']', false))});
    } else if (c == L'`') {
      tokens.push_back({kind::name, quote_name(read_quoted(sql, i, L'`', false))});
    } else if (c == L'"') {
      tokens.push_back({kind::string, quote_string(read_quoted(sql, i, L'"', true))});
    } else if (c == L'\'') {
      tokens.push_back({kind::string, quote_string(read_quoted(sql, i, L'\'', true))});
    } else if (is_digit(c) || (c == L'.' && i + 1 < sql.size() && is_digit(sql[i + 1]))) {
      const std::size_t start = i;
      while (i < sql.size() && (is_word_char(sql[i]) || sql[i] == L'.')) ++i;
      tokens.push_back({kind::number, std::wstring(sql.substr(start, i - start))});
    } else if (is_word_start(c)) {
      const std::size_t start = i;
      while (i < sql.size() && is_word_char(sql[i])) ++i;
      tokens.push_back({kind::word, std::wstring(sql.substr(start, i - start))});
    } else {
      static constexpr std::wstring_view pairs[] = {L"<>", L"<=", L">=", L"!=", L"||", L"=="};
      std::wstring symbol(1, c);
      for (auto pair : pairs)
        if (sql.substr(i, 2) == pair) symbol = pair;
      i += symbol.size();
      tokens.push_back({kind::symbol, symbol});
    }
  }
  return tokens;
}

bool is(const token& t, std::wstring_view keyword) { return t.type == kind::word && text::iequals(t.text, keyword); }
bool is_symbol(const token& t, std::wstring_view s) { return t.type == kind::symbol && t.text == s; }

// Index of the next (or previous) token that is not blank, or npos.
std::size_t next_significant(const std::vector<token>& tokens, std::size_t from) {
  for (std::size_t i = from; i < tokens.size(); ++i)
    if (tokens[i].type != kind::space) return i;
  return std::wstring::npos;
}
std::size_t previous_significant(const std::vector<token>& tokens, std::size_t before) {
  for (std::size_t i = before; i-- > 0;)
    if (tokens[i].type != kind::space) return i;
  return std::wstring::npos;
}

bool is_clause_keyword(const token& t) {
  static constexpr std::wstring_view words[] = {L"WHERE", L"JOIN",  L"INNER", L"LEFT",   L"RIGHT", L"FULL",  L"OUTER",
                                                L"ON",    L"ORDER", L"GROUP", L"HAVING", L"UNION", L"CROSS", L"LIMIT"};
  for (auto w : words)
    if (is(t, w)) return true;
  return false;
}

// One level of parentheses (level 0 is the statement itself).
struct level {
  std::wstring clause;         // the last clause keyword seen: SELECT, FROM, WHERE ...
  bool subquery = false;       // the parenthesis opens a SELECT
  bool derived_table = false;  // ... that stands as a table in a FROM clause
  std::wstring first_table;    // the first table named in the subquery's FROM
  std::wstring limit;          // from TOP n
};

void close_level(std::vector<token>& out, const level& closed) {
  if (!closed.limit.empty()) {
    out.push_back({kind::space, L" "});
    out.push_back({kind::word, L"LIMIT"});
    out.push_back({kind::space, L" "});
    out.push_back({kind::number, closed.limit});
  }
}

// --- Parenthesised joins ---------------------------------------------------------------------------
// Jet writes a FROM clause of several joins with a pair of parentheses around each: "(A INNER
// JOIN B ON c1) INNER JOIN C ON c2", or "A INNER JOIN (B INNER JOIN C ON c1) ON c2". SQLite reads
// such a group as a subquery over all columns of its tables, and preparing one costs twice what the
// same joins cost without it. A group whose removal cannot change the result is written without
// its parentheses:
//   a group that stands first (after FROM, or first in a group around it): joins read from left
//     to right, so "(A j B ON c1) k C ON c2" is "A j B ON c1 k C ON c2" whatever the joins are;
//   a group of inner joins joined by an inner join: the conditions of inner joins only filter the
//     rows of all tables together, so "A INNER JOIN (B INNER JOIN C ON c1) ON c2" is
//     "A INNER JOIN B INNER JOIN C ON (c1) AND (c2)".

constexpr std::size_t none = std::wstring::npos;

std::size_t matching_close(const std::vector<token>& tokens, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < tokens.size(); ++i) {
    if (is_symbol(tokens[i], L"(")) ++depth;
    if (is_symbol(tokens[i], L")") && --depth == 0) return i;
  }
  return none;
}

// What the tokens between a pair of parentheses hold, at their own depth.
struct group_content {
  bool joins = false;      // at least one JOIN: a join group, not an expression or a subquery
  bool only_inner = true;  // every join an INNER JOIN
  std::size_t last_on = none;
};

group_content read_group(const std::vector<token>& tokens, std::size_t open, std::size_t close) {
  group_content content;
  const std::size_t first = next_significant(tokens, open + 1);
  if (first == none || first >= close || is(tokens[first], L"SELECT")) return content;
  int depth = 0;
  for (std::size_t i = open + 1; i < close; ++i) {
    const token& t = tokens[i];
    if (is_symbol(t, L"(")) ++depth;
    if (is_symbol(t, L")")) --depth;
    if (depth != 0) continue;
    if (is_symbol(t, L",")) return {};  // a list of tables, not joins
    if (is(t, L"JOIN")) {
      content.joins = true;
      const std::size_t before = previous_significant(tokens, i);
      content.only_inner = content.only_inner && before != none && is(tokens[before], L"INNER");
    }
    if (is(t, L"ON")) content.last_on = i;
  }
  return content;
}

// One past the end of the condition that follows the ON at `on`: the next clause or join keyword,
// comma or closing parenthesis at its own depth.
std::size_t condition_end(const std::vector<token>& tokens, std::size_t on) {
  int depth = 0;
  for (std::size_t i = on + 1; i < tokens.size(); ++i) {
    if (is_symbol(tokens[i], L"(")) ++depth;
    if (is_symbol(tokens[i], L")") && depth-- == 0) return i;
    if (depth == 0 && (is_symbol(tokens[i], L",") || is_clause_keyword(tokens[i]))) return i;
  }
  return tokens.size();
}

std::vector<token> wrapped(const std::vector<token>& tokens, std::size_t from, std::size_t to) {
  while (from < to && tokens[from].type == kind::space) ++from;
  while (to > from && tokens[to - 1].type == kind::space) --to;
  std::vector<token> out{{kind::symbol, L"("}};
  out.insert(out.end(), tokens.begin() + static_cast<std::ptrdiff_t>(from),
             tokens.begin() + static_cast<std::ptrdiff_t>(to));
  out.push_back({kind::symbol, L")"});
  return out;
}

// Removes the token, leaving a blank in its place where its neighbours would touch.
void remove_keeping_apart(std::vector<token>& tokens, std::size_t at) {
  const bool blank_beside =
      (at > 0 && tokens[at - 1].type == kind::space) || (at + 1 < tokens.size() && tokens[at + 1].type == kind::space);
  if (blank_beside || at == 0 || at + 1 == tokens.size())
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(at));
  else tokens[at] = {kind::space, L" "};
}

// Writes one group without its parentheses; false when no group can be.
bool flatten_one_group(std::vector<token>& tokens) {
  for (std::size_t open = 0; open < tokens.size(); ++open) {
    if (!is_symbol(tokens[open], L"(")) continue;
    const std::size_t close = matching_close(tokens, open);
    if (close == none) return false;
    const group_content content = read_group(tokens, open, close);
    if (!content.joins) continue;
    const std::size_t before = previous_significant(tokens, open);
    const std::size_t after = next_significant(tokens, close + 1);
    if (before == none) continue;
    const bool named = after != none && (tokens[after].type == kind::word || tokens[after].type == kind::name) &&
                       !is_clause_keyword(tokens[after]);
    if ((is(tokens[before], L"FROM") || is_symbol(tokens[before], L"(")) && !named) {
      remove_keeping_apart(tokens, close);
      remove_keeping_apart(tokens, open);
      return true;
    }
    const std::size_t joined_by = is(tokens[before], L"JOIN") ? previous_significant(tokens, before) : none;
    const std::size_t on = after;
    if (joined_by == none || !is(tokens[joined_by], L"INNER") || !content.only_inner || content.last_on == none ||
        on == none || !is(tokens[on], L"ON"))
      continue;
    // A INNER JOIN (B INNER JOIN C ON c1) ON c2  ->  A INNER JOIN B INNER JOIN C ON (c1) AND (c2)
    const std::size_t end = condition_end(tokens, on);
    std::vector<token> conditions = wrapped(tokens, content.last_on + 1, close);
    const std::vector<token> outer = wrapped(tokens, on + 1, end);
    conditions.insert(conditions.end(), {{kind::space, L" "}, {kind::word, L"AND"}, {kind::space, L" "}});
    conditions.insert(conditions.end(), outer.begin(), outer.end());
    if (end < tokens.size() && tokens[end].type != kind::space && !is_symbol(tokens[end], L")") &&
        !is_symbol(tokens[end], L","))
      conditions.push_back({kind::space, L" "});
    std::vector<token> result(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(open));
    if (result.empty() || result.back().type != kind::space) result.push_back({kind::space, L" "});
    result.insert(result.end(), tokens.begin() + static_cast<std::ptrdiff_t>(next_significant(tokens, open + 1)),
                  tokens.begin() + static_cast<std::ptrdiff_t>(content.last_on + 1));
    result.push_back({kind::space, L" "});
    result.insert(result.end(), conditions.begin(), conditions.end());
    result.insert(result.end(), tokens.begin() + static_cast<std::ptrdiff_t>(end), tokens.end());
    tokens = std::move(result);
    return true;
  }
  return false;
}

void flatten_join_groups(std::vector<token>& tokens) {
  while (flatten_one_group(tokens)) {
  }
}

std::vector<token> rewrite(std::vector<token> tokens) {
  // A trailing ";" ends a Jet statement; SQLite needs none.
  while (!tokens.empty() && (tokens.back().type == kind::space || is_symbol(tokens.back(), L";"))) tokens.pop_back();

  std::vector<token> out;
  std::vector<level> levels(1);
  std::vector<std::size_t> pending_alias;  // derived tables waiting for their alias check
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    token t = tokens[i];
    level& current = levels.back();
    const std::size_t prev = previous_significant(tokens, i);
    const std::size_t next = next_significant(tokens, i + 1);

    if (t.type == kind::word) {
      static constexpr std::wstring_view clauses[] = {L"SELECT", L"FROM",   L"WHERE", L"GROUP",
                                                      L"ORDER",  L"HAVING", L"ON"};
      for (auto c : clauses)
        if (is(t, c)) current.clause = c;
      if (is(t, L"DISTINCTROW")) {
        // Rows of the output are whole rows of the tables already; the word adds nothing.
        if (i + 1 < tokens.size() && tokens[i + 1].type == kind::space) ++i;
        continue;
      }
      if (is(t, L"TOP") && next != std::wstring::npos && tokens[next].type == kind::number &&
          prev != std::wstring::npos &&
          (is(tokens[prev], L"SELECT") || is(tokens[prev], L"DISTINCT") || is(tokens[prev], L"DISTINCTROW"))) {
        current.limit = tokens[next].text;
        i = next;
        if (i + 1 < tokens.size() && tokens[i + 1].type == kind::space) ++i;
        continue;
      }
      const bool member =
          (prev != std::wstring::npos && (is_symbol(tokens[prev], L".") || is_symbol(tokens[prev], L"!"))) ||
          (next != std::wstring::npos && (is_symbol(tokens[next], L".") || is_symbol(tokens[next], L"!")));
      if (!member && is(t, L"TRUE")) t = {kind::number, L"-1"};
      else if (!member && is(t, L"FALSE")) t = {kind::number, L"0"};
      if (current.subquery && current.clause == L"FROM" && current.first_table.empty() && prev != std::wstring::npos &&
          (is(tokens[prev], L"FROM") || is_symbol(tokens[prev], L"(")))
        current.first_table = quote_name(t.text);
    } else if (t.type == kind::name) {
      if (current.subquery && current.clause == L"FROM" && current.first_table.empty() && prev != std::wstring::npos &&
          is(tokens[prev], L"FROM"))
        current.first_table = t.text;
    } else if (is_symbol(t, L"!")) {
      t.text = L".";
    } else if (is_symbol(t, L"&")) {
      t.text = L"||";
    } else if (is_symbol(t, L"(")) {
      level opened;
      opened.subquery = next != std::wstring::npos && is(tokens[next], L"SELECT");
      opened.derived_table = opened.subquery && prev != std::wstring::npos &&
                             (is(tokens[prev], L"FROM") || is(tokens[prev], L"JOIN") ||
                              (is_symbol(tokens[prev], L",") && current.clause == L"FROM"));
      levels.push_back(opened);
    } else if (is_symbol(t, L")") && levels.size() > 1) {
      const level closed = levels.back();
      levels.pop_back();
      close_level(out, closed);
      out.push_back(t);
      // An unnamed derived table is known outside by the name of the table it reads.
      if (closed.derived_table && !closed.first_table.empty()) {
        const bool named = next != std::wstring::npos && !is_symbol(tokens[next], L",") &&
                           !is_symbol(tokens[next], L")") && !is_clause_keyword(tokens[next]) &&
                           (tokens[next].type == kind::word || tokens[next].type == kind::name);
        if (!named) {
          out.push_back({kind::space, L" "});
          out.push_back({kind::word, L"AS"});
          out.push_back({kind::space, L" "});
          out.push_back({kind::name, closed.first_table});
        }
      }
      continue;
    }
    out.push_back(std::move(t));
  }
  while (levels.size() > 1) levels.pop_back();
  close_level(out, levels.front());
  flatten_join_groups(out);
  return out;
}

std::string join(const std::vector<token>& tokens) {
  std::wstring text;
  for (const auto& t : tokens) text += t.text;
  return text::wide_to_utf8(text);
}

// Inserts the rowid of the first FROM source before the top-level FROM, when the statement is a
// plain SELECT over rows of one table.
bool add_row_identity(std::vector<token>& tokens) {
  std::size_t select = std::wstring::npos, from = std::wstring::npos;
  int depth = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const token& t = tokens[i];
    if (is_symbol(t, L"(")) {
      ++depth;
      continue;
    }
    if (is_symbol(t, L")")) {
      --depth;
      continue;
    }
    if (depth != 0) continue;
    if (is(t, L"SELECT") && select == std::wstring::npos) select = i;
    if (is(t, L"FROM") && from == std::wstring::npos) from = i;
    if (is(t, L"DISTINCT") || is(t, L"GROUP") || is(t, L"UNION") || is(t, L"HAVING")) return false;
    static constexpr std::wstring_view aggregates[] = {L"COUNT", L"SUM", L"MIN", L"MAX", L"AVG", L"FIRST", L"LAST"};
    const std::size_t next = next_significant(tokens, i + 1);
    if (from == std::wstring::npos && next != std::wstring::npos && is_symbol(tokens[next], L"("))
      for (auto a : aggregates)
        if (is(t, a)) return false;
  }
  if (select == std::wstring::npos || select != next_significant(tokens, 0) || from == std::wstring::npos) return false;

  std::size_t source = next_significant(tokens, from + 1);
  while (source != std::wstring::npos && is_symbol(tokens[source], L"(")) source = next_significant(tokens, source + 1);
  if (source == std::wstring::npos || (tokens[source].type != kind::word && tokens[source].type != kind::name) ||
      is(tokens[source], L"SELECT"))
    return false;
  std::wstring name = tokens[source].type == kind::word ? quote_name(tokens[source].text) : tokens[source].text;
  std::size_t after = next_significant(tokens, source + 1);
  if (after != std::wstring::npos && is(tokens[after], L"AS")) after = next_significant(tokens, after + 1);
  if (after != std::wstring::npos && (tokens[after].type == kind::word || tokens[after].type == kind::name) &&
      !is_clause_keyword(tokens[after]))
    name = tokens[after].type == kind::word ? quote_name(tokens[after].text) : tokens[after].text;

  const std::wstring column(row_identity_column.begin(), row_identity_column.end());
  const std::vector<token> identity{{kind::symbol, L","}, {kind::space, L" "},    {kind::name, name},
                                    {kind::symbol, L"."}, {kind::word, L"rowid"}, {kind::space, L" "},
                                    {kind::word, L"AS"},  {kind::space, L" "},    {kind::name, quote_name(column)}};
  // The column goes right after the select list, before the blank that precedes FROM.
  std::size_t at = from;
  while (at > 0 && tokens[at - 1].type == kind::space) --at;
  tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(at), identity.begin(), identity.end());
  return true;
}

}  // namespace

std::string translate_jet_sql(std::wstring_view jet_sql) { return join(rewrite(tokenize(jet_sql))); }

std::optional<std::string> translate_updatable_select(std::wstring_view jet_sql) {
  std::vector<token> tokens = rewrite(tokenize(jet_sql));
  if (!add_row_identity(tokens)) return std::nullopt;
  return join(tokens);
}

std::string sqlite_name(std::wstring_view name) { return text::wide_to_utf8(quote_name(name)); }

bool is_select_statement(std::wstring_view source) {
  for (const auto& t : tokenize(source)) {
    if (t.type == kind::space || is_symbol(t, L"(")) continue;
    return is(t, L"SELECT") || is(t, L"TRANSFORM") || is(t, L"WITH");
  }
  return false;
}

std::wstring table_source_sql(std::wstring_view table_name) {
  std::wstring_view name = table_name;
  while (!name.empty() && name.front() == L' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == L' ') name.remove_suffix(1);
  if (name.size() >= 2 && name.front() == L'[' && name.back() == L']') name = name.substr(1, name.size() - 2);
  return L"SELECT * FROM " + bracket_identifier(name);
}

std::wstring bracket_identifier(std::wstring_view name) {
  bool valid = !name.empty() && name.size() <= 64 && name.front() != L' ';
  for (wchar_t c : name)
    if (c < 0x20 || c == L'.' || c == L'!' || c == L'`' || c == L'[' || c == L']') valid = false;
  if (!valid)
    throw _com_error(E_INVALIDARG, L"Microsoft JET Database Engine",
                     L"'" + std::wstring(name) + L"' is not a valid name for a table or column.");
  return L"[" + std::wstring(name) + L"]";
}

}  // namespace platform::db
