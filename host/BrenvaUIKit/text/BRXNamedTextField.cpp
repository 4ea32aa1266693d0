/*
 * Stacks a name label over a framed input field. The frame's colours and border are worked out in
 * updateLayer from the enabled, editing and hover state, so a hover change just stores its flag
 * and asks for a redraw. The outer view passes text and enabled state on to the field and keeps
 * the label's visibility and colour in step.
 */
#include "host/BrenvaUIKit/text/BRXNamedTextField.h"

#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/views/NSStackView.h"

namespace orvane {
namespace {

using enum BRXThemeColorOpacity;
constexpr auto base = BRXThemeColorBase::background;

class FramedField final : public BRXTextField {
public:
    FramedField() {
        setTextInsets({0, 12, 0, 12});
        addExactConstraints(*this, std::nullopt, 40);
        addTrackingArea({});
        layer()->setCornerRadius(8);
    }

    void mouseEntered(const NSEvent&) override { setHovered(true); }
    void mouseExited(const NSEvent&) override { setHovered(false); }

private:
    void setHovered(bool hovered) {
        isHovered_ = hovered;
        setNeedsDisplay();
    }

    void updateLayer() override {
        setTextColor(brx::on(base, isEnabled() ? primary : disabled));
        layer()->setBackgroundColor(isEnabled() ? brx::surface() : brx::on(base, extraLight));
        layer()->setBorderWidth(isEditing() ? 2 : 1);
        // Editing comes first, then not enabled, then hover, so the pointer over a disabled field
        // changes nothing. The name `disabled` is an opacity here, which also serves the border of
        // an enabled field at rest.
        layer()->setBorderColor(isEditing() ? brx::accent()
                                            : brx::on(base, !isEnabled() ? light
                                                            : isHovered_ ? secondary
                                                                         : disabled));
    }

    bool isHovered_ = false;
};

} // namespace

BRXNamedTextField::BRXNamedTextField()
    : name_(BRXTextField::makeLabel({}, {BRXBrandFont::h6, base, NSTextAlignment::natural, secondary})),
      field_(make<FramedField>()) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    name_->setHidden(true);
    name_->setAccessibilityElement(false); // The field carries the name.
    // Just below the priority at which content can resize the window, so a long name is squeezed
    // instead of widening it.
    name_->setContentCompressionResistancePriority(NSLayoutPriority::windowSizeStayPut - 1,
                                                   NSUserInterfaceLayoutOrientation::horizontal);

    const auto stack = make<NSStackView>();
    stack->setOrientation(NSUserInterfaceLayoutOrientation::vertical);
    stack->setAlignment(NSLayoutAttribute::width);
    stack->setDistribution(NSStackViewDistribution::fill);
    stack->setSpacing(6);
    stack->setViews({name_, field_}, NSStackViewGravity::top);
    embedView(*this, stack);
}

void BRXNamedTextField::setName(std::string name) {
    name_->setHidden(name.empty());
    field_->setAccessibilityLabel(name);
    // Comes last because it moves `name` away, which both calls above read.
    name_->setStringValue(std::move(name));
}

void BRXNamedTextField::setEnabled(bool enabled) {
    field_->setEnabled(enabled);
    name_->setTextColor(brx::on(base, enabled ? secondary : disabled));
}

} // namespace orvane
