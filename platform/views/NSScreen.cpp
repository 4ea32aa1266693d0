#include "platform/views/NSScreen.h"

#include "platform/graphics/private/QtConversions.h"
#include "platform/views/NSApplication.h"
#include "platform/views/private/ScreenOfQt.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace orvane {

NSScreen screenOfQt(const QScreen& screen) {
    // Qt counts down from the top left corner of the desktop, on which the primary screen may stand anywhere.
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    const auto flipped = [&](const QRect& rect) {
        return CGRect{
            {1.0 * (rect.x() - primary.x()), 1.0 * (primary.y() + primary.height() - rect.y() - rect.height())},
            {1.0 * rect.width(), 1.0 * rect.height()}};
    };
    return {.frame = flipped(screen.geometry()),
            .visibleFrame = flipped(screen.availableGeometry()),
            .backingScaleFactor = screen.devicePixelRatio(),
            .localizedName = screen.name().toStdString()};
}

std::vector<NSScreen> NSScreen::screens() {
    NSApplication::shared();
    // Qt's list needn't begin with the primary screen.
    const QScreen* primary = QGuiApplication::primaryScreen();
    std::vector<NSScreen> screens;
    if (primary)
        screens.push_back(screenOfQt(*primary));
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            screens.push_back(screenOfQt(*screen));
    }
    return screens;
}

std::optional<NSScreen> NSScreen::main() {
    NSApplication::shared();
    const QWidget* keyWindow = QApplication::activeWindow();
    const QScreen* screen = keyWindow ? keyWindow->screen() : QGuiApplication::primaryScreen();
    return screen ? std::optional(screenOfQt(*screen)) : std::nullopt;
}

} // namespace orvane
