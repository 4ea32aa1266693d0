/*
 * Holds a text as runs, and measures or draws it through a temporary TextLayout with default
 * options. An empty string adds no run, while a picture becomes a run of one U+FFFC character and
 * so is kept.
 */
#include "platform/graphics/text/NSAttributedString.h"

#include "platform/graphics/text/TextLayout.h"

namespace orvane {

NSAttributedString::NSAttributedString(std::string text) : NSAttributedString(std::move(text), Attributes{}) {}

NSAttributedString::NSAttributedString(std::string text, Attributes attributes) {
    if (!text.empty())
        runs_.push_back({std::move(text), std::move(attributes)});
}

NSAttributedString::NSAttributedString(NSTextAttachment attachment)
    : NSAttributedString("\uFFFC", {.attachment = std::move(attachment)}) {}

std::string NSAttributedString::string() const {
    std::string text;
    for (const Run& run : runs_)
        text += run.text;
    return text;
}

void NSAttributedString::append(const NSAttributedString& other) {
    // The copy lets a text be appended to itself: inserting straight from other.runs_ would then
    // read from the vector that is growing.
    const auto added = other.runs_;
    runs_.insert(runs_.end(), added.begin(), added.end());
    if (!paragraphStyle_)
        paragraphStyle_ = other.paragraphStyle_;
}

CGSize NSAttributedString::size() const {
    return TextLayout(*this, {}).naturalSize();
}

void NSAttributedString::draw(CGContext& context, const CGRect& rect) const {
    TextLayout(*this, {}).draw(context, rect, NSColor::label());
}

} // namespace orvane
