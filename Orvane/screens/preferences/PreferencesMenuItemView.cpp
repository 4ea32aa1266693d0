/*
 * Turns a panel's description into a sidebar entry and keeps its look in step with a selection
 * flag. The constructor sets the content before the styles, since styling looks up the image and
 * label that the content brought. Choosing a look picks between two sets of background, colours
 * and fonts, built on first use and then kept in the view. A new layout brings new content views,
 * so the image hugging and the selection look are applied again.
 */
#include "Orvane/screens/preferences/PreferencesMenuItemView.h"

namespace orvane {
namespace {

/// One font in the colour of each state that has one.
BRXStatefulSettings<BRXFontSettings> fontsIn(const BRXStatefulSettings<NSColor>& colors) {
    // The centred alignment doesn't reach an entry: `with` replaces it by the natural one, along
    // with the colour.
    const BRXFontSettings base(BRXBrandFont::body2, BRXThemeColorBase::background, NSTextAlignment::center,
                               BRXThemeColorOpacity::primary);
    return colors.map(
        [&](const NSColor& color) { return base.with({.color = color, .alignment = NSTextAlignment::natural}); });
}

std::vector<BRXStackContentWrapper> contentFor(LeftSidebarLayout layout, const PreferencesPanelInfo& info) {
    switch (layout) {
    case LeftSidebarLayout::none: return {};
    case LeftSidebarLayout::small: return {BRXStackContentWrapper::image(info.icon())};
    case LeftSidebarLayout::big:
        return {BRXStackContentWrapper::image(info.icon()), BRXStackContentWrapper::label(info.title())};
    }
    // Only a value outside the enumerators gets here, and it shows nothing, as `none` does.
    return {};
}

// Fills the optional on the first call and returns a reference into it, which lasts as long as the
// view because nothing resets the optional. Callers must spell out `T`, as it can't be deduced
// from a lambda.
template <class T>
const T& lazily(std::optional<T>& value, const std::function<T()>& makeValue) {
    if (!value)
        value = makeValue();
    return *value;
}

} // namespace

PreferencesMenuItemView::PreferencesMenuItemView(std::shared_ptr<const PreferencesPanelInfo> info)
    : info_(std::move(info)) {
    setAccessibilityIdentifier(info_->accessibilityId().rawValue);
    setContent(contentFor(LeftSidebarLayout::big, *info_));
    applyMenuItemBaseStyle();
    applySelectionStyle();
}

const BRXStatefulSettings<NSColor>& PreferencesMenuItemView::normalBackground() {
    return lazily<BRXStatefulSettings<NSColor>>(
        normalBackground_, [] { return BRXStatefulSettings<NSColor>(NSColor::clear(), brx::main(), brx::main()); });
}

const BRXStatefulSettings<NSColor>& PreferencesMenuItemView::normalContentColors() {
    return lazily<BRXStatefulSettings<NSColor>>(normalContentColors_, [] {
        // These pair with `normalBackground` state by state: the surface's content colour over the
        // clear fill, the main one's over the main fill. Change both together, or the text may not
        // stand out.
        return BRXStatefulSettings<NSColor>(brx::on(BRXThemeColorBase::surface), brx::on(BRXThemeColorBase::main),
                                            brx::on(BRXThemeColorBase::main));
    });
}

const BRXStatefulSettings<BRXFontSettings>& PreferencesMenuItemView::normalFont() {
    return lazily<BRXStatefulSettings<BRXFontSettings>>(normalFont_, [this] { return fontsIn(normalContentColors()); });
}

const BRXStatefulSettings<NSColor>& PreferencesMenuItemView::selectedBackground() {
    return lazily<BRXStatefulSettings<NSColor>>(selectedBackground_,
                                                [] { return BRXStatefulSettings<NSColor>(brx::main()); });
}

const BRXStatefulSettings<NSColor>& PreferencesMenuItemView::selectedContentColors() {
    return lazily<BRXStatefulSettings<NSColor>>(selectedContentColors_, [] {
        // Only the first state has a colour, so `fontsIn` makes a selected font for that state
        // alone.
        return BRXStatefulSettings<NSColor>(brx::on(BRXThemeColorBase::main), std::nullopt, std::nullopt);
    });
}

const BRXStatefulSettings<BRXFontSettings>& PreferencesMenuItemView::selectedFont() {
    return lazily<BRXStatefulSettings<BRXFontSettings>>(selectedFont_,
                                                        [this] { return fontsIn(selectedContentColors()); });
}

void PreferencesMenuItemView::applyMenuItemBaseStyle() {
    style().apply(Arrangement{
        .stackPaddings = NSEdgeInsets{4, 4, 4, 4},
        .stackHorizontalAlignment = NSLayoutAttribute::leading,
        .contentAlignment = NSLayoutAttribute::centerY,
        .huggingHorizontalPriority = NSLayoutPriority::required,
    });
    // With 4 points of padding above and below, the minimum leaves 32 - 4 - 4 = 24 points for the
    // content.
    style().apply(Dimensions{.minimumHeight = 32});
    style().apply(Look{.corner = BRXCornerSettings::radius(8)});
    // An entry under the pointer looks like the selected one, so the look of either can't mark the keyboard's focus,
    // which would seem to select a second entry: a ring does.
    setFocusRingType(NSFocusRingType::exterior);
    hugImage();
}

void PreferencesMenuItemView::hugImage() {
    // The `none` layout has no image. Elsewhere the required priority keeps the icon at its own
    // width, so spare width goes to the title.
    if (const auto image = firstImageView())
        image->setContentHuggingPriority(NSLayoutPriority::required, NSUserInterfaceLayoutOrientation::horizontal);
}

void PreferencesMenuItemView::setSelectionState(SelectionState state) {
    if (std::exchange(selectionState_, state) != state)
        postAccessibilityNotification(NSAccessibilityNotification::stateChanged);
}

void PreferencesMenuItemView::applySelectionStyle() {
    const bool isOn = selectionState_ == SelectionState::on;
    const BRXStatefulSettings<NSColor>& background = isOn ? selectedBackground() : normalBackground();
    const BRXStatefulSettings<NSColor>& content = isOn ? selectedContentColors() : normalContentColors();
    style().apply(Look{.background = BRXStatefulSettings<BRXFill>(background)});
    // Absent in the `small` and `none` layouts, where no font is built either.
    if (const auto label = firstTitleLabel())
        label->style().apply(isOn ? selectedFont() : normalFont());
    if (const auto image = firstImageView())
        image->style().apply(content);
    setNeedsDisplay();
}

void PreferencesMenuItemView::updateLayout(LeftSidebarLayout layout) {
    setContent(contentFor(layout, *info_));
    // The new image and title come without the entry's look.
    hugImage();
    applySelectionStyle();
}

std::string PreferencesMenuItemView::accessibilityTitle() const {
    const auto label = firstTitleLabel();
    return label ? label->stringValue() : std::string();
}

std::string PreferencesMenuItemView::accessibilityLabel() const {
    // A label from the base class wins. In the `small` layout an empty one gives way to the
    // panel's title; in the `big` layout it stays empty, as `accessibilityTitle` already gives the
    // name.
    std::string label = BRXStackButton::accessibilityLabel();
    // With the icon alone, the panel is still spoken by its name.
    return label.empty() && !firstTitleLabel() ? info_->title() : label;
}

} // namespace orvane
