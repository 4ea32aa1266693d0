#pragma once

#include "Orvane/screens/preferences/PreferencesMenuItemView.h"
#include "Orvane/screens/preferences/SelectableWidgetProtocol.h"
#include "Orvane/screens/sidebar/LeftSidebarProtocol.h"
#include "platform/views/NSStackView.h"

namespace orvane::gallery {

/// The gallery's left sidebar: an entry for each page under the name of its area, and at the bottom the entry of the
/// preferences and a switch between icons with titles and icons alone. An entry asks for its page by route, and shows
/// itself selected while its page is the one shown.
class GallerySidebar final : public NSView, public LeftSidebarProtocol {
public:
    static constexpr CGFloat bigWidth = 220;
    static constexpr CGFloat smallWidth = 64;
    static CGFloat width(LeftSidebarLayout layout);

    /// `preferences` is the widget of the preferences' entry, which the caller keeps.
    template <class Widget>
    requires std::derived_from<Widget, NSViewController> && std::derived_from<Widget, SelectableWidgetProtocol>
    GallerySidebar(Widget& preferences, LeftSidebarLayout layout)
        : GallerySidebar(static_cast<NSViewController&>(preferences), layout) {}

    /// Runs after each change of layout, as the new width is set.
    std::function<void(LeftSidebarLayout layout)> onLayoutChange;

    LeftSidebarLayout layout() const override { return layout_; }
    void setLayout(LeftSidebarLayout layout) override;
    LeftSidebarRequestorProtocol* requestor() const override { return requestor_.get(); }
    void setRequestor(Weak<LeftSidebarRequestorProtocol> requestor) override { requestor_ = std::move(requestor); }
    void updateLayout(const LeftSidebarLayoutUpdate& update) override;
    void reloadItems() override;
    void select(const std::string& itemForRoute) override;

private:
    GallerySidebar(NSViewController& preferences, LeftSidebarLayout layout);
    SelectableWidgetProtocol* preferencesWidget() const;
    Ref<NSView> makePageList();
    Ref<NSView> makeFooter(NSView& preferences);
    void updateLayoutSwitch();

    struct Area {
        Ref<NSView> heading;
        Ref<NSView> separator;
    };

    LeftSidebarLayout layout_;
    Weak<LeftSidebarRequestorProtocol> requestor_;
    std::string route_;
    Ref<NSStackView> list_;
    Ref<NSStackView> footer_;
    std::vector<Ref<PreferencesMenuItemView>> entries_;
    std::vector<Area> areas_;
    /// Also the `SelectableWidgetProtocol` that it was given as.
    Weak<NSViewController> preferences_;
    Ref<PreferencesMenuItemView> layoutSwitch_;
    Ref<NSLayoutConstraint> width_;
};

} // namespace orvane::gallery
