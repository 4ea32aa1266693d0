#pragma once

#include "Orvane/screens/preferences/PreferencesPanelInfo.h"
#include "Orvane/screens/sidebar/LeftSidebarLayout.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"

#include <memory>

namespace orvane {

/// The sidebar entry of a preferences panel: its icon and title, filled while the panel is the current one.
///
/// - Shows: the icon and the title, filled while its panel is current.
/// - States: current or not, besides hover and pressed.
/// - Keys: Space, and Return where the window has no default button, press it.
/// - Accessibility: a button named by its title, or by the panel's name when it shows the icon alone; it carries the
///   panel's identifier.
/// - Reports: none of its own; its widget reports the click.
/// - Owner: its preferences widget.
class PreferencesMenuItemView final : public BRXStackButton {
public:
    enum class SelectionState { off, on };

    /// Starts unselected, in the big layout.
    explicit PreferencesMenuItemView(std::shared_ptr<const PreferencesPanelInfo> info);

    const PreferencesPanelInfo& info() const { return *info_; }

    SelectionState selectionState() const { return selectionState_; }
    /// Shows once `applySelectionStyle` runs.
    void setSelectionState(SelectionState state) { selectionState_ = state; }
    void applySelectionStyle();

    /// Replaces the content: nothing, the icon, or the icon and the title, in the entry's look.
    void updateLayout(LeftSidebarLayout layout);

    /// Only while a title shows.
    std::string accessibilityTitle() const override;
    /// The panel's title while none shows, unless a label was set.
    std::string accessibilityLabel() const override;
    NSAccessibilityRole accessibilityRole() const override { return NSAccessibilityRole::button; }

private:
    void applyMenuItemBaseStyle();
    void hugImage();

    const BRXStatefulSettings<NSColor>& normalBackground();
    const BRXStatefulSettings<NSColor>& normalContentColors();
    const BRXStatefulSettings<BRXFontSettings>& normalFont();
    const BRXStatefulSettings<NSColor>& selectedBackground();
    const BRXStatefulSettings<NSColor>& selectedContentColors();
    const BRXStatefulSettings<BRXFontSettings>& selectedFont();

    SelectionState selectionState_ = SelectionState::off;
    std::optional<BRXStatefulSettings<NSColor>> normalBackground_;
    std::optional<BRXStatefulSettings<NSColor>> normalContentColors_;
    std::optional<BRXStatefulSettings<BRXFontSettings>> normalFont_;
    std::optional<BRXStatefulSettings<NSColor>> selectedBackground_;
    std::optional<BRXStatefulSettings<NSColor>> selectedContentColors_;
    std::optional<BRXStatefulSettings<BRXFontSettings>> selectedFont_;
    std::shared_ptr<const PreferencesPanelInfo> info_;
};

} // namespace orvane
