#include "host/BrenvaUIKit/text/BRXAttributedTextXMLFactory.h"

#include "host/BrenvaUIKit/text/BRXTextField.h"

#include <algorithm>

namespace orvane {
namespace {

struct Marker {
    std::size_t start, end;
    const BRXStylesToTags::value_type* tag;
    bool opens;
    bool isPaired = false;
};

std::vector<Marker> pairedMarkers(std::string_view text, const BRXStylesToTags& styles) {
    std::vector<Marker> markers;
    std::vector<std::size_t> open;
    for (auto start = text.find('['); start != std::string_view::npos; start = text.find('[', start + 1)) {
        const auto last = text.find_first_of("[]", start + 1);
        if (last == std::string_view::npos || text[last] != ']')
            continue;
        const bool opens = text[start + 1] != '/';
        const std::size_t nameStart = start + (opens ? 1 : 2);
        const auto tag = styles.find(text.substr(nameStart, last - nameStart));
        if (tag == styles.end())
            continue;

        markers.push_back({start, last + 1, &*tag, opens});
        if (opens) {
            open.push_back(markers.size() - 1);
        } else if (const auto opening = std::find_if(open.rbegin(), open.rend(),
                                                     [&](auto index) { return markers[index].tag == &*tag; });
                   opening != open.rend()) {
            markers[*opening].isPaired = markers.back().isPaired = true;
            open.erase(opening.base() - 1, open.end());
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

void apply(NSTextField& field, const BRXStylesToTags& stylesToTags, const BRXFontSettings& withDefaultStyle) {
    apply(field, withDefaultStyle);
    field.setAttributedStringValue(
        BRXAttributedTextXMLFactory::createAttributedText(field.stringValue(), stylesToTags, withDefaultStyle));
}

void setParagraph(NSAttributedString& text, NSTextAlignment alignment, std::optional<CGFloat> lineSpacing,
                  NSLineBreakMode lineBreakMode) {
    NSParagraphStyle style{alignment, lineBreakMode, lineSpacing.value_or(0)};
    for (const auto& run : text.runs()) {
        if (run.attributes.font)
            style.minimumLineHeight =
                std::max(style.minimumLineHeight, BRXFontManager::lineHeight(run.attributes.font->pointSize));
    }
    text.setParagraphStyle(style);
}

} // namespace orvane
