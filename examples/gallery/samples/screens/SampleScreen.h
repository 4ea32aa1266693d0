#pragma once

#include "host/Halvex/navigation/ViewControllerBase.h"

namespace orvane::gallery {

/// What a sample screen shows: a heading and an explanation over a few rows, in a colour of its own.
struct SampleScreenContent {
    std::string title;
    std::string detail;
    std::vector<std::string> rows;
    NSColor accent;
};

/// A whole screen of a host, for pages that swap, lock or cover screens.
class SampleScreen : public ViewControllerBase {
public:
    SampleScreen(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                 ViewControllerSetupContext context, SampleScreenContent content);

    static SampleScreenContent protection();
    static SampleScreenContent history();

protected:
    void loadView() override;

private:
    SampleScreenContent content_;
};

} // namespace orvane::gallery
