#include "platform/core/text/OutsideText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace orvane::outsideText {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t ellipsis = 0x2026;
constexpr char32_t firstStrongIsolate = 0x2068;
constexpr char32_t popDirectionalIsolate = 0x2069;
/// The most bytes that one character takes; a byte that is not UTF-8 counts as a character of its own.
constexpr std::size_t bytesPerCharacter = 4;

enum class Mark { none, opensEmbedding, closesEmbedding, opensIsolate, closesIsolate };

Mark markOf(char32_t character) {
    switch (character) {
    case 0x202A:                              // left-to-right embedding
    case 0x202B:                              // right-to-left embedding
    case 0x202D:                              // left-to-right override
    case 0x202E: return Mark::opensEmbedding; // right-to-left override
    case 0x202C: return Mark::closesEmbedding;
    case 0x2066: // left-to-right isolate
    case 0x2067: // right-to-left isolate
    case firstStrongIsolate: return Mark::opensIsolate;
    case popDirectionalIsolate: return Mark::closesIsolate;
    default: return Mark::none;
    }
}

/// Whether the character can move what stands around it: a right-to-left letter or digit, or a mark.
bool reorders(char32_t character) {
    switch (u_charDirection(static_cast<UChar32>(character))) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_ARABIC_NUMBER:
    case U_LEFT_TO_RIGHT_EMBEDDING:
    case U_LEFT_TO_RIGHT_OVERRIDE:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_POP_DIRECTIONAL_FORMAT:
    case U_LEFT_TO_RIGHT_ISOLATE:
    case U_RIGHT_TO_LEFT_ISOLATE:
    case U_FIRST_STRONG_ISOLATE:
    case U_POP_DIRECTIONAL_ISOLATE: return true;
    default: return false;
    }
}

/// What stands for a character on a line: controls as their pictures, those without one as replacement characters.
char32_t visible(char32_t character) {
    if (character < 0x20)
        return 0x2400 + character;
    if (character == 0x7F)
        return 0x2421;
    if (character >= 0x80 && character <= 0x9F)
        return replacementCharacter;
    if (character == 0x2028 || character == 0x2029)
        return 0x2424; // the symbol for a new line
    return character;
}

/// The text as it is shown, whose bidirectional marks are paired as they come.
class Shown {
public:
    void append(char32_t character) {
        switch (markOf(character)) {
        case Mark::none: break;
        case Mark::opensEmbedding:
        case Mark::opensIsolate: open_.emplace_back(text_.size(), markOf(character)); break;
        case Mark::closesEmbedding:
            if (open_.empty() || open_.back().second != Mark::opensEmbedding)
                character = replacementCharacter;
            else
                open_.pop_back();
            break;
        case Mark::closesIsolate: {
            const auto isolate = std::ranges::find(open_.rbegin(), open_.rend(), Mark::opensIsolate,
                                                   &std::pair<std::size_t, Mark>::second);
            if (isolate == open_.rend()) {
                character = replacementCharacter;
                break;
            }
            // Embeddings that the isolate's end closes have no end of their own.
            const auto first = isolate.base() - 1;
            for (auto inside = first + 1; inside != open_.end(); ++inside)
                text_[inside->first] = replacementCharacter;
            open_.erase(first, open_.end());
            break;
        }
        }
        text_ += character;
    }

    /// Isolated when anything in it could reorder the text around it.
    std::u32string end() {
        for (const auto& [index, mark] : open_)
            text_[index] = replacementCharacter;
        if (std::ranges::any_of(text_, reorders))
            return firstStrongIsolate + text_ + popDirectionalIsolate;
        return text_;
    }

private:
    std::u32string text_;
    std::vector<std::pair<std::size_t, Mark>> open_;
};

void appendUTF8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (character >> 18));
        text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

} // namespace

std::string oneLine(std::string_view text, std::size_t limit) {
    // Only the part that can be shown is read, so that a text of any length costs no more than `limit`.
    const std::size_t readable = std::min<std::size_t>(limit, INT32_MAX / bytesPerCharacter - 1);
    const std::string_view read = text.substr(0, (readable + 1) * bytesPerCharacter);
    const auto size = static_cast<std::int32_t>(read.size());
    Shown shown;
    const char* const bytes = read.data();
    std::int32_t offset = 0;
    for (std::size_t count = 0; offset < size && count < limit; ++count) {
        UChar32 character = 0;
        U8_NEXT(bytes, offset, size, character);
        shown.append(character < 0 ? replacementCharacter : visible(static_cast<char32_t>(character)));
    }
    if (static_cast<std::size_t>(offset) < text.size())
        shown.append(ellipsis);

    std::string utf8;
    utf8.reserve(read.size() + 8);
    for (const char32_t character : shown.end())
        appendUTF8(utf8, character);
    return utf8;
}

} // namespace orvane::outsideText
