#include "platform/views/NSPasteboard.h"

#include "platform/graphics/private/QtConversions.h"
#include "platform/views/NSApplication.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace orvane {

NSPasteboard& NSPasteboard::general() {
    static NSPasteboard pasteboard;
    return pasteboard;
}

NSPasteboard::NSPasteboard() {
    NSApplication::shared();
}

std::optional<std::string> NSPasteboard::string() const {
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    return content && content->hasText() ? std::optional(content->text().toStdString()) : std::nullopt;
}

void NSPasteboard::setString(std::string_view text) {
    QGuiApplication::clipboard()->setText(toQt(text));
}

} // namespace orvane
