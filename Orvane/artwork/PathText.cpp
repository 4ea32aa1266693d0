/*
 * Turns the short path texts of the artwork into CGPath elements. The parser eats its text from
 * the front: parse() takes a letter, read() picks the matching case, and number() takes the values
 * that follow. Results collect in one element list, whose last entry also serves as the current
 * point for H, V and A. A corner radius set by F waits in a field until the next line is added.
 * Input that cannot be read ends in fail(), which does not return, so callers get no partial path.
 */
#include "Orvane/artwork/PathText.h"

#include "platform/core/Diagnostics.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace orvane {
namespace {

using Element = CGPath::Element;

CGFloat distance(CGPoint a, CGPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Gives the point `length` away from `from` in the direction of `to`. The two points must differ,
// since their distance is the divisor, and the result is not held back at `to`.
CGPoint towards(CGPoint from, CGPoint to, CGFloat length) {
    const CGFloat fraction = length / distance(from, to);
    return {std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction)};
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    CGPath parse() {
        while (skipSpaces()) {
            const char letter = text_.front();
            text_.remove_prefix(1);
            read(letter);
        }
        return CGPath(std::move(elements_));
    }

private:
    void read(char letter) {
        switch (letter) {
        case 'M': return elements_.push_back({Element::Kind::move, point()});
        case 'L':
            // Digits, the minus sign and the decimal point all sort before 'A', so the loop runs
            // on while numbers follow and stops at the next letter. skipSpaces() must come first,
            // as it guards front() against empty text.
            do
                addLine(point());
            while (skipSpaces() && text_.front() < 'A');
            return;
        case 'H': return addLine({number(), current().y});
        case 'V': return addLine({current().x, number()});
        case 'F': cornerRadius_ = number(); return;
        case 'C': {
            // The text gives the control points before the end point, while an Element takes the
            // end point first, so the controls have to be read ahead of the push.
            const CGPoint control1 = point(), control2 = point();
            return elements_.push_back({Element::Kind::curve, point(), control1, control2});
        }
        case 'A': return join(arc());
        case 'Z': return elements_.push_back({Element::Kind::close});
        case 'S': return append(arc());
        case 'O': {
            const CGPoint center = point();
            const CGFloat radius = number();
            return append(CGPath::ellipse({center.x - radius, center.y - radius, 2 * radius, 2 * radius}));
        }
        case 'R': {
            const CGRect rect{number(), number(), number(), number()};
            return append(CGPath::roundedRect(rect, number()));
        }
        case 'D': {
            const CGPoint center = point(), half{0, 0.1};
            elements_.push_back({Element::Kind::move, center - half});
            return addLine(center + half);
        }
        default: fail();
        }
    }

    CGPath arc() {
        constexpr CGFloat degree = std::numbers::pi / 180;
        const CGPoint center = point();
        const CGFloat radius = number(), from = number(), to = number();
        CGPath path;
        // The angles are not reduced to one turn; their order sets the direction. 292 to 248 runs
        // clockwise through 44 degrees, 292 to 472 anticlockwise through 180, and 180 to 540 makes
        // a full circle.
        path.addArc(center, radius, from * degree, to * degree, to < from);
        return path;
    }

    void append(const CGPath& path) {
        elements_.insert(elements_.end(), path.elements().begin(), path.elements().end());
    }

    void join(const CGPath& path) {
        constexpr CGFloat roundingError = 0.02;
        // Coordinates in the texts are rounded, so an arc may start slightly off the current
        // point. An arc of radius 9.8 about 24 23 that ends at 292 degrees misses the start of one
        // of radius 1 about 27.3 14.84 by about 0.0035, which is under the limit, and no stray
        // line is added.
        if (const CGPoint start = path.elements().front().point; distance(current(), start) > roundingError)
            addLine(start);
        // Skips the arc's opening move, which would otherwise begin a new subpath and break the
        // join.
        elements_.insert(elements_.end(), path.elements().begin() + 1, path.elements().end());
    }

    void addLine(CGPoint to) {
        // The radius is cleared as it is read, so one F rounds one corner. Lines added by join()
        // pass here too, which lets F round the corner before an arc.
        if (const CGFloat radius = std::exchange(cornerRadius_, 0); radius > 0)
            roundCorner(radius, to);
        elements_.push_back({Element::Kind::line, to});
    }

    /// Shortens the last line, and curves from its new end into the direction of `next`.
    void roundCorner(CGFloat radius, CGPoint next) {
        if (elements_.size() < 2 || elements_.back().kind != Element::Kind::line)
            fail();
        // `corner` is a copy, taken before the last line is shortened below. The element before
        // that line gives its start, even when it is the curve of an earlier rounded corner.
        const CGPoint previous = elements_[elements_.size() - 2].point, corner = current();
        const CGPoint in = corner - previous, out = next - corner;
        // The angle between the two directions: 0 for straight on, pi for straight back. The sign
        // is dropped because left and right turns are built alike.
        const CGFloat turn = std::abs(std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y));
        const CGFloat cut = radius * std::tan(turn / 2);
        // Places the control points for the usual cubic approximation of a circular arc. For "M0
        // 11 V22 F2 H9" the turn is 90 degrees, so cut is 2 and controlGap about 0.895: the line
        // now ends at 0 20, and the curve goes to 2 22 with controls near 0 21.105 and 0.895 22.
        const CGFloat controlGap = cut - radius * 4 / 3 * std::tan(turn / 4);
        elements_.back().point = towards(corner, previous, cut);
        elements_.push_back({Element::Kind::curve, towards(corner, next, cut), towards(corner, previous, controlGap),
                             towards(corner, next, controlGap)});
    }

    CGPoint current() const {
        // A close element carries no usable point, so H, V and A cannot follow Z directly.
        if (elements_.empty() || elements_.back().kind == Element::Kind::close)
            fail();
        return elements_.back().point;
    }

    // Braces evaluate from left to right, so x is read before y; function arguments would not
    // promise that order.
    CGPoint point() { return {number(), number()}; }

    CGFloat number() {
        skipSpaces();
        CGFloat value = 0;
        // from_chars does not skip leading spaces, hence the call above. It stops at the first
        // character that is not part of the number and ignores the locale, so the decimal sign is
        // always a point.
        const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
        if (error != std::errc{})
            fail();
        text_.remove_prefix(end - text_.data());
        return value;
    }

    /// Returns whether any text is left.
    bool skipSpaces() {
        while (text_.starts_with(' '))
            text_.remove_prefix(1);
        return !text_.empty();
    }

    [[noreturn]] void fail() const { fatalError("Malformed path text before \"" + std::string(text_) + "\""); }

    std::string_view text_;
    std::vector<Element> elements_;
    /// For the corner at the end of the last line.
    CGFloat cornerRadius_ = 0;
};

} // namespace

CGPath parsePathText(std::string_view text) {
    return Parser(text).parse();
}

} // namespace orvane
