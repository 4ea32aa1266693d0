#pragma once

#include "examples/gallery/samples/host/SampleHost.h"
#include "host/Halvex/reactive/Observable.h"

namespace orvane::gallery {

/// The services of the gallery's own window: the sample host under the gallery's name, which also says when the look
/// has changed.
class GalleryHost final : public SampleHost {
public:
    GalleryHost();

    /// Published after the brand, the appearance or the direction has changed, on the main thread.
    const Ref<Observable<>>& lookDidChange() const { return lookDidChange_; }

private:
    Ref<Observable<>> lookDidChange_ = make<Observable<>>();
};

} // namespace orvane::gallery
