#include "platform/views/NSApplication.h"

#include "platform/core/runloop/RunLoop.h"
#include "platform/views/NSWindow.h"

#include <QApplication>
#include <QPalette>

#include <cerrno>

namespace orvane {
namespace {

void startQtIfNeeded() {
    if (QCoreApplication::instance()) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            fatalError("A host that starts Qt itself must do so with a QApplication");
        return;
    }
    if (!NSApplication::desktopHasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        NSApplication::useOffscreenDisplay();
    static int argumentCount = 1;
    static char* arguments[] = {program_invocation_name, nullptr};
    [[maybe_unused]] static auto& application = *new QApplication(argumentCount, arguments); // Lasts to the very end.
}

} // namespace

class NSApplication::DesktopWatcher final : public QObject {
public:
    DesktopWatcher() { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (target == qApp && event->type() == QEvent::ApplicationPaletteChange)
            shared().updateAppearance();
        return false;
    }
};

NSApplication& NSApplication::shared() {
    static auto& application = *new NSApplication;
    return application;
}

NSApplication::NSApplication() {
    startQtIfNeeded();
    layoutDirection_ = QApplication::isRightToLeft() ? NSUserInterfaceLayoutDirection::rightToLeft
                                                     : NSUserInterfaceLayoutDirection::leftToRight;
    updateAppearance();
    desktopWatcher_ = std::make_unique<DesktopWatcher>();
    RunLoop::main().wake();
}

NSApplication::~NSApplication() = default;

void NSApplication::useOffscreenDisplay() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

void NSApplication::useScaleFactor(CGFloat scale) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

bool NSApplication::desktopHasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int NSApplication::run() {
    return QApplication::exec();
}

void NSApplication::terminate() {
    QApplication::exit();
}

void NSApplication::processEvents() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void NSApplication::setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection direction) {
    if (std::exchange(layoutDirection_, direction) == direction)
        return;
    for (NSWindow* window : windows_)
        window->layoutDirectionDidChange();
}

void NSApplication::setAppearance(std::optional<NSAppearance> appearance) {
    chosenAppearance_ = appearance;
    updateAppearance();
}

void NSApplication::updateAppearance() {
    const QPalette desktop = QApplication::palette();
    const bool isDark = desktop.window().color().lightness() < desktop.windowText().color().lightness();
    currentAppearance::set(chosenAppearance_.value_or(isDark ? NSAppearance::dark : NSAppearance::light));
}

} // namespace orvane
