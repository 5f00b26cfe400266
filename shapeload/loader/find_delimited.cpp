// A delimited part of a text, such as the "(...)" of a tool's identifier.
#include "shapeload/loader/loader_functions.h"

namespace shapeload::Functions {
namespace {

// Counts non-overlapping matches by resuming after each one; both callers pass only non-empty
// delimiters.
std::size_t occurrences(std::wstring_view text, std::wstring_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::wstring_view::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

}  // namespace

// OpenPos is the 1-based position of the opening delimiter and ClosePos that of the matching
// closing one, or the text's length when closing is empty.
DelimitedPart FindDelimited(std::wstring_view text, std::wstring_view opening, std::wstring_view closing,
                            bool from_end) {
  DelimitedPart part;
  if (opening.empty()) return part;
  const std::size_t open = from_end ? text.rfind(opening) : text.find(opening);
  if (open == std::wstring_view::npos) return part;
  part.OpenPos = static_cast<std::int32_t>(open + 1);

  if (closing.empty()) {
    part.ClosePos = static_cast<std::int32_t>(text.size());
  } else {
    // The first closing delimiter with as many openings as closings between it and the opening.
    for (std::size_t at = text.find(closing, open + opening.size()); at != std::wstring_view::npos;
         at = text.find(closing, at + closing.size())) {
      const std::wstring_view between = text.substr(open + 1, at - open - 1);
      // For "T(a(b)c)d" the opening is at 1, so OpenPos is 2; the ")" at 5 sees "a(b" between (1
      // to 0) and is skipped, and the ")" at 7 sees "a(b)c" (1 to 1), giving ClosePos 8.
      if (occurrences(between, opening) == occurrences(between, closing)) {
        part.ClosePos = static_cast<std::int32_t>(at + 1);
        break;
      }
    }
  }

  // Continuing the example: 8 - 2 - 1 = 5, so Inside is "a(b)c", read from index OpenPos, just
  // after the opening.
  const std::int64_t length =
      closing.empty() ? part.ClosePos - part.OpenPos : static_cast<std::int64_t>(part.ClosePos) - part.OpenPos - 1;
  if (length > 0 && part.OpenPos > 0 && part.ClosePos > 0)
    part.Inside = std::wstring(text.substr(static_cast<std::size_t>(part.OpenPos), static_cast<std::size_t>(length)));
  // A 1-based ClosePos indexes the character just past the closing delimiter, so After is "d" in
  // the example.
  if (part.ClosePos >= 0 && text.size() > static_cast<std::size_t>(part.ClosePos))
    part.After = std::wstring(text.substr(static_cast<std::size_t>(part.ClosePos)));
  return part;
}

}  // namespace shapeload::Functions
