#pragma once

#include "Orvane/screens/footers/FooterAlignmentProvider.h"
#include "Orvane/screens/footers/ORVScreenFooterView.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/text/BRXInteractiveLabel.h"

namespace orvane {

/// A footer with a button and a title over a subtitle at one side, and a place for one more view at the other.
///
/// With `natural` the button comes first, 56 points from the leading edge, and the free place is at the trailing side.
/// With `invertedNatural` the titles come first and the button ends the row 40 points from the trailing edge.
///
/// - Shows: the button and the titles at one side, and the free place at the other.
/// - States: those of any footer.
/// - Keys: those of its button.
/// - Accessibility: those of its button and texts.
/// - Reports: none of its own; the screen wires the button.
/// - Owner: the screen view that shows it.
class ORVScreenFooterViewSideAligned : public ORVScreenFooterView {
public:
    explicit ORVScreenFooterViewSideAligned(HorizontalAlignment alignment);

    const Ref<BRXTextField>& title() const { return title_; }
    const Ref<BRXTextField>& subtitle() const { return subtitle_; }
    /// Made on first use, when it takes the plain subtitle's place. One that is assigned changes no place.
    const Ref<BRXInteractiveLabel>& interactiveSubtitle();
    void setInteractiveSubtitle(Ref<BRXInteractiveLabel> label) { interactiveSubtitle_ = std::move(label); }
    /// Secondary when the button comes first, primary when it ends the row.
    const Ref<BRXStackButton>& button() const { return button_; }

    const Ref<NSStackView>& buttonsView() const { return buttonStack_; }
    /// Where the button and the titles stand.
    const Ref<NSView>& primaryPlace() const;
    const Ref<NSView>& secondaryPlace() const;

    void prepend(Ref<NSView> button);
    /// The default button stays only if it is among them.
    void set(const NSViews& buttons);
    /// In place of the earlier one.
    void addSecondaryView(Ref<NSView> view);

private:
    void setupLayout();
    const Ref<NSStackView>& titlesStack();
    bool buttonsLast() const { return alignment_ == HorizontalAlignment::invertedNatural; }

    HorizontalAlignment alignment_;
    Ref<BRXTextField> title_;
    Ref<BRXTextField> subtitle_;
    Ref<BRXInteractiveLabel> interactiveSubtitle_;
    Ref<NSStackView> buttonStack_;
    Ref<BRXStackButton> button_;
    Ref<NSView> rightPlace_;
    Ref<NSView> leftPlace_;
    Ref<NSStackView> titlesStack_;
};

/// The side-aligned footer as a type that can be made without arguments, for the screen views with footers.
template <FooterAlignmentProvider P>
///
/// - Shows: as the side-aligned footer.
/// - States: those of any footer.
/// - Keys: those of its button.
/// - Accessibility: those of its button and texts.
/// - Reports: none of its own; the screen wires the button.
/// - Owner: the screen view with a footer that makes it.
class ORVScreenFooterViewLeftOrRightAligned : public ORVScreenFooterViewSideAligned {
public:
    /// The frame is not used: the footer takes its height from its constraints.
    explicit ORVScreenFooterViewLeftOrRightAligned(const CGRect& = {}) : ORVScreenFooterViewSideAligned(P::alignment) {}
};

} // namespace orvane
