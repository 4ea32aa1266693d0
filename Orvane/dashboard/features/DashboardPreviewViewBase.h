#pragma once

#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "platform/views/NSStackView.h"
#include "platform/views/scrolling/NSScrollView.h"

namespace orvane {

/// The scrolling preview of a feature on the dashboard: a title and subtitle, a column of the feature's content, a
/// separator, and a footer of cards over buttons. The host fills the stacks, and swaps the cards with a fade.
///
/// - Shows: the title and subtitle, the content column, the separator, and the footer of cards over buttons.
/// - States: the cards fading from one set to the next.
/// - Keys: none of its own.
/// - Accessibility: a scroll area around its content.
/// - Reports: none of its own; the host gives the buttons their actions.
/// - Owner: the feature's preview controller.
class DashboardPreviewViewBase : public NSScrollView {
public:
    explicit DashboardPreviewViewBase(const CGRect& frame = {});

    const Ref<BRXTextField>& titleField() const { return titleField_; }
    const Ref<BRXTextField>& subtileField() const { return subtileField_; }
    /// For the feature's own rows.
    const Ref<NSStackView>& featuresStack() const { return featuresStack_; }
    /// Holds the card stack over the button stack.
    const Ref<NSStackView>& footerStack() const { return footerStack_; }
    /// Side by side while they fit, else one over the other.
    const Ref<NSStackView>& buttonStack() const { return buttonStack_; }
    /// Hidden until it first has cards; 300 to 488 points wide.
    const Ref<NSStackView>& cardStack() const { return cardStack_; }

    /// Puts `cards` in place of those shown, with a fade of two halves of `duration`. New cards take their place at
    /// once and fade in; an empty list fades the old ones out and removes them halfway. Only the latest call's steps
    /// run, so cards set during an earlier fade-out stay.
    void setCards(const NSViews& cards, TimeInterval duration);

protected:
    /// Builds the layout, once, as the panel is made. A subclass that overrides it calls it first.
    virtual void setup();

    void didConstruct() override;

private:
    bool isLatest(unsigned call) const { return call == cardsCall_; }

    Ref<BRXTextField> titleField_;
    Ref<BRXTextField> subtileField_;
    Ref<NSStackView> featuresStack_;
    Ref<NSStackView> footerStack_;
    Ref<NSStackView> buttonStack_;
    Ref<NSStackView> cardStack_;
    Ref<NSStackView> titleStack_;
    /// Counts the calls of `setCards`, so that a step of an earlier one can tell it is out of date.
    unsigned cardsCall_ = 0;
};

} // namespace orvane
