#pragma once

#include "platform/graphics/text/NSAttributedString.h"
#include "platform/graphics/text/TextSelection.h"

namespace orvane {

/// A text, shaped once, that can be measured and drawn at any width. Sizes are whole points; positions count from the
/// top left corner with y down. Main thread only.
///
/// The text is shaped only when something needs its glyphs: the height and the baseline of a single line come from its
/// fonts alone, so that a field being edited, which the editor draws, costs nothing here however long its text.
class TextLayout {
public:
    struct Options {
        /// These two apply where the text has none of its own.
        NSFont font;
        NSParagraphStyle paragraphStyle;
        /// The last line of a longer text ends in an ellipsis. 0 for no limit.
        int maximumNumberOfLines = 0;
        /// Shows line breaks as spaces, and never wraps.
        bool isSingleLine = false;
        /// The side of natural alignment. The reading order follows the text itself.
        bool isRightToLeft = false;
    };

    TextLayout(const NSAttributedString& text, const Options& options);
    ~TextLayout();

    bool wraps() const;
    /// With no line wrapped or cut short. An empty text is one line high.
    CGSize naturalSize() const;
    /// The height of `naturalSize`, without shaping a single line.
    CGFloat naturalHeight() const;
    CGSize sizeForWidth(CGFloat width) const;
    /// Without shaping a single line.
    CGFloat firstBaseline() const;

    /// Where a run of the text stands: a rectangle for each line that it touches.
    std::vector<CGRect> rectsOfRun(std::size_t run, CGFloat width) const;

    // Selecting. Offsets count in the whole text, so an ellipsis stands for all that it replaces.

    int length() const;
    /// The gap between two characters that is nearest to `point`.
    int offsetAt(CGPoint point, CGFloat width) const;
    TextSelection wordAt(int offset) const;
    /// Without its pictures.
    std::string textOf(TextSelection selection) const;
    /// A line has several where the direction changes inside the selection.
    std::vector<CGRect> rectsOf(TextSelection selection, CGFloat width) const;

    /// Draws from the top of `rect`. Runs without a colour take `color`.
    void draw(CGContext& context, const CGRect& rect, const NSColor& color) const;

    struct Typesetter;
    /// The text as set for `width`, for the rest of the platform layer.
    const Typesetter& typeset(CGFloat width) const;

    /// How often a text has been shaped, in all layouts so far: for tests of what is done again.
    static std::size_t shapingCount();
    /// A layout that ends leaves its shaped text for the next layout of the same text and looks. This forgets them, so
    /// that the next layout shapes its text anew: for tests that compare with that.
    static void forgetEndedLayouts();

private:
    std::unique_ptr<Typesetter> whole_;
    /// The text cut short for one width.
    mutable std::unique_ptr<Typesetter> shortened_;
    struct Unwrapped {
        CGSize size;
        CGFloat firstBaseline = 0;
    };
    /// What the text measures with no line wrapped, once it has been shaped.
    const Unwrapped& unwrapped() const;

    mutable std::optional<Unwrapped> unwrapped_;
};

} // namespace orvane
