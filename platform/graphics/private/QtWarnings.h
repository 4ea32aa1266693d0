#pragma once

namespace orvane {

/// While one lives on a thread, what Qt warns of on that thread goes to `logWarning`, quoted, as the library's own
/// warnings do: a picture from outside can make the decoders say anything. Other messages, and those of other threads,
/// go where they went before.
class QtWarningsAsOurs {
public:
    QtWarningsAsOurs();
    ~QtWarningsAsOurs();
    QtWarningsAsOurs(const QtWarningsAsOurs&) = delete;
    QtWarningsAsOurs& operator=(const QtWarningsAsOurs&) = delete;
};

} // namespace orvane
