#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text that comes from outside, such as a scanned file's name, a network's name or an event's description, in the form
// in which it may be shown. Nothing in it can then hide, draw over or reorder what is around it:
//
// - bytes that are not UTF-8 show as replacement characters;
// - control characters, line breaks and tabs among them, show as their pictures ("␀", "␇", "␛", "␊"), and those
//   without one as replacement characters;
// - a bidirectional mark without its partner (an override or embedding that nothing ends, an end that nothing
//   opened) shows as a replacement character;
// - a text that holds a mark or anything right to left is isolated (between U+2068 and U+2069), so that it reorders
//   nothing beyond it, not even through a mark in a pair. Other text, left to right throughout, stands as it is: it
//   moves no letter or separator around it;
// - a text longer than the limit ends in an ellipsis after its first `limit` characters, and only those are read.
//
// Keep the text itself for searching and for anything else that is not showing it.

namespace orvane::outsideText {

/// More than fits on any line, so that a label that cuts the rest short never shows where this one cut.
constexpr std::size_t lineLimit = 2000;
/// What a detail that slides along under the pointer shows of a text.
constexpr std::size_t detailLimit = 10000;

/// On one line: line breaks and tabs show as their pictures too.
std::string oneLine(std::string_view text, std::size_t limit = lineLimit);

} // namespace orvane::outsideText
