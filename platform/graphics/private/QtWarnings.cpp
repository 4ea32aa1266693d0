/*
 * Sends Qt's messages to the log or onward through one handler for the whole process, steered by a
 * count of live objects on each thread.
 */
#include "platform/graphics/private/QtWarnings.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/text/Strings.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <mutex>

namespace orvane {
namespace {

// A count and not a flag, so that an outer object still redirects after an inner one ends.
thread_local int depth = 0;
QtMessageHandler formerHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (depth > 0 && (type == QtWarningMsg || type == QtCriticalMsg)) {
        logWarning("Qt: " + quotedLiteral(message.toStdString()));
    } else if (formerHandler) {
        formerHandler(type, context, message);
    } else {
        const std::string line = qFormatLogMessage(type, context, message).toStdString() + '\n';
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
    }
}

} // namespace

QtWarningsAsOurs::QtWarningsAsOurs() {
    static std::once_flag installed;
    // A second installation would hand back `handleMessage` itself as the former handler, which
    // would then call itself without end.
    std::call_once(installed, [] { formerHandler = qInstallMessageHandler(handleMessage); });
    ++depth;
}

QtWarningsAsOurs::~QtWarningsAsOurs() {
    --depth;
}

} // namespace orvane
