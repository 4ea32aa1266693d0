#pragma once

#include "host/Halvex/navigation/ViewControllerBase.h"

namespace orvane::gallery {

/// The panel of the gallery's preferences: the brand, the appearance and the direction of every page. A choice takes
/// effect at once and is published through the `GalleryHost`'s `lookDidChange`.
class LookPanel final : public ViewControllerBase {
public:
    using ViewControllerBase::ViewControllerBase;

protected:
    void loadView() override;

private:
    Ref<NSView> makeChoice(const std::string& name, const std::string& first, const std::string& second, bool isSecond,
                           std::function<void(bool isSecond)> change);
};

} // namespace orvane::gallery
