#pragma once

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "host/BrenvaUIKit/settings/BRXStatefulBorder.h"

namespace orvane {

/// A disc with a plus sign in its middle, which is a capsule when the button is wider than high. The kit gives it its
/// states, clicks and action; it only draws.
///
/// Changing a setting shows at the next display of the button, which a change of state brings.
///
/// - Shows: a disc or capsule with a plus sign.
/// - States: normal, hover, pressed and disabled, each with its own colours and border.
/// - Keys: Space, and Return where the window has no default button, press it once it has an action.
/// - Accessibility: a button once it has an action; its owner gives it its name.
/// - Reports: none of its own.
/// - Owner: the view that places it, which also gives it its action.
class RoundedAddButton final : public BRXStatefulView, public CALayerDelegate {
public:
    explicit RoundedAddButton(const CGRect& frame = {});

    BRXStatefulBorder borderSettings = BRXStatefulBorder::noBorder();
    /// Of the disc.
    BRXStatefulSettings<NSColor> backgroundColorSettings = brx::accent();
    /// Only the colours count: those of the plus sign.
    BRXStatefulSettings<BRXFontSettings> fontSettings;
    /// Of the width of the plus sign's square, which is half the button.
    CGFloat symbolRatio = 0.8;
    /// The thickness of the bars, in points.
    CGFloat symbolWidth = 1.5;

    void drawLayer(CALayer& layer, CGContext& context) override;

protected:
    void layout() override;
    void updateLayer() override;

private:
    Ref<CALayer> innerLayer_ = make<CALayer>();
};

} // namespace orvane
