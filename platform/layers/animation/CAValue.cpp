/*
 * Blends two values of the same kind by taking them apart, mixing each part and putting the result
 * together again. `interpolate` picks the overload by the kind held, and the overloads for larger
 * kinds call those for smaller ones. Numbers carry on past the ends for fractions outside 0 to 1,
 * which cubic keyframes rely on.
 */
#include "platform/layers/animation/CAValue.h"

#include <cmath>
#include <numbers>

namespace orvane {
namespace {

CGFloat mix(CGFloat from, CGFloat to, double fraction) {
    return std::lerp(from, to, fraction);
}

CGPoint mix(CGPoint from, CGPoint to, double fraction) {
    return {mix(from.x, to.x, fraction), mix(from.y, to.y, fraction)};
}

CGSize mix(CGSize from, CGSize to, double fraction) {
    return {mix(from.width, to.width, fraction), mix(from.height, to.height, fraction)};
}

CGRect mix(const CGRect& from, const CGRect& to, double fraction) {
    return {mix(from.origin, to.origin, fraction), mix(from.size, to.size, fraction)};
}

CGColor mix(const CGColor& from, const CGColor& to, double fraction) {
    return from.blended(fraction, to);
}

CGAffineTransform mix(const CGAffineTransform& from, const CGAffineTransform& to, double fraction) {
    TransformComponents mixed(from);
    const TransformComponents target(to);
    mixed.scaleX = mix(mixed.scaleX, target.scaleX, fraction);
    mixed.scaleY = mix(mixed.scaleY, target.scaleY, fraction);
    // Turns the short way round: from 170 to -170 degrees the difference of -340 becomes 20, so
    // the turn goes through 180.
    mixed.rotation += std::remainder(target.rotation - mixed.rotation, 2 * std::numbers::pi) * fraction;
    mixed.translationX = mix(mixed.translationX, target.translationX, fraction);
    mixed.translationY = mix(mixed.translationY, target.translationY, fraction);
    return mixed.combined();
}

CGPath::Element mix(const CGPath::Element& from, const CGPath::Element& to, double fraction) {
    if (from.kind != to.kind)
        return fraction < 0.5 ? from : to;
    return {from.kind, mix(from.point, to.point, fraction), mix(from.control1, to.control1, fraction),
            mix(from.control2, to.control2, fraction)};
}

template <class Part>
std::vector<Part> mix(const std::vector<Part>& from, const std::vector<Part>& to, double fraction) {
    if (from.size() != to.size())
        return fraction < 0.5 ? from : to;
    std::vector<Part> mixed;
    for (std::size_t i = 0; i < from.size(); ++i)
        mixed.push_back(mix(from[i], to[i], fraction));
    return mixed;
}

CGPath mix(const CGPath& from, const CGPath& to, double fraction) {
    return CGPath(mix(from.elements(), to.elements(), fraction));
}

} // namespace

CAValue interpolate(const CAValue& from, const CAValue& to, double fraction) {
    // The ends are returned untouched, so a finished animation has exactly its target, without the
    // rounding of a mix or the loss of a skew, which TransformComponents cannot hold.
    if (from.index() != to.index() || fraction == 0 || fraction == 1)
        return fraction < 0.5 ? from : to;
    // std::get cannot throw, as both hold the same kind by now.
    return std::visit([&]<class T>(const T& start) { return CAValue(mix(start, std::get<T>(to), fraction)); }, from);
}

TransformComponents::TransformComponents(const CGAffineTransform& transform)
    : scaleX(std::hypot(transform.a, transform.b)), rotation(std::atan2(transform.b, transform.a)),
      translationX(transform.tx), translationY(transform.ty) {
    // Turning the second axis back by the rotation keeps its sign, so a mirror image survives: a =
    // 1, d = -1 gives a scaleY of -1, where a length would give 1.
    scaleY = transform.d * std::cos(rotation) - transform.c * std::sin(rotation);
}

CGAffineTransform TransformComponents::combined() const {
    return CGAffineTransform::scale(scaleX, scaleY)
        .concatenating(CGAffineTransform::rotation(rotation))
        .concatenating(CGAffineTransform::translation(translationX, translationY));
}

} // namespace orvane
