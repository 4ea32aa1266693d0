/*
 * Keeps two desktop settings up to date, the colour scheme and whether a screen reader runs.
 * Signals on the session bus start a timer, the timer calls `read`, and `read` asks for both
 * values without waiting. Until an answer arrives the defaults stand, and `appearance` goes by
 * Qt's palette. The owner's callback runs after each answer about the colour scheme, changed or
 * not, and when the application's palette changes.
 */
#include "platform/views/private/DesktopSettings.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QPalette>

namespace orvane {
namespace {

/// A setting on the session bus: where it is, how to read it and which signal tells of a change.
struct Setting {
    // `group` and `key` are the two arguments that the getter is called with.
    const char *service, *path, *interface, *getter, *signal, *group, *key;

    QDBusMessage question() const {
        return QDBusMessage::createMethodCall(service, path, interface, getter) << group << key;
    }
};

constexpr Setting colorScheme{.service = "org.freedesktop.portal.Desktop",
                              .path = "/org/freedesktop/portal/desktop",
                              .interface = "org.freedesktop.portal.Settings",
                              .getter = "Read",
                              .signal = "SettingChanged",
                              .group = "org.freedesktop.appearance",
                              .key = "color-scheme"};
constexpr Setting screenReader{.service = "org.a11y.Bus",
                               .path = "/org/a11y/bus",
                               .interface = "org.freedesktop.DBus.Properties",
                               .getter = "Get",
                               .signal = "PropertiesChanged",
                               .group = "org.a11y.Status",
                               .key = "ScreenReaderEnabled"};

// Values other than 1 and 2 express no preference, which leaves the choice to the palette.
std::optional<NSAppearance> appearanceOfColorScheme(unsigned scheme) {
    switch (scheme) {
    case 1: return NSAppearance::dark;
    case 2: return NSAppearance::light;
    default: return std::nullopt;
    }
}

} // namespace

DesktopSettings::DesktopSettings(std::function<void()> onAppearanceChange)
    : onAppearanceChange_(std::move(onAppearanceChange)) {
    // Installed before the early return, so palette changes are followed on the offscreen platform
    // too, where the bus is not asked.
    qApp->installEventFilter(this);
    if (QApplication::platformName() == "offscreen")
        return;

    // The bus delivers its signals only to declared slots. A timer has one, and merges a burst of changes besides.
    rereading_.setSingleShot(true);
    // The timer has no interval set, so it fires once control is back in the event loop. Signals
    // that arrive before then only restart it and lead to a single `read`.
    rereading_.callOnTimeout([this] { read(); });
    for (const Setting& setting : {colorScheme, screenReader})
        QDBusConnection::sessionBus().connect(setting.service, setting.path, setting.interface, setting.signal,
                                              &rereading_, SLOT(start()));
    read();
}

NSAppearance DesktopSettings::appearance() const {
    const QPalette palette = QApplication::palette();
    // A background darker than its text means a dark palette: lightness 40 under text of 230 is
    // dark.
    const bool isDark = palette.window().color().lightness() < palette.windowText().color().lightness();
    return preferredAppearance_.value_or(isDark ? NSAppearance::dark : NSAppearance::light);
}

bool DesktopSettings::eventFilter(QObject* target, QEvent* event) {
    // A filter on the application object sees the events of other objects as well, hence the check
    // of the target.
    if (target == qApp && event->type() == QEvent::ApplicationPaletteChange)
        onAppearanceChange_();
    return false;
}

void DesktopSettings::read() {
    ask(colorScheme.question(), [this](const QVariant& scheme) {
        preferredAppearance_ = appearanceOfColorScheme(scheme.toUInt());
        onAppearanceChange_();
    });
    ask(screenReader.question(), [this](const QVariant& isOn) { isScreenReaderRunning_ = isOn.toBool(); });
}

void DesktopSettings::ask(const QDBusMessage& question, std::function<void(const QVariant&)> answer) {
    // The watcher's parent owns it from here on. It deletes itself after the answer, or goes with
    // this object if none has come.
    auto* call =
        std::make_unique<QDBusPendingCallWatcher>(QDBusConnection::sessionBus().asyncCall(question), this).release();
    connect(call, &QDBusPendingCallWatcher::finished, this, [call, answer = std::move(answer)] {
        call->deleteLater();
        // On an error the previous value stays in force.
        if (call->isError())
            return;
        QVariant value = call->reply().arguments().value(0);
        // A value can come wrapped in more than one variant, and `toUInt` or `toBool` would not
        // see through the wrapping. An empty reply gives an invalid value, which reads as 0 or
        // false.
        while (value.metaType() == QMetaType::fromType<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        answer(value);
    });
}

} // namespace orvane
