#pragma once

namespace orvane {

/// Whatever a displayer keeps beside a message that it shows. The storages only hold it.
class DisplayedContext {
public:
    virtual ~DisplayedContext() = default;
};

} // namespace orvane
