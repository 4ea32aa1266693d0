// Texts with tags, such as "Found [h]3 threats[/h]", into which file and network names are put.

#include "fuzz/Expect.h"
#include "host/BrenvaUIKit/text/BRXAttributedTextXMLFactory.h"

#include <algorithm>
#include <any>

namespace {

using orvane::BRXStylesToTags;

/// For each character that the text shows, the tag of the innermost pair round it, or an empty name. Found the plain
/// way, looking back through every open mark at each closing one, and so only for short texts.
std::vector<std::string> tagsOfShownCharacters(std::string_view text, const BRXStylesToTags& tags) {
    struct Mark {
        std::size_t start, end;
        std::string tag;
        bool opens, isPaired = false;
    };
    std::vector<Mark> marks;
    std::vector<std::size_t> open;
    for (std::size_t start = 0; start < text.size(); ++start) {
        if (text[start] != '[')
            continue;
        const auto last = text.find_first_of("[]", start + 1);
        if (last == text.npos || text[last] != ']')
            continue;
        const bool opens = text[start + 1] != '/';
        const std::string name(text.substr(start + (opens ? 1 : 2), last - start - (opens ? 1 : 2)));
        if (!tags.contains(name))
            continue;
        marks.push_back({start, last + 1, name, opens});
        if (opens) {
            open.push_back(marks.size() - 1);
            continue;
        }
        for (auto index = open.size(); index-- > 0;) {
            if (marks[open[index]].tag == name) {
                marks[open[index]].isPaired = marks.back().isPaired = true;
                open.resize(index);
                break;
            }
        }
    }
    std::vector<std::string> shown, enclosing;
    std::size_t position = 0;
    for (const Mark& mark : marks) {
        if (!mark.isPaired)
            continue;
        for (; position < mark.start; ++position)
            shown.push_back(enclosing.empty() ? "" : enclosing.back());
        position = mark.end;
        if (mark.opens)
            enclosing.push_back(mark.tag);
        else
            enclosing.pop_back();
    }
    shown.resize(shown.size() + text.size() - position, "");
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using fuzzing::expect;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Those of the foundation's highlights and links, and one that is also a prefix of another.
    static const BRXStylesToTags tags{{"h", {BRXBrandFont::body1, NSColor::red()}},
                                      {"b", {BRXBrandFont::body1, NSColor::white()}},
                                      {"terms", {BRXBrandFont::body1, NSColor::gray()}},
                                      {"term", {BRXBrandFont::body1, NSColor::darkGray()}}};
    const BRXFontSettings plainStyle{BRXBrandFont::body1, NSColor::black()};

    const auto styled = BRXAttributedTextXMLFactory::createAttributedText(text, tags, plainStyle);
    const std::string plain = BRXAttributedTextXMLFactory::plainText(text, tags);
    expect(styled.string() == plain, "the plain text is what the styled text shows");
    expect(plain.size() <= text.size(), "markup only goes");
    if (text.find('[') == text.npos)
        expect(plain == text, "a text without brackets stands as it is");
    std::vector<std::string> runTags;
    for (const auto& run : styled.runs()) {
        const auto tag = run.attributes.custom.find(BRXAttributedTextXMLFactory::tagKey);
        const bool isTagged = tag != run.attributes.custom.end();
        const std::string name = isTagged ? std::any_cast<std::string>(tag->second) : "";
        expect(!isTagged || tags.contains(name), "a run's tag is one asked for");
        expect(isTagged || run.attributes.foregroundColor == NSColor::black(), "an untagged run has the plain look");
        runTags.resize(runTags.size() + run.text.size(), name);
    }
    // The looking back costs the square of the marks, so long texts are left to the checks above, and to the time
    // limit.
    if (size <= 4096)
        expect(runTags == tagsOfShownCharacters(text, tags), "every styled run lies inside a pair of its own tag");
    return 0;
}
