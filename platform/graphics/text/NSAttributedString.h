#pragma once

#include "platform/graphics/NSImage.h"
#include "platform/graphics/text/NSFont.h"
#include "platform/graphics/text/NSParagraphStyle.h"

#include <any>
#include <map>

namespace orvane {

enum class NSUnderlineStyle { none, single };

/// A picture that stands in a text like a letter.
struct NSTextAttachment {
    Ref<NSImage> image;
    /// Of its lower edge above the baseline.
    CGFloat baselineOffset = 0;
};

/// A text in runs that each have their own look. A value.
class NSAttributedString {
public:
    using Key = std::string_view;

    /// What is left out comes from the view that shows the text.
    struct Attributes {
        std::optional<NSFont> font;
        std::optional<NSColor> foregroundColor;
        NSUnderlineStyle underlineStyle = NSUnderlineStyle::none;
        /// Extra room after each letter.
        CGFloat kern = 0;
        /// Shown in place of the run's text.
        std::optional<NSTextAttachment> attachment;
        /// Attributes that mean something only to the caller.
        std::map<std::string, std::any, std::less<>> custom;
    };

    struct Run {
        std::string text;
        Attributes attributes;
    };

    NSAttributedString() = default;
    explicit NSAttributedString(std::string text);
    NSAttributedString(std::string text, Attributes attributes);
    explicit NSAttributedString(NSTextAttachment attachment);

    std::string string() const;
    const std::vector<Run>& runs() const { return runs_; }
    std::vector<Run>& runs() { return runs_; }
    /// Keeps this text's paragraph style if it has one.
    void append(const NSAttributedString& other);

    /// One for the whole text. Without it, that of the view that shows the text applies.
    const std::optional<NSParagraphStyle>& paragraphStyle() const { return paragraphStyle_; }
    void setParagraphStyle(std::optional<NSParagraphStyle> style) { paragraphStyle_ = style; }

    /// The room it takes when no line is wrapped.
    CGSize size() const;
    /// Draws it from the top of `rect`.
    void draw(CGContext& context, const CGRect& rect) const;

private:
    std::vector<Run> runs_;
    std::optional<NSParagraphStyle> paragraphStyle_;
};

} // namespace orvane
