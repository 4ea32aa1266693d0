#pragma once

#include "platform/graphics/text/TextLayout.h"

#include <QTextLayout>

namespace orvane {

/// Breaks one text into lines and places them.
struct TextLayout::Typesetter {
    /// A stretch of the text with one look.
    struct Span {
        int start = 0, length = 0;
        std::size_t run = 0;
        NSAttributedString::Attributes attributes;
    };

    /// The stretch of the whole text that an ellipsis stands for. The default leaves all offsets as they are.
    struct Elision {
        int start = 0, end = 1;

        int toShown(int offset) const {
            return offset <= start ? offset : std::max(start + 1, offset - (end - start - 1));
        }
        int toWhole(int offset) const { return offset <= start ? offset : offset + (end - start - 1); }
    };

    /// The height of a line, and its baseline from its top.
    struct LineExtent {
        CGFloat height = 0, baseline = 0;
    };

    Typesetter(const QString& text, std::vector<Span> spans, const Options& options);

    /// Of the characters from `start` up to `end` on one line. It comes from the fonts asked for, not from the glyphs,
    /// so that a letter from a fallback font moves nothing, and it needs no shaping.
    LineExtent extentOf(int start, int end) const;
    /// Of the one line of a single-line text.
    LineExtent singleLine() const { return extentOf(0, static_cast<int>(layout.text().size())); }

    /// Shapes the text the first time, and afterwards only breaks the shaped glyphs into lines again.
    void breakLines(CGFloat newWidth);
    /// Whether the lines keep to the width and to the limit on their number.
    bool fits() const;
    /// The same text with the characters from `start` up to `end` replaced by an ellipsis.
    std::unique_ptr<Typesetter> eliding(int start, int end) const;
    /// As much of the text as fits `newWidth`.
    std::unique_ptr<Typesetter> shortenedToFit(CGFloat newWidth) const;
    /// Calls `visit` with each line that `span` touches, and the start and length of what they share.
    void forEachLine(const Span& span, const std::function<void(const QTextLine&, int, int)>& visit) const;

    Options options;
    std::vector<Span> spans;
    Elision elision;
    /// Its lines lie at their final places, aligned within `width`.
    QTextLayout layout;
    CGFloat width = -1;
    bool isShaped = false;
    CGSize size;
    /// The top and the height of each line, which its position in `layout` does not tell.
    std::vector<std::pair<CGFloat, CGFloat>> lineExtents;
};

} // namespace orvane
