#include "host/Halvex/utilities/URLs.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/files/NSWorkspace.h"
#include "platform/core/text/Strings.h"

namespace orvane {

void openInWorkspace(const URL& url) {
    // The rest of the address stays out of the log: a sign-in address carries secrets.
    if (!NSWorkspace::open(url))
        logWarning("The desktop can't open a URL with the scheme " + quotedLiteral(url.scheme()));
}

} // namespace orvane
