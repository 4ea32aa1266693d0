#include "platform/core/files/NSWorkspace.h"

#include "platform/core/private/Replaceable.h"

#include <QProcess>

#include <memory>

namespace orvane {
namespace {

Replaceable<NSWorkspace::Opener> openers;

/// The URL is a single argument, and as it starts with its scheme it can't be taken for an option. The opener is
/// watched until it ends, however long the application that it starts keeps it running, and is never stopped.
bool openOnDesktop(const URL& url, NSWorkspace::LateFailure onLateFailure) {
    auto opener = std::make_unique<QProcess>();
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({QString::fromStdString(url.absoluteString())});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setInputChannelMode(QProcess::ForwardedInputChannel);
    QObject::connect(
        opener.get(), &QProcess::finished, opener.get(),
        [process = opener.get(), onLateFailure = std::move(onLateFailure)](int exitCode, QProcess::ExitStatus status) {
            process->deleteLater();
            if ((status != QProcess::NormalExit || exitCode != 0) && onLateFailure)
                onLateFailure();
        });
    opener->start();
    if (!opener->waitForStarted())
        return false;
    static_cast<void>(opener.release()); // It goes once it has ended.
    return true;
}

} // namespace

bool NSWorkspace::open(const URL& url, LateFailure onLateFailure) {
    return !url.scheme().empty() && openers.replacement().value_or(openOnDesktop)(url, std::move(onLateFailure));
}

Subscription NSWorkspace::replaceOpener(Opener opener) {
    return openers.replace(std::move(opener));
}

} // namespace orvane
