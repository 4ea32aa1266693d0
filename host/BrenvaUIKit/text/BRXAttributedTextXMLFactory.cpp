/*
 * Finds the tag pairs in a text and builds either styled runs or the bare text from them.
 * pairedMarkers does the parsing for both createAttributedText and plainText, so the two agree on
 * what is markup. It returns balanced markers in text order; its callers copy the stretches
 * between them and skip the markers themselves.
 */
#include "host/BrenvaUIKit/text/BRXAttributedTextXMLFactory.h"

#include "host/BrenvaUIKit/text/BRXTextField.h"

#include <algorithm>
#include <map>

namespace orvane {
namespace {

// A bracketed tag at [start, end) of the text, both brackets included. `tag` points into the
// caller's style map, so a marker must not outlive that entry.
struct Marker {
    std::size_t start, end;
    const BRXStylesToTags::value_type* tag;
    bool opens;
    bool isPaired = false;
};

std::vector<Marker> pairedMarkers(std::string_view text, const BRXStylesToTags& styles) {
    using Tag = const BRXStylesToTags::value_type*;
    std::vector<Marker> markers;
    // The markers still open, innermost last, and for each tag the places in `open` of its own, so that a closing
    // marker finds its partner without looking through those of other tags.
    std::vector<std::size_t> open;
    std::map<Tag, std::vector<std::size_t>> openByTag;
    for (auto start = text.find('['); start != std::string_view::npos; start = text.find('[', start + 1)) {
        // A second '[' before the ']' ends this attempt, and the search resumes there: in "[[h]"
        // the first bracket stays text. Finding a ']' also means that start + 1 can be read.
        const auto last = text.find_first_of("[]", start + 1);
        if (last == std::string_view::npos || text[last] != ']')
            continue;
        const bool opens = text[start + 1] != '/';
        const std::size_t nameStart = start + (opens ? 1 : 2);
        const auto found = styles.find(text.substr(nameStart, last - nameStart));
        if (found == styles.end())
            continue;
        const Tag tag = &*found;

        markers.push_back({start, last + 1, tag, opens});
        auto& ownOpen = openByTag[tag];
        if (opens) {
            ownOpen.push_back(open.size());
            open.push_back(markers.size() - 1);
        } else if (!ownOpen.empty()) {
            // Those opened inside the pair and not yet closed stay unpaired: pairs never cross.
            const std::size_t place = ownOpen.back();
            markers[open[place]].isPaired = markers.back().isPaired = true;
            // In "[a][b]x[/a]" the place is 0, so both `b` and `a` are dropped, and a later "[/b]"
            // finds no partner. The place is a copy because this loop also shrinks ownOpen.
            while (open.size() > place) {
                openByTag[markers[open.back()].tag].pop_back();
                open.pop_back();
            }
        }
    }
    std::erase_if(markers, [](const Marker& marker) { return !marker.isPaired; });
    return markers;
}

} // namespace

NSAttributedString BRXAttributedTextXMLFactory::createAttributedText(std::string_view forText,
                                                                     const BRXStylesToTags& applyingStylesToTags,
                                                                     const BRXFontSettings& withDefaultStyle,
                                                                     std::optional<NSParagraphStyle> paragraph) {
    NSAttributedString styled;
    // The look of untagged text lies at the bottom. As the markers are balanced, pop_back never
    // removes it, and back() is valid for the last stretch too.
    std::vector<NSAttributedString::Attributes> looks{withDefaultStyle.attributes()};
    std::size_t position = 0;
    const auto appendUpTo = [&](std::size_t end) {
        styled.append({std::string(forText.substr(position, end - position)), looks.back()});
    };
    for (const Marker& marker : pairedMarkers(forText, applyingStylesToTags)) {
        appendUpTo(marker.start);
        position = marker.end;
        if (marker.opens)
            looks.emplace_back(marker.tag->second.attributes()).custom.emplace(tagKey, marker.tag->first);
        else
            looks.pop_back();
    }
    appendUpTo(forText.size());
    styled.setParagraphStyle(paragraph);
    return styled;
}

std::string BRXAttributedTextXMLFactory::plainText(std::string_view forText, const BRXStylesToTags& tags) {
    if (forText.find('[') == std::string_view::npos)
        return std::string(forText);
    std::string plain;
    std::size_t position = 0;
    for (const Marker& marker : pairedMarkers(forText, tags)) {
        plain.append(forText.substr(position, marker.start - position));
        position = marker.end;
    }
    plain.append(forText.substr(position));
    return plain;
}

// Reads the tags from the field's own text and then replaces that text, so a second call has no
// tags to find. BRXLabel keeps its markup for that.
void apply(NSTextField& field, const BRXStylesToTags& stylesToTags, const BRXFontSettings& withDefaultStyle) {
    apply(field, withDefaultStyle);
    field.setAttributedStringValue(
        BRXAttributedTextXMLFactory::createAttributedText(field.stringValue(), stylesToTags, withDefaultStyle));
}

void setParagraph(NSAttributedString& text, NSTextAlignment alignment, std::optional<CGFloat> lineSpacing,
                  NSLineBreakMode lineBreakMode) {
    NSParagraphStyle style{alignment, lineBreakMode, lineSpacing.value_or(0)};
    // The largest font decides for the whole text; runs without a font don't count.
    for (const auto& run : text.runs()) {
        if (run.attributes.font)
            style.minimumLineHeight =
                std::max(style.minimumLineHeight, BRXFontManager::lineHeight(run.attributes.font->pointSize));
    }
    text.setParagraphStyle(style);
}

} // namespace orvane
