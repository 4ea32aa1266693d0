/*
 * Shapes attributed text with Qt's text layout, breaks it into lines for a width and shortens it
 * with an ellipsis. The constructor turns the spans into Qt formats, and `breakLines` then places
 * the lines and fills `size` and `lineExtents`. `fits` reads those results, so it means something
 * only after `breakLines`. `shortenedToFit` makes trial copies through `eliding`, breaks and
 * measures each, and returns the best one while this object stays as it was.
 */
#include "platform/graphics/private/Typesetter.h"

#include "platform/graphics/private/QtConversions.h"

#include <QFontMetricsF>
#include <QLibraryInfo>
#include <QTextBoundaryFinder>

#include <atomic>
#include <cmath>

namespace orvane {
namespace {

/// Text that overshoots by less than this still fits: widths are rounded on their way through the layout.
constexpr CGFloat slack = 0.01;

// For a picture, the letter spacing makes up the difference between the letter's advance and the
// picture's width: a letter 14 wide under a picture 20 wide gets 6. This replaces any kern.
QTextCharFormat formatOf(const NSAttributedString::Attributes& attributes, const NSFont& fallback, QChar first) {
    QFont font = toQt(attributes.font.value_or(fallback));
    CGFloat spacing = attributes.kern;
    if (attributes.attachment && attributes.attachment->image) // Its stand-in letter is widened to the picture.
        spacing = attributes.attachment->image->size().width - QFontMetricsF(font).horizontalAdvance(first);
    if (spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    QTextCharFormat format;
    format.setFont(font);
    return format;
}

Qt::Alignment alignmentOf(const TextLayout::Options& options) {
    switch (options.paragraphStyle.alignment) {
    case NSTextAlignment::left: return Qt::AlignLeft | Qt::AlignAbsolute;
    case NSTextAlignment::center: return Qt::AlignHCenter;
    case NSTextAlignment::right: return Qt::AlignRight | Qt::AlignAbsolute;
    case NSTextAlignment::justified: return Qt::AlignJustify;
    case NSTextAlignment::natural: break;
    }
    // `AlignAbsolute` keeps Qt from swapping left and right when the text itself runs right to
    // left.
    return (options.isRightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
}

QTextOption::WrapMode wrapModeOf(const NSParagraphStyle& style) {
    // Lines then end only at separators in the text, so one may run past the width, which `fits`
    // checks.
    if (!style.wraps())
        return QTextOption::ManualWrap;
    return style.lineBreakMode == NSLineBreakMode::byCharWrapping ? QTextOption::WrapAnywhere
                                                                  : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

std::atomic<std::size_t> shapings;

/// Whether the lines can be made again from the glyphs that the layout keeps. `QTextLayout::beginLayout` throws them
/// away and shapes the text again, whereas `clearLayout` keeps them, and the release build of Qt lays out lines after
/// it just the same. Justifying writes the spacing of each line into its glyphs, so justified text starts afresh.
bool canBreakAgain(const TextLayout::Options& options) {
    static const bool isQtReleased = !QLibraryInfo::isDebugBuild();
    return isQtReleased && options.paragraphStyle.alignment != NSTextAlignment::justified;
}

} // namespace

std::size_t TextLayout::shapingCount() {
    return shapings;
}

// The layout takes its font from the member `options`, which must therefore be initialised before
// it.
TextLayout::Typesetter::Typesetter(const QString& text, std::vector<Span> allSpans, const Options& layoutOptions)
    : options(layoutOptions), spans(std::move(allSpans)), layout(text, toQt(options.font)) {
    QTextOption option(alignmentOf(options));
    option.setWrapMode(wrapModeOf(options.paragraphStyle));
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    // Keeps the glyphs after `endLayout`, which `breakLines` relies on to break again without
    // shaping.
    layout.setCacheEnabled(true);

    QList<QTextLayout::FormatRange> formats;
    for (const auto& [start, length, run, attributes] : spans) {
        // Only spans that change the glyphs or their advances need a format; the rest use the
        // layout's own font.
        if (attributes.font.value_or(options.font) != options.font || attributes.kern != 0 || attributes.attachment)
            formats.append({start, length, formatOf(attributes, options.font, text[start])});
    }
    if (!formats.isEmpty())
        layout.setFormats(formats);
}

// Gives a line's height and its baseline, measured from the line's top, for the letters from
// `start` up to but not including `end`. Room added by the minimum height is split above and
// below: ascent 12, descent 4 and a minimum of 20 give height 20 and baseline 14.
TextLayout::Typesetter::LineExtent TextLayout::Typesetter::extentOf(int start, int end) const {
    CGFloat ascent = 0, descent = 0;
    const auto include = [&](const NSFont& font) {
        ascent = std::max(ascent, font.ascent());
        descent = std::max(descent, font.descent());
    };
    for (const Span& span : spans) {
        if (span.start >= end || span.start + span.length <= start)
            continue;
        include(span.attributes.font.value_or(options.font));
        if (const auto& attachment = span.attributes.attachment; attachment && attachment->image) {
            // A negative offset lowers the picture: one 20 high at -4 needs 16 above the baseline
            // and 4 below.
            ascent = std::max(ascent, attachment->image->size().height + attachment->baselineOffset);
            descent = std::max(descent, -attachment->baselineOffset);
        }
    }
    // Empty text, or the empty line after a final line break, touches no span but still needs a
    // height.
    if (ascent == 0)
        include(spans.empty() ? options.font : spans.back().attributes.font.value_or(options.font));
    const CGFloat height = std::ceil(std::max(ascent + descent, options.paragraphStyle.minimumLineHeight));
    return {height, std::round(ascent + (height - ascent - descent) / 2)};
}

void TextLayout::Typesetter::breakLines(CGFloat newWidth) {
    if (std::exchange(width, newWidth) == newWidth)
        return;
    size = {};
    lineExtents.clear();
    if (isShaped && canBreakAgain(options)) {
        layout.clearLayout();
    } else {
        layout.beginLayout();
        isShaped = true;
        ++shapings;
    }
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width + slack);

        const auto [height, baseline] = extentOf(line.textStart(), line.textStart() + line.textLength());
        const CGFloat top = lineExtents.empty() ? 0 : size.height + std::round(options.paragraphStyle.lineSpacing);
        // Qt places a line by its top, so its own ascent is taken off to land the baseline where
        // `extentOf` put it: top 20, baseline 14 and a Qt ascent of 11 give y 23.
        line.setPosition({0, top + baseline - line.ascent()});
        lineExtents.emplace_back(top, height);
        size = {std::max(size.width, std::ceil(line.naturalTextWidth())), top + height};
    }
    layout.endLayout();
}

// A maximum of 0 sets no limit. Width matters only for text that neither wraps nor is clipped.
bool TextLayout::Typesetter::fits() const {
    const auto& style = options.paragraphStyle;
    if (options.maximumNumberOfLines > 0 && layout.lineCount() > options.maximumNumberOfLines)
        return false;
    return style.wraps() || style.lineBreakMode == NSLineBreakMode::byClipping || size.width <= width + slack;
}

std::unique_ptr<TextLayout::Typesetter> TextLayout::Typesetter::eliding(int start, int end) const {
    // The ellipsis takes the place and the look of the first character that goes.
    const Elision cut{start, end};
    std::vector<Span> kept;
    for (Span span : spans) {
        // Otherwise the ellipsis would be widened to the size of the picture it replaces.
        if (span.start == start)
            span.attributes.attachment.reset();
        // The end is worked out before `span.start` is overwritten, as it depends on the old
        // start.
        const int spanEnd = cut.toShown(span.start + span.length);
        span.start = cut.toShown(span.start);
        span.length = spanEnd - span.start;
        if (span.length > 0)
            kept.push_back(std::move(span));
    }
    auto shortened =
        std::make_unique<Typesetter>(layout.text().replace(start, end - start, u'\u2026'), std::move(kept), options);
    shortened->elision = cut;
    return shortened;
}

// Searches by halves for the most graphemes that can stay, on the assumption that if some number
// fits, fewer do too. Each trial shapes a new text, so ten graphemes cost at most five trials,
// counting the bare ellipsis.
std::unique_ptr<TextLayout::Typesetter> TextLayout::Typesetter::shortenedToFit(CGFloat newWidth) const {
    const QString text = layout.text();
    // Cutting only at these offsets keeps a surrogate pair or a letter with its accents whole.
    // Empty text leaves just the 0.
    std::vector<int> boundaries{0};
    for (QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text); finder.toNextBoundary() > 0;)
        boundaries.push_back(static_cast<int>(finder.position()));
    const int count = static_cast<int>(boundaries.size()) - 1;

    const auto keeping = [&](int graphemes) {
        const NSLineBreakMode mode = options.paragraphStyle.lineBreakMode;
        // Of 5 graphemes kept out of 10, truncating in the middle leaves 2 at the end and 3 at the
        // start, so the cut runs from boundary 3 to boundary 8.
        const int atEnd = mode == NSLineBreakMode::byTruncatingHead     ? graphemes
                          : mode == NSLineBreakMode::byTruncatingMiddle ? graphemes / 2
                                                                        : 0;
        int start = boundaries[graphemes - atEnd];
        // Spaces before the ellipsis go too, so that none is left hanging in front of it.
        while (start > 0 && text[start - 1].isSpace())
            --start;
        auto shortened = eliding(start, boundaries[count - atEnd]);
        shortened->breakLines(newWidth);
        return shortened;
    };
    // The ellipsis alone is the answer when nothing more fits, even if it is itself too wide.
    auto best = keeping(0);
    for (int low = 1, high = count - 1; low <= high;) {
        const int middle = (low + high) / 2;
        if (auto candidate = keeping(middle); candidate->fits()) {
            best = std::move(candidate);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// Clips the span to each line and passes the start and length of the shared part, as positions in
// the layout's text. Lines that share nothing with the span are skipped.
void TextLayout::Typesetter::forEachLine(const Span& span,
                                         const std::function<void(const QTextLine&, int, int)>& visit) const {
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const int start = std::max(span.start, line.textStart());
        const int end = std::min(span.start + span.length, line.textStart() + line.textLength());
        if (start < end)
            visit(line, start, end - start);
    }
}

} // namespace orvane
