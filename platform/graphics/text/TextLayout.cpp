/*
 * Turns the runs of an attributed text into one string with spans, hands them to a Typesetter, and
 * measures or draws the lines it sets for a width. Glyph work goes through typeset, which breaks
 * whole_ again in place and turns to shortened_ where whole_ does not fit, so the reference it
 * returns must be used up before another width is asked for. When a layout ends, its Typesetter
 * moves into a shared cache without its colours, and a later layout with an equal key takes it out
 * and gives it spans of its own.
 */
#include "platform/graphics/text/TextLayout.h"

#include "platform/graphics/private/Canvas.h"
#include "platform/graphics/private/QtConversions.h"
#include "platform/graphics/private/RecentCache.h"
#include "platform/graphics/private/Typesetter.h"

#include <QCoreApplication>
#include <QGlyphRun>

#include <cmath>

namespace orvane {
namespace {

// Stands for no limit on the width. It is also the most that typeset passes on, whatever a caller
// asks for.
constexpr CGFloat unlimitedWidth = 1e6;

// The result can be shorter than the run's text, so spans must be counted from it: "a", CR, LF,
// "b" are four characters and become three, and a picture becomes one whatever its run holds.
QString displayed(const NSAttributedString::Run& run, bool isSingleLine) {
    if (run.attributes.attachment)
        return QStringLiteral("#"); // Never drawn. It has no direction of its own and breaks like a word.
    QString text = toQt(run.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& character : text) {
        // QTextLayout sets a single paragraph and breaks lines at LineSeparator, so paragraph ends
        // have to be turned into that.
        if (character == u'\n' || character == u'\r' || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator)
            character = isSingleLine ? QChar::Space : QChar::LineSeparator;
        else if (character.category() == QChar::Other_Control && (character != u'\t' || isSingleLine))
            character = QChar::Space;
    }
    return text;
}

/// All that shaping a text depends on.
struct ShapingKey {
    /// Where a look starts, how far it reaches, and what of it changes the glyphs.
    struct Span {
        int start = 0, length = 0;
        std::optional<NSFont> font;
        CGFloat kern = 0;
        bool operator==(const Span&) const = default;
    };

    QString text;
    std::vector<Span> spans;
    NSFont font;
    // Compared in full, although alignment changes no glyph: a kept Typesetter is used again with
    // the options it has, and the constructor replaces only its spans.
    NSParagraphStyle paragraphStyle;
    int maximumNumberOfLines = 0;
    bool isSingleLine = false, isRightToLeft = false;

    bool operator==(const ShapingKey&) const = default;
};

struct ShapingKeyHash {
    std::size_t operator()(const ShapingKey& key) const {
        // The looks of the spans stay out of the hash, since equality tells them apart. Equal keys
        // still hash alike, as the hash reads nothing that equality ignores.
        return qHash(key.text) ^ (std::hash<CGFloat>()(key.font.pointSize) * 31 + key.spans.size());
    }
};

/// Texts that were shaped for a layout that has ended, for the next layout of the same text and looks, such as the
/// labels of the next sheet of the same kind. Shaping is most of what making a label costs.
RecentCache<ShapingKey, std::unique_ptr<TextLayout::Typesetter>, ShapingKeyHash>& shapedTexts() {
    // The cache is made on first use and never deleted, so no static destructor can run after the
    // application is gone. The post routine empties it instead.
    static auto* texts = [] {
        auto* made = new RecentCache<ShapingKey, std::unique_ptr<TextLayout::Typesetter>, ShapingKeyHash>(12 << 20);
        // The glyphs belong to the fonts of the application, and go with it.
        qAddPostRoutine([] { shapedTexts().clear(); });
        return made;
    }();
    return *texts;
}

/// About what the glyphs of a text of that length take.
std::size_t costOf(const QString& text) {
    // A text of 20 characters counts as 512 + 64 * 20 = 1792.
    return 512 + 64 * static_cast<std::size_t>(text.size());
}

/// What a kept text is known by. None for a text with pictures in it, which a kept text must not hold on to.
std::optional<ShapingKey> shapingKey(const QString& text, const std::vector<TextLayout::Typesetter::Span>& spans,
                                     const TextLayout::Options& options) {
    ShapingKey key{.text = text,
                   .font = options.font,
                   .paragraphStyle = options.paragraphStyle,
                   .maximumNumberOfLines = options.maximumNumberOfLines,
                   .isSingleLine = options.isSingleLine,
                   .isRightToLeft = options.isRightToLeft};
    for (const auto& span : spans) {
        if (span.attributes.attachment)
            return std::nullopt;
        // Colour, underline, custom attributes and the run's index are left out, so texts that
        // differ only in these share their shaped glyphs.
        key.spans.push_back({span.start, span.length, span.attributes.font, span.attributes.kern});
    }
    return key;
}

/// The left edge and the width of part of a line.
std::pair<CGFloat, CGFloat> stretchOf(const QTextLine& line, int start, int length) {
    // From the glyphs, since a caret between two directions has two places.
    QRectF covered;
    // Uniting with the null rectangle gives the other one, so the first glyph run sets the bounds.
    // Without glyphs the result is 0 and 0.
    for (const QGlyphRun& glyphs : line.glyphRuns(start, length))
        covered |= glyphs.boundingRect();
    return {covered.x(), covered.width()};
}

} // namespace

TextLayout::TextLayout(const NSAttributedString& text, const Options& givenOptions) {
    Options options = givenOptions;
    // The text's own style replaces the whole given style, not single fields of it.
    options.paragraphStyle = text.paragraphStyle().value_or(options.paragraphStyle);
    // A single line must not wrap, but a truncating mode is left as it is.
    if (options.isSingleLine && options.paragraphStyle.wraps())
        options.paragraphStyle.lineBreakMode = NSLineBreakMode::byClipping;

    QString whole;
    std::vector<Typesetter::Span> spans;
    for (std::size_t index = 0; index < text.runs().size(); ++index) {
        const auto& run = text.runs()[index];
        if (const QString part = displayed(run, options.isSingleLine); !part.isEmpty()) {
            // The index is that of the run in the text, which differs from the span's own place
            // once an empty run is skipped: runs "Ab", "" and "c" give spans at 0 and 2 for runs 0
            // and 2.
            spans.push_back({static_cast<int>(whole.size()), static_cast<int>(part.size()), index, run.attributes});
            whole += part;
        }
    }
    const auto key = shapingKey(whole, spans, options);
    // Taking moves the Typesetter out of the cache, so two living layouts of the same text never
    // share one whose lines each would break differently.
    if (auto kept = key ? shapedTexts().take(*key) : std::nullopt) {
        whole_ = std::move(*kept);
        // The kept spans have lost their colours and may carry other run indices, so those of this
        // text must replace them.
        whole_->spans = std::move(spans);
    } else {
        whole_ = std::make_unique<Typesetter>(whole, std::move(spans), options);
    }
}

void TextLayout::forgetEndedLayouts() {
    shapedTexts().clear();
}

// Keeps the shaped text for a later layout. Without an application nothing is kept, because the
// fonts that the glyphs belong to go with it.
TextLayout::~TextLayout() {
    if (!whole_ || !QCoreApplication::instance())
        return;
    // Copied out first, because the cost is still needed from it in the call that moves whole_
    // away.
    const QString text = whole_->layout.text();
    if (auto key = shapingKey(text, whole_->spans, whole_->options)) {
        // Only what shapes the text stays, and nothing that another object gave it.
        for (auto& span : whole_->spans)
            span.attributes = {.font = span.attributes.font, .kern = span.attributes.kern};
        shapedTexts().insert(*key, std::move(whole_), costOf(text));
    }
}

const TextLayout::Typesetter& TextLayout::typeset(CGFloat width) const {
    // A negative width counts as 0, and so does one that is not a number, since fmax then returns
    // its other argument.
    width = std::fmin(std::fmax(width, 0), unlimitedWidth);
    whole_->breakLines(width);
    if (whole_->fits())
        return *whole_;
    // The width is compared after clamping. The cut text is thus made again for a new width only,
    // and drawing repeatedly at one width reuses it.
    if (!shortened_ || shortened_->width != width)
        shortened_ = whole_->shortenedToFit(width);
    return *shortened_;
}

bool TextLayout::wraps() const {
    // The constructor has turned wrapping modes into clipping for a single line, so this is false
    // there.
    return whole_->options.paragraphStyle.wraps();
}

const TextLayout::Unwrapped& TextLayout::unwrapped() const {
    if (!unwrapped_) {
        const Typesetter& set = typeset(unlimitedWidth);
        const QTextLine firstLine = set.layout.lineAt(0);
        // The figures are copied because the lines they come from change with the next width. The
        // first call also breaks whole_ anew, which ends the use of a Typesetter obtained for a
        // narrower width.
        unwrapped_ = {.size = set.size, .firstBaseline = firstLine.y() + firstLine.ascent()};
    }
    return *unwrapped_;
}

CGSize TextLayout::naturalSize() const {
    return unwrapped().size;
}

CGFloat TextLayout::naturalHeight() const {
    if (whole_->options.isSingleLine)
        return whole_->singleLine().height;
    return naturalSize().height;
}

CGSize TextLayout::sizeForWidth(CGFloat width) const {
    const CGSize natural = naturalSize();
    // With a natural width of 80, a width of 200 returns the natural size without breaking lines
    // again, and 60 sets the text anew.
    return width >= natural.width ? natural : typeset(width).size;
}

CGFloat TextLayout::firstBaseline() const {
    if (whole_->options.isSingleLine)
        return whole_->singleLine().baseline;
    return unwrapped().firstBaseline;
}

std::vector<CGRect> TextLayout::rectsOfRun(std::size_t run, CGFloat width) const {
    const Typesetter& set = typeset(width);
    std::vector<CGRect> rects;
    // A run that shows no characters has no span, and so gives no rectangles.
    if (const auto span = std::ranges::find(set.spans, run, &Typesetter::Span::run); span != set.spans.end()) {
        set.forEachLine(*span, [&](const QTextLine& line, int start, int length) {
            const auto [left, stretch] = stretchOf(line, start, length);
            const auto [top, height] = set.lineExtents[line.lineNumber()];
            rects.push_back({left, top, stretch, height});
        });
    }
    return rects;
}

void TextLayout::draw(CGContext& context, const CGRect& rect, const NSColor& color) const {
    const Typesetter& set = typeset(rect.width());
    const CGContext::SavedState saved(context);
    context.orient(true, rect);
    context.translateBy(rect.minX(), rect.minY());
    // Taken after the translation, so that it can be compared with line tops, which count from the
    // top of the text.
    const CGRect visible = context.boundingBoxOfClipPath();

    for (const auto& span : set.spans) {
        set.forEachLine(span, [&](const QTextLine& line, int start, int length) {
            const auto [top, height] = set.lineExtents[line.lineNumber()];
            // Leaves one line height to spare on both sides for glyphs that reach out of their
            // line. A line from 40 to 60 is skipped when the visible part ends above 20 or starts
            // below 80.
            if (top - height > visible.maxY() || top + 2 * height < visible.minY())
                return;
            if (const auto& attachment = span.attributes.attachment) {
                if (const auto& image = attachment->image) {
                    // The baseline is at y plus ascent, and y grows downwards, so a positive
                    // offset raises the picture. With the baseline at 20, an offset of -3 and a
                    // height of 16, it reaches from 7 to 23.
                    const CGFloat bottom = line.y() + line.ascent() - attachment->baselineOffset;
                    image->draw(context,
                                {{stretchOf(line, start, length).first, bottom - image->size().height}, image->size()});
                }
            } else if (QPainter* painter = context.canvas().painter()) {
                painter->setPen(toQt(span.attributes.foregroundColor.value_or(color)));
                for (const QGlyphRun& glyphs : line.glyphRuns(start, length))
                    painter->drawGlyphRun({}, glyphs);
                if (span.attributes.underlineStyle != NSUnderlineStyle::none) {
                    const auto [left, stretch] = stretchOf(line, start, length);
                    const CGFloat thickness = span.attributes.font.value_or(set.options.font).pointSize / 14;
                    context.setFillColor(span.attributes.foregroundColor.value_or(color));
                    context.fill(
                        context.alignedToPixels({left, line.y() + line.ascent() + 2 * thickness, stretch, thickness}));
                }
            }
        });
    }
}

} // namespace orvane
