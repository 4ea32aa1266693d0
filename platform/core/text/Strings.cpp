/*
 * Text operations on UTF-8 that convert to ICU's UTF-16, work there and convert back; `split`,
 * `quotedLiteral` and `base64Encoded` work on the bytes themselves. Comparing and searching both
 * take their collator from a cache that each thread has for itself. A search goes through
 * `SearchPattern::forText`, which keeps the last pattern of the thread, so that looking for one
 * text in many others prepares it once. Where ICU can't supply its rules, comparing falls back to
 * byte order and a search finds nothing.
 */
#include "platform/core/text/Strings.h"

#include "platform/core/private/ICU.h"
#include "platform/core/private/TextSearch.h"

#include <QByteArray>
#include <unicode/brkiter.h>
#include <unicode/coleitr.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace orvane {
namespace {

enum class Digits { asCharacters, asNumbers };

/// Kept, since sorting and searching ask for the same one over and over. Null if ICU has no data.
icu::Collator* collator(UColAttributeValue strength, Digits digits) {
    // The locale is part of the key, so a change of locale gets another collator and leaves the
    // earlier ones valid for patterns that still point to them. A failed creation leaves a null
    // entry, which the next call tries to fill again.
    thread_local std::map<std::tuple<std::string, UColAttributeValue, Digits>, std::unique_ptr<icu::Collator>> made;
    const Locale locale = Locale::current();
    auto& collator = made[{locale.identifier, strength, digits}];
    if (!collator) {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(toICU(locale), status));
        if (collator) {
            collator->setAttribute(UCOL_STRENGTH, strength, status);
            collator->setAttribute(UCOL_NUMERIC_COLLATION, digits == Digits::asNumbers ? UCOL_ON : UCOL_OFF, status);
        }
    }
    return collator.get();
}

std::weak_ordering compare(std::string_view first, std::string_view second, UColAttributeValue strength,
                           Digits digits = Digits::asCharacters) {
    const icu::Collator* rules = collator(strength, digits);
    if (!rules)
        return first <=> second;
    UErrorCode status = U_ZERO_ERROR;
    // ICU answers -1, 0 or 1 and `UCOL_EQUAL` is 0, so comparing the answer with it gives the
    // ordering: -1 becomes `less`.
    return rules->compare(toICU(first), toICU(second), status) <=> UCOL_EQUAL;
}

/// Calls `visit` with the start and the end of each grapheme of `units`.
template <class Visit>
void forEachGrapheme(const icu::UnicodeString& units, Visit visit) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (!breaks)
        return;
    breaks->setText(units);
    // A new text starts at boundary 0, so the first `next()` gives the end of the first grapheme.
    // An empty text is done at once, without a visit.
    for (std::int32_t start = 0, end = 0; (end = breaks->next()) != icu::BreakIterator::DONE; start = end)
        visit(start, end);
}

} // namespace

std::string repairedUTF8(std::string_view text) {
    return fromICU(toICU(text));
}

std::string precomposed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance, so it must not be deleted.
    const auto* normalizer = icu::Normalizer2::getNFCInstance(status);
    return normalizer ? fromICU(normalizer->normalize(toICU(text), status)) : std::string(text);
}

std::string trimmed(std::string_view text) {
    // All white space lies in the basic plane, so code units will do.
    const icu::UnicodeString units = toICU(text);
    std::int32_t start = 0;
    std::int32_t end = units.length();
    // Text that is all white space stops here with `start` equal to `end`, which keeps the second
    // loop from running and gives an empty string.
    while (start < end && u_isUWhiteSpace(units[start]))
        ++start;
    while (start < end && u_isUWhiteSpace(units[end - 1]))
        --end;
    return fromICU(units.tempSubStringBetween(start, end));
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one piece means the result is never empty: "" gives one empty piece, and
    // "a,,b" split at the comma gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char byte : text) {
        if (byte == separator)
            pieces.emplace_back();
        else
            pieces.back() += byte;
    }
    return pieces;
}

std::vector<std::string> graphemes(std::string_view text) {
    std::vector<std::string> characters;
    const icu::UnicodeString units = toICU(text);
    forEachGrapheme(units, [&](std::int32_t start, std::int32_t end) {
        characters.push_back(fromICU(units.tempSubStringBetween(start, end)));
    });
    return characters;
}

std::size_t graphemeCount(std::string_view text) {
    std::size_t count = 0;
    // The temporary lives until the whole call is over, which the break iterator needs, as it
    // refers to the text.
    forEachGrapheme(toICU(text), [&](std::int32_t, std::int32_t) { ++count; });
    return count;
}

std::string localizedUppercase(std::string_view text) {
    return fromICU(toICU(text).toUpper(toICU(Locale::current())));
}

std::string localizedCapitalized(std::string_view text) {
    // Without a break iterator of ours, ICU finds the words by the locale's own rules.
    return fromICU(toICU(text).toTitle(nullptr, toICU(Locale::current())));
}

std::weak_ordering localizedCompare(std::string_view first, std::string_view second) {
    // Tertiary strength tells apart base letters, then accents, then case; secondary strength,
    // used below, stops before case.
    return compare(first, second, UCOL_TERTIARY);
}

std::weak_ordering localizedCaseInsensitiveCompare(std::string_view first, std::string_view second) {
    return compare(first, second, UCOL_SECONDARY);
}

std::weak_ordering localizedStandardCompare(std::string_view first, std::string_view second) {
    // Numeric collation puts "file 9" before "file 10", where comparing by character would put the
    // 1 first.
    return compare(first, second, UCOL_SECONDARY, Digits::asNumbers);
}

bool localizedStandardContains(std::string_view text, std::string_view searched) {
    if (SearchProbe& probe = SearchProbe::current(); probe.isListening)
        probe.record(true); // Not prepared, so nothing is known of a longer search.
    if (text.empty() || searched.empty())
        return false;
    return SearchPattern::forText(searched).isFoundIn(toICU(text));
}

namespace {

/// The text of the innermost `SearchPattern::Pinned` on this thread, and whether the last pattern was made for it.
thread_local const std::string* pinnedText = nullptr;
thread_local bool isLastPinned = false;

} // namespace

// The outer pin is saved for the destructor to restore, so pins must end in the reverse order of
// their making. Clearing the flag sends the first `forText` under this pin through the full
// comparison.
SearchPattern::Pinned::Pinned(const std::string& searched) : saved_(std::exchange(pinnedText, &searched)) {
    isLastPinned = false;
}

SearchPattern::Pinned::~Pinned() {
    pinnedText = saved_;
    // A later string may lie at the same address, so the flag must not outlive the pin.
    isLastPinned = false;
}

SearchPattern& SearchPattern::forText(std::string_view searched) {
    thread_local SearchPattern last;
    // Only address and length are compared, which is quick but misses a change of content or
    // locale. The pinned string must therefore stay alive and unchanged until its pin ends.
    const bool isPinned = pinnedText && searched.data() == pinnedText->data() && searched.size() == pinnedText->size();
    if (isPinned && isLastPinned)
        return last;
    isLastPinned = isPinned;
    const Locale locale = Locale::current();
    // A pattern without rules doesn't count as a match, so it is made again once a collator can be
    // had.
    if (last.searched == searched && last.locale == locale.identifier && last.rules)
        return last;
    // Primary strength compares base letters alone, which is what ignores case and diacritics. The
    // cache keeps ownership of the collator.
    auto* rules = dynamic_cast<icu::RuleBasedCollator*>(collator(UCOL_PRIMARY, Digits::asCharacters));
    last = {.locale = locale.identifier, .rules = rules, .searched = std::string(searched)};
    if (!rules || searched.empty())
        return last;
    const icu::UnicodeString pattern = toICU(searched);
    // ICU refuses an empty text, so the pattern itself stands in as the first one. `isFoundIn`
    // turns empty texts away for the same reason.
    UErrorCode status = U_ZERO_ERROR;
    // Its text is set for each search.
    last.search = std::make_unique<icu::StringSearch>(pattern, pattern, rules, nullptr, status);
    if (U_FAILURE(status))
        last.search.reset();
    last.primaries = primaryWeights(*rules, pattern);
    return last;
}

bool SearchPattern::isFoundIn(const icu::UnicodeString& text) {
    if (!search || text.isEmpty())
        return false;
    UErrorCode status = U_ZERO_ERROR;
    search->setText(text, status);
    // `first` runs only if the text was accepted, and its own failure is checked before the result
    // counts.
    const bool found = U_SUCCESS(status) && search->first(status) != USEARCH_DONE && U_SUCCESS(status);
    if (U_FAILURE(status))
        *this = {};
    return found;
}

std::optional<std::u16string> primaryWeights(const icu::RuleBasedCollator& rules, const icu::UnicodeString& text) {
    const std::unique_ptr<icu::CollationElementIterator> elements(rules.createCollationElementIterator(text));
    if (!elements)
        return std::nullopt;
    std::u16string weights;
    UErrorCode status = U_ZERO_ERROR;
    for (std::int32_t element = elements->next(status);
         U_SUCCESS(status) && element != icu::CollationElementIterator::NULLORDER; element = elements->next(status)) {
        // A primary weight of 0 marks an element that this strength ignores, such as a combining
        // accent, so "e" with or without one gives the same weights. A primary order has 16 bits
        // and fits the unit.
        if (const auto primary = icu::CollationElementIterator::primaryOrder(element))
            weights.push_back(static_cast<char16_t>(primary));
    }
    if (U_FAILURE(status))
        return std::nullopt;
    return weights;
}

SearchProbe& SearchProbe::current() {
    thread_local SearchProbe probe;
    return probe;
}

std::string quotedLiteral(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    const auto hex = [&](std::string& line, std::string_view prefix, std::uint32_t code) {
        line += prefix;
        line += '{';
        // Starting at 4 gives at least two digits: 7 becomes "07". For 0x202E the shift grows to
        // 12, which gives the four digits "202E". Stopping at 28 keeps the shift below the 32 bits
        // of `code`.
        int shift = 4;
        while (shift < 28 && code >> (shift + 4) != 0)
            shift += 4;
        for (; shift >= 0; shift -= 4)
            line += digits[(code >> shift) & 0xF];
        line += '}';
    };
    std::string line = "\"";
    line.reserve(text.size() + 2);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto size = static_cast<std::int64_t>(text.size());
    for (std::int64_t position = 0; position < size;) {
        const std::int64_t start = position;
        UChar32 character = 0;
        U8_NEXT(bytes, position, size, character);
        if (character < 0) {
            // One malformed sequence may take up several bytes, and each is written out by itself.
            for (std::int64_t byte = start; byte < position; ++byte)
                hex(line, "\\x", bytes[byte]);
            continue;
        }
        // Each `continue` goes on with the outer loop, so only characters without a short escape
        // reach the check of their category.
        switch (character) {
        case '"': line += "\\\""; continue;
        case '\\': line += "\\\\"; continue;
        case '\n': line += "\\n"; continue;
        case '\r': line += "\\r"; continue;
        case '\t': line += "\\t"; continue;
        case 0: line += "\\0"; continue;
        default: break;
        }
        const auto type = u_charType(character);
        if (type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR ||
            type == U_PARAGRAPH_SEPARATOR)
            hex(line, "\\u", static_cast<std::uint32_t>(character));
        else
            line.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(position - start)));
    }
    line += '"';
    return line;
}

std::string base64Encoded(std::string_view bytes) {
    // `fromRawData` doesn't copy, which is enough here because the encoding is finished before
    // `bytes` can go away.
    return QByteArray::fromRawData(bytes.data(), std::ssize(bytes)).toBase64().toStdString();
}

} // namespace orvane
