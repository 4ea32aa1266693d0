#include "platform/core/files/NSWorkspace.h"

#include "platform/core/private/Replaceable.h"

#include <QProcess>

namespace orvane {
namespace {

Replaceable<NSWorkspace::Opener> openers;

/// The URL is a single argument, and as it starts with its scheme it can't be taken for an option.
bool openOnDesktop(const URL& url) {
    return QProcess::startDetached("xdg-open", {QString::fromStdString(url.absoluteString())});
}

} // namespace

bool NSWorkspace::open(const URL& url) {
    return !url.scheme().empty() && openers.replacement().value_or(openOnDesktop)(url);
}

Subscription NSWorkspace::replaceOpener(Opener opener) {
    return openers.replace(std::move(opener));
}

} // namespace orvane
