// Texts with tags, such as "Found [h]3 threats[/h]", into which file and network names are put.

#include "fuzz/Expect.h"
#include "host/BrenvaUIKit/text/BRXAttributedTextXMLFactory.h"

#include <any>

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
    for (const auto& run : styled.runs()) {
        const auto tag = run.attributes.custom.find(BRXAttributedTextXMLFactory::tagKey);
        const bool isTagged = tag != run.attributes.custom.end();
        expect(!isTagged || tags.contains(std::any_cast<std::string>(tag->second)), "a run's tag is one asked for");
        expect(isTagged || run.attributes.foregroundColor == NSColor::black(), "an untagged run has the plain look");
    }
    return 0;
}
