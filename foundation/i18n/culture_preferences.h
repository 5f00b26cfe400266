#pragma once
// The cultures a program prefers for its texts, most preferred first, and the ranking that decides
// which of two translations of one text wins.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ucl::i18n {

class culture_preferences {
 public:
  // Puts the culture at the front; a listed culture moves there.
  void put_first(std::string_view culture);
  // Puts the culture at the end; a listed culture keeps its place.
  void append(std::string_view culture);
  void clear();

  // Most preferred first.
  std::vector<std::string> names() const;

  // Whether a text in culture `a` should replace one in culture `b`.
  //
  // A culture ranks at the earlier of the positions of its full name and of its language part
  // ("de-at" ranks where "de" is listed). Only when neither culture ranks so does each rank by the
  // first-inserted listed culture of its language ("de" where "de-ch" is listed). A ranked culture
  // beats an unranked one; equal ranks, or none on both sides, keep `b`.
  bool is_better(std::string_view a, std::string_view b) const;

 private:
  struct listed {
    std::string name;
    std::uint64_t inserted;  // order of insertion, to find the first culture of a language
  };

  std::optional<std::size_t> position_of(std::string_view name) const;
  std::optional<std::size_t> direct_rank(std::string_view culture) const;
  std::optional<std::size_t> rank_by_language(std::string_view culture) const;

  std::vector<listed> list_;
  std::uint64_t insertions_ = 0;
};

}  // namespace ucl::i18n
