#pragma once

#include "host/BrenvaUIKit/text/BRXTextField.h"

namespace orvane {

/// A count on a pill, or a view in its place. With neither it shows nothing.
class BRXBadge : public NSView {
public:
    /// What is absent stays as it is.
    struct Settings {
        std::optional<BRXFontSettings> fontSettings;
        std::optional<BRXStatefulSettings<NSColor>> backgroundSettings;
    };

    struct Style {
        void apply(const Settings& settings) const;

        BRXBadge& badge;
    };

    BRXBadge();

    Style style() { return {*this}; }

    unsigned badgeCount() const { return count_; }
    /// More than 99 shows as "99+".
    void setBadgeCount(unsigned count);

    const Ref<NSView>& customView() const { return customView_; }
    void setCustomView(Ref<NSView> view);

    CGSize intrinsicContentSize() const override;

protected:
    void draw(CGContext& context) override;

private:
    void update();

    Ref<BRXTextField> label_;
    Ref<NSView> customView_;
    NSColor background_ = brx::critical();
    unsigned count_ = 0;
};

} // namespace orvane
