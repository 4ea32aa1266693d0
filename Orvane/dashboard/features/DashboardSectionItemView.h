#pragma once

#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane {

/// The entry of one product feature in the dashboard's sidebar or feature selector: an icon, its name and a badge,
/// with a selected and a normal look, shown whole or as the icon alone.
///
/// - Shows: the icon, the name and the badge, or the icon alone.
/// - States: selected or normal, besides hover, pressed and disabled; whole or folded to the icon.
/// - Keys: Space, and Return where the window has no default button, press it.
/// - Accessibility: a button named by its name; the badge that shows is its description ("Needs attention" for the
///   sidebar's dot, "Warning" for the warning mark), after any help that the host gives.
/// - Reports: none of its own; the host's controller gives it its action.
/// - Owner: its section controller, whose view it is, or the screen that places it.
class DashboardSectionItemView : public BRXStackButton {
public:
    enum class Layouts { leftSideBar, featuresSelector };
    enum class BadgeTypes { none, warning };

    /// In full mode.
    explicit DashboardSectionItemView(Layouts layout);

    std::optional<BRXVectorImage> icon() const { return iconView_->vectorImage(); }
    void setIcon(std::optional<BRXVectorImage> icon) { iconView_->setVectorImage(std::move(icon)); }

    /// The host writes the feature's name into it.
    const Ref<BRXStatefulLabel>& label() const { return label_; }
    /// In the sidebar, a red dot on the icon's top trailing corner that the host unhides when it is wanted; in the
    /// feature selector, a 16-point holder overhanging the icon's bottom trailing corner.
    const Ref<BRXFillView>& badgeView() const { return badgeView_; }

    void setSelected(bool selected) override;
    std::string accessibilityHelp() const override;

    /// Each does nothing when the item is in that mode already.
    void showFullView();
    void showIconOnly();
    /// Fills or empties the badge holder. It shows or hides nothing.
    void showBadge(BadgeTypes type);

private:
    void setup(Layouts layout, CGFloat iconWidth);
    void setupSidebarBadge();
    void showContent(const Content& content);
    void updateStyle();
    NSView& warningBadgeView();
    /// What the badge that shows tells, or nothing.
    std::string badgeMeaning() const;

    Ref<NSView> warningBadgeView_;
    Ref<BRXStatefulImageView> iconView_ = make<BRXStatefulImageView>();
    Ref<BRXStatefulLabel> label_ = make<BRXStatefulLabel>();
    Ref<BRXFillView> badgeView_ = make<BRXFillView>();
    Ref<NSView> imageWrapper_;
    const Layouts layout_;
    const BRXStatefulSettings<NSColor> normalBackground_;
    const BRXStatefulSettings<NSColor> selectedBackground_;
    const NSColor selectedTint_;
    const BRXBrandFont selectedFont_ = BRXBrandFont::h5;
    const NSColor normalTint_;
};

} // namespace orvane
