/*
 * Answers questions about selecting: which offset lies at a point, which word surrounds an offset,
 * and what text and rectangles a selection covers. Offsets refer to whole_, and where the set text
 * is cut short, its Elision translates them to and from the shown characters.
 */
#include "platform/graphics/private/Typesetter.h"

#include <QGlyphRun>
#include <QTextBoundaryFinder>

namespace orvane {

int TextLayout::length() const {
    return static_cast<int>(whole_->layout.text().size());
}

int TextLayout::offsetAt(CGPoint point, CGFloat width) const {
    const Typesetter& set = typeset(width);
    if (point.y < 0)
        return 0;
    for (int index = 0; index < set.layout.lineCount(); ++index) {
        // With characters 10 to 30 elided, the place after the ellipsis is 11 on screen and 11 +
        // 19 = 30 in the whole text.
        if (const auto [top, height] = set.lineExtents[index]; point.y < top + height)
            return set.elision.toWhole(set.layout.lineAt(index).xToCursor(point.x));
    }
    return length();
}

TextSelection TextLayout::wordAt(int offset) const {
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, whole_->layout.text());
    words.setPosition(offset);
    // An offset between a word and what follows it counts for the word.
    if (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
        return {offset, static_cast<int>(words.toNextBoundary())};
    // Both finder calls return -1 when there is no further boundary. The limits turn that into an
    // empty selection, as for an empty text.
    const int start = std::max(static_cast<int>(words.toPreviousBoundary()), 0);
    words.setPosition(start);
    return {start, std::max(static_cast<int>(words.toNextBoundary()), start)};
}

std::string TextLayout::textOf(TextSelection selection) const {
    QString text;
    for (const auto& span : whole_->spans) {
        const int start = std::max(span.start, selection.start());
        const int end = std::min(span.start + span.length, selection.end());
        // Read from whole_, so characters hidden behind an ellipsis are included.
        if (start < end && !span.attributes.attachment)
            text += whole_->layout.text().mid(start, end - start);
    }
    return text.replace(QChar::LineSeparator, u'\n').toStdString();
}

std::vector<CGRect> TextLayout::rectsOf(TextSelection selection, CGFloat width) const {
    const Typesetter& set = typeset(width);
    // With characters 10 to 30 elided, a selection from 5 to 20 becomes 5 to 11 and so covers the
    // whole ellipsis.
    const int from = set.elision.toShown(selection.start()), to = set.elision.toShown(selection.end());
    std::vector<CGRect> rects;
    set.forEachLine({from, to - from}, [&](const QTextLine& line, int start, int count) {
        const auto [top, height] = set.lineExtents[line.lineNumber()];
        for (const QGlyphRun& glyphs : line.glyphRuns(start, count))
            rects.push_back({glyphs.boundingRect().x(), top, glyphs.boundingRect().width(), height});
    });
    return rects;
}

} // namespace orvane
