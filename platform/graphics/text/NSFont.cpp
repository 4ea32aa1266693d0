#include "platform/graphics/text/NSFont.h"

#include "platform/graphics/private/QtConversions.h"

#include <QFontMetricsF>

#include <map>

namespace orvane {
namespace {

struct Metrics {
    CGFloat ascent, descent;
};

Metrics metricsOf(const NSFont& font) {
    static std::map<std::pair<int, NSFont::Weight>, Metrics> known;
    const std::pair key(static_cast<int>(std::fmin(std::fmax(font.pointSize + 0.5, 1), 1000)), font.weight);
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    QFont unhinted = toQt(font); // Hinting rounds both outwards, which would put the text off centre.
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(unhinted);
    return known[key] = {metrics.ascent(), metrics.descent()};
}

} // namespace

CGFloat NSFont::ascent() const {
    return metricsOf(*this).ascent;
}

CGFloat NSFont::descent() const {
    return metricsOf(*this).descent;
}

} // namespace orvane
