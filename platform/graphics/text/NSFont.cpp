#include "platform/graphics/text/NSFont.h"

#include "platform/graphics/private/QtConversions.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QtEndian>

#include <map>
#include <optional>

namespace orvane {
namespace {

struct Metrics {
    CGFloat ascent, descent;
};

/// FreeType's multiplication of 16.16 fixed-point numbers, rounded to the nearest.
std::int64_t multiplyFixed(std::int64_t value, std::int64_t factor) {
    const std::int64_t product = (std::abs(value) * std::abs(factor) + 0x8000) >> 16;
    return (value < 0) != (factor < 0) ? -product : product;
}

/// The ascent and descent that the typeface's design gives, scaled to its size in the steps of 1/64 pixel that FreeType
/// scales in: what an unhinted face measures. Read from the face that draws the text, they cost no face of their own.
/// None for a face without the table.
std::optional<Metrics> designedMetrics(const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    const QByteArray header = face.fontTable("hhea");
    const auto unitsPerEm = static_cast<std::int64_t>(face.unitsPerEm());
    if (header.size() < 8 || unitsPerEm <= 0)
        return std::nullopt;
    const auto designed = [&](int offset) { return qFromBigEndian<qint16>(header.constData() + offset); };
    const std::int64_t ascender = designed(4), descender = designed(6);
    if (ascender == 0 && descender == 0)
        return std::nullopt; // FreeType takes the other tables then.
    const std::int64_t pixels = font.pixelSize();
    const std::int64_t scale = ((pixels << 22) + unitsPerEm / 2) / unitsPerEm; // 26.6 pixels over units, in 16.16.
    return Metrics{static_cast<double>(multiplyFixed(ascender, scale)) / 64.0,
                   static_cast<double>(-multiplyFixed(descender, scale)) / 64.0};
}

Metrics metricsOf(const NSFont& font) {
    static std::map<std::pair<int, NSFont::Weight>, Metrics> known;
    const std::pair key(static_cast<int>(std::fmin(std::fmax(font.pointSize + 0.5, 1), 1000)), font.weight);
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    // Hinting rounds both outwards, which would put the text off centre.
    const QFont drawn = toQt(font);
    if (const auto designed = designedMetrics(drawn))
        return known[key] = *designed;
    QFont unhinted = drawn;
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
