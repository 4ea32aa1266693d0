/*
 * Halves the range of the curve's parameter until its x matches the time, then returns y there.
 */
#include "platform/layers/animation/CAMediaTimingFunction.h"

namespace orvane {

double CAMediaTimingFunction::progress(double time) const {
    // Written so that NaN gives 0.
    if (!(time > 0) || time >= 1)
        return time >= 1 ? 1 : 0;
    if (x1 == y1 && x2 == y2)
        return time;

    const auto curve = [](double first, double second, double t) {
        return 3 * (1 - t) * (1 - t) * t * first + 3 * (1 - t) * t * t * second + t * t * t;
    };
    double low = 0, high = 1;
    // Thirty halvings bring the range below this width.
    while (high - low > 1e-9) {
        const double middle = (low + high) / 2;
        (curve(x1, x2, middle) < time ? low : high) = middle;
    }
    return curve(y1, y2, low);
}

} // namespace orvane
