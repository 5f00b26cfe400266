/*
 * Keeps an ordered list of preferred culture names, each stamped with a running insertion count.
 * put_first moves a name to the front, and append adds only names not yet listed, so each name is
 * listed once. is_better ranks a culture by the earlier position of itself or its language; only
 * when neither culture has such a rank does it fall back to the earliest-stamped entry sharing the
 * language.
 */
#include "foundation/i18n/culture_preferences.h"

#include <algorithm>

#include "foundation/i18n/culture.h"

namespace ucl::i18n {
namespace {

std::optional<std::size_t> earlier(std::optional<std::size_t> a, std::optional<std::size_t> b) {
  // The smaller position wins; the result is empty only when both are empty.
  if (a && b) return std::min(*a, *b);
  return a ? a : b;
}

}  // namespace

void culture_preferences::put_first(std::string_view culture) {
  // Erasing first keeps the name listed once; it gets a new stamp, so it is both first in position
  // and newest in insertion.
  if (auto at = position_of(culture)) list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(*at));
  list_.insert(list_.begin(), listed{std::string(culture), insertions_++});
}

void culture_preferences::append(std::string_view culture) {
  // A repeated name is ignored and keeps its earlier position and stamp.
  if (!position_of(culture)) list_.push_back(listed{std::string(culture), insertions_++});
}

// insertions_ is not reset, so stamps keep growing across clears.
void culture_preferences::clear() { list_.clear(); }

std::vector<std::string> culture_preferences::names() const {
  std::vector<std::string> names;
  for (const auto& entry : list_) names.push_back(entry.name);
  return names;
}

// With the list ["de", "en-us"], "de-at" ranks 0 through its language "de" and "en-us" ranks 1, so
// "de-at" is better.
bool culture_preferences::is_better(std::string_view a, std::string_view b) const {
  std::optional<std::size_t> rank_a = direct_rank(a);
  std::optional<std::size_t> rank_b = direct_rank(b);
  // The language fallback is used only when neither has a direct rank; if exactly one has one,
  // that one wins.
  if (!rank_a && !rank_b) {
    rank_a = rank_by_language(a);
    rank_b = rank_by_language(b);
  }
  // An unranked culture is never better, and equal ranks give false both ways.
  return rank_a && (!rank_b || *rank_a < *rank_b);
}

std::optional<std::size_t> culture_preferences::position_of(std::string_view name) const {
  auto found = std::find_if(list_.begin(), list_.end(), [&](const listed& entry) { return entry.name == name; });
  if (found == list_.end()) return std::nullopt;
  return static_cast<std::size_t>(found - list_.begin());
}

std::optional<std::size_t> culture_preferences::direct_rank(std::string_view culture) const {
  return earlier(position_of(culture), position_of(language_part(culture)));
}

std::optional<std::size_t> culture_preferences::rank_by_language(std::string_view culture) const {
  const std::string_view language = language_part(culture);
  std::optional<std::size_t> first;
  for (std::size_t i = 0; i < list_.size(); ++i)
    if (language_part(list_[i].name) == language && (!first || list_[i].inserted < list_[*first].inserted)) first = i;
  return first;
}

}  // namespace ucl::i18n
