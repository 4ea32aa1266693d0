#pragma once

#include "host/BrenvaUIKit/controls/BRXStateFollower.h"
#include "host/BrenvaUIKit/images/BRXVectorImage.h"
#include "host/BrenvaUIKit/settings/BRXAssetSettings.h"
#include "platform/views/NSImageView.h"

namespace orvane {

/// Shows a vector image in a tint for each state, or else a picture for each state.
class BRXStatefulImageView : public NSImageView, public BRXStateFollower {
public:
    struct ImageStyle {
        /// Without a tint, the vector image has its own colours.
        void apply(const BRXStatefulSettings<NSColor>& vectorTint) const;
        const std::optional<BRXStatefulSettings<NSColor>>& vectorTint() const { return view.tint_; }

        BRXStatefulImageView& view;
    };

    explicit BRXStatefulImageView(std::optional<BRXVectorImage> vector = std::nullopt);

    ImageStyle style() { return {*this}; }

    // Setting either of these drops the other.
    const std::optional<BRXVectorImage>& vectorImage() const { return vectorImage_; }
    void setVectorImage(std::optional<BRXVectorImage> vector);
    const std::optional<BRXAssetSettings>& assets() const { return assets_; }
    void setAssets(std::optional<BRXAssetSettings> assets);

    BRXControlState state() const { return state_; }
    void stateChanged(BRXControlState state) override;

protected:
    void draw(CGContext& context) override;

private:
    void updateImage();

    std::optional<BRXVectorImage> vectorImage_;
    std::optional<BRXStatefulSettings<NSColor>> tint_;
    std::optional<BRXAssetSettings> assets_;
    BRXControlState state_ = BRXControlState::normal;
};

} // namespace orvane
