#pragma once

#include "platform/graphics/NSAppearance.h"

#include <QTimer>

#include <optional>

class QDBusMessage;

namespace orvane {

/// Follows what the person has chosen for the whole desktop. Qt 6.4 tells of little of that, so it asks the session
/// bus.
class DesktopSettings final : public QObject {
public:
    explicit DesktopSettings(std::function<void()> onAppearanceChange);

    /// The desktop's preference, or else what Qt's palette suggests.
    NSAppearance appearance() const;
    bool isScreenReaderRunning() const { return isScreenReaderRunning_; }

private:
    bool eventFilter(QObject* target, QEvent* event) override;
    void read();
    /// `answer` runs later, and not at all where the desktop has no such service.
    void ask(const QDBusMessage& question, std::function<void(const QVariant&)> answer);

    std::function<void()> onAppearanceChange_;
    QTimer rereading_;
    std::optional<NSAppearance> preferredAppearance_;
    bool isScreenReaderRunning_ = false;
};

} // namespace orvane
