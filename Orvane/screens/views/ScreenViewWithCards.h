#pragma once

#include "Orvane/screens/header/RVOScreenHeaderView.h"

namespace orvane {

/// A screen with warning cards under the header. The cards stay hidden until the screen fills and shows them, and
/// then push the content down by their height and 24 points.
///
/// - Shows: the header, the warning cards and the content.
/// - States: the cards hidden or shown.
/// - Keys: none of its own.
/// - Accessibility: those of its parts.
/// - Reports: none of its own.
/// - Owner: the screen controller whose view it is.
class ScreenViewWithCards : public NSView {
public:
    ScreenViewWithCards();

    /// Centred cards, or else cards 56 points from the leading edge.
    template <std::derived_from<ScreenViewWithCards> Self = ScreenViewWithCards>
    static Ref<Self> create(bool centered) {
        auto view = make<Self>();
        static_cast<ScreenViewWithCards&>(*view).setupLayout(centered);
        return view;
    }

    const Ref<RVOScreenHeaderView>& screenHeaderView() const { return screenHeaderView_; }
    const Ref<NSStackView>& cardStack() const { return cardStack_; }
    const Ref<NSView>& contentView() const { return contentView_; }

private:
    void setupLayout(bool centered);

    Ref<RVOScreenHeaderView> screenHeaderView_ = make<RVOScreenHeaderView>();
    Ref<NSStackView> cardStack_;
    Ref<NSView> contentView_;
};

} // namespace orvane
