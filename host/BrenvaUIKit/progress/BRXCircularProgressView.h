#pragma once

#include "host/BrenvaUIKit/animation/BRXEndlessAnimation.h"
#include "host/BrenvaUIKit/progress/BRXProgressView.h"

namespace orvane {

enum class ConstraintDimension { width = 1, height = 2 };

namespace constraintDimensions {
inline constexpr OptionSet<ConstraintDimension> allCases{ConstraintDimension::width, ConstraintDimension::height};
}

namespace BRXComponentType {
/// Small is a spinner of 16 points, to stand beside a line of text.
enum class BRXCircularProgressView { small };
} // namespace BRXComponentType

/// A ring inside the bounds that fills clockwise from the top. While it animates the arc goes round.
class BRXCircularProgressView : public BRXProgressView, public BRXEndlessAnimation {
public:
    /// Sets the lines and the length of the arc, and fixes the size in the given dimensions.
    void apply(BRXComponentType::BRXCircularProgressView style, OptionSet<ConstraintDimension> withConstraints);

    /// The track, by the name it has in a spinner.
    const BRXLineStyle& backgroundBorder() const { return backgroundLine(); }
    void setBackgroundBorder(BRXLineStyle line) { setBackgroundLine(std::move(line)); }

    /// None while it spins, as the arc then measures nothing: it is then a busy indicator.
    NSAccessibilityValue accessibilityValue() const override;
    NSAccessibilityRole accessibilityRole() const override;

protected:
    Track track() const override;
    void updateAnimations() override;

private:
    NSLayoutConstraints sizeConstraints_;
};

} // namespace orvane
