/*
 * Starts Qt on the first call of shared, unless the host has done so, and ties the windows to the
 * desktop's settings. Construction runs in a fixed order: Qt, the layout direction asked from it,
 * the desktop settings, the appearance and the accessibility bridge. For appearance and screen
 * reader a value set by the program wins over the desktop's.
 */
#include "platform/views/NSApplication.h"

#include "platform/core/runloop/RunLoop.h"
#include "platform/views/NSWindow.h"
#include "platform/views/accessibility/private/AccessibilityBridge.h"
#include "platform/views/private/DesktopSettings.h"

#include <QApplication>

#include <cerrno>

namespace orvane {
namespace {

QtMessageHandler formerMessageHandler;

/// As it starts, Qt looks for a Wayland socket whatever the platform, and complains if there is nowhere to look.
void dropRuntimeDirectoryWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains("XDG_RUNTIME_DIR"))
        formerMessageHandler(type, context, message);
}

void startQtIfNeeded() {
    if (QCoreApplication::instance()) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            fatalError("A host that starts Qt itself must do so with a QApplication");
        return;
    }
    // A platform named in the environment is respected, even without a display.
    if (!NSApplication::desktopHasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        NSApplication::useOffscreenDisplay();
    // QApplication keeps references to these for its whole life, so they must be static.
    static int argumentCount = 1;
    static char* arguments[] = {program_invocation_name, nullptr};
    formerMessageHandler = qInstallMessageHandler(dropRuntimeDirectoryWarning);
    [[maybe_unused]] static auto& application = *new QApplication(argumentCount, arguments); // Lasts to the very end.
    qInstallMessageHandler(formerMessageHandler);
}

} // namespace

NSApplication& NSApplication::shared() {
    // Never deleted, so its destructor does not run as the program exits.
    static auto& application = *new NSApplication;
    return application;
}

NSApplication::NSApplication() {
    startQtIfNeeded();
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): Qt must have started before it is asked
    layoutDirection_ = QApplication::isRightToLeft() ? NSUserInterfaceLayoutDirection::rightToLeft
                                                     : NSUserInterfaceLayoutDirection::leftToRight;
    desktop_ = std::make_unique<DesktopSettings>([this] { updateAppearance(); });
    updateAppearance();
    AccessibilityBridge::shared();
    RunLoop::main().wake();
}

// Defined here because the header only declares DesktopSettings, and unique_ptr needs the whole
// type to delete it.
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
    // Qt's processEvents leaves deferred deletions waiting, so objects given to deleteLater are
    // freed by this second call.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void NSApplication::setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection direction) {
    // The new direction is stored before the windows hear of it; setting the same one again tells
    // them nothing.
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
    // The argument of value_or is worked out even when a choice is set, so desktop_ must exist
    // before the first call.
    currentAppearance::set(chosenAppearance_.value_or(desktop_->appearance()));
}

bool NSApplication::isScreenReaderRunning() const {
    return assumesScreenReader_.value_or(desktop_->isScreenReaderRunning());
}

} // namespace orvane
