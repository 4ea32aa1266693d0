/*
 * Puts one interface over two different widgets, a check box and an animated switch. The public
 * class picks an implementation once, in its constructor, and forwards its calls to it; the base
 * class supplies defaults for what only the switch does. Each implementation keeps its widget for
 * its whole life and builds a wrapper view around it on request, with texts and identifiers from a
 * descriptor. Clicks travel the other way, from the widget's action block to the control's own.
 */
#include "Orvane/controls/selection/ORVSelectionControl.h"

#include "Orvane/foundation/views/ControlStates.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/EdgeInsets.h"
#include "UIToolKit/Images.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/BrenvaUIKit/controls/BRXAnimatedToggleButton.h"
#include "host/BrenvaUIKit/controls/BRXCheckBox.h"
#include "host/BrenvaUIKit/popups/BRXTextTooltipCreator.h"
#include "host/BrenvaUIKit/theme/BRXStyleGuide.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"

#include <algorithm>

namespace orvane {

/// What the two kinds of control do in their own ways.
class SelectionControlImpl {
public:
    virtual ~SelectionControlImpl() = default;

    virtual BRXStatefulView& control() const = 0;
    virtual NSView* textAlignView() const = 0;
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool selected) = 0;
    virtual bool useBusyStates() const = 0;
    virtual void setUseBusyStates(bool use) = 0;
    // These two go straight to the widget; the switch overrides the setter to restyle its labels
    // as well.
    virtual bool isEnabled() const { return control().isEnabled(); }
    virtual void setEnabled(bool enabled) { control().setEnabled(enabled); }
    virtual Ref<BRXStackButton> tooltipButton() const { return nullptr; }
    virtual Ref<NSView> makeWrapperView(const SelectionControlDescriptor& with,
                                        std::optional<LayoutPriority> huggingPriority) = 0;
    virtual void finishBusy(bool, bool) {}
    virtual void select(bool by, bool animated) = 0;
    virtual void apply(const ComponentStates&) {}
};

namespace {

constexpr auto base = BRXThemeColorBase::background;

BRXFontSettings naturallyAligned(const BRXFontSettings& style) {
    return style.with({.alignment = NSTextAlignment::natural});
}

class SelectionControlCheckbox final : public SelectionControlImpl {
public:
    BRXStatefulView& control() const override { return *checkbox_; }
    NSView* textAlignView() const override { return checkbox_->textView().get(); }
    bool isSelected() const override { return checkbox_->selectionState() == NSControlStateValue::on; }
    // Qualified, because the member named select would hide the free function of that name.
    void setSelected(bool selected) override { orvane::select(*checkbox_, selected); }
    // Stored inverted in the widget: busy states on means changeStateOnClick off, and the setter
    // below mirrors this.
    bool useBusyStates() const override { return !checkbox_->changeStateOnClick; }
    void setUseBusyStates(bool use) override { checkbox_->changeStateOnClick = !use; }
    void select(bool by, bool) override { setSelected(by); }

    Ref<NSView> makeWrapperView(const SelectionControlDescriptor& with, std::optional<LayoutPriority>) override {
        // A style from the descriptor replaces this default whole and keeps its own alignment,
        // whereas the switch row makes its label styles natural.
        const BRXFontSettings titleStyle =
            with.titleStyle.value_or(BRXFontSettings(BRXBrandFont::body1, base, NSTextAlignment::natural));
        checkbox_->style().apply(
            {.titleFontSettings = BRXStatefulSettings<BRXFontSettings>(titleStyle, std::nullopt, std::nullopt)});
        checkbox_->addTitle(with.title);
        checkbox_->setAccessibilityHelp(with.subtitle.value_or(""));
        checkbox_->setAccessibilityIdentifier(with.accessibilityId.rawValue);

        auto container = views::make();
        addAutolayoutSubviews(*container, {checkbox_});
        NSLayoutConstraints constraints{
            checkbox_->topAnchor() == container->topAnchor(),
            checkbox_->trailingAnchor() == container->trailingAnchor(),
        };
        // Levels below 1, negative ones included, put the box flush with the container's leading
        // edge.
        if (with.indentation < 1) {
            constraints.push_back(checkbox_->leadingAnchor() == container->leadingAnchor());
        } else {
            // An empty view takes up the indentation: 28 points for level 1, 52 for level 2.
            const auto spacer = views::make();
            addAutolayoutSubviews(*container, {spacer});
            addExactConstraints(*spacer, 24.0 * with.indentation + 4, 0);
            constraints.push_back(spacer->leadingAnchor() == container->leadingAnchor());
            constraints.push_back(checkbox_->leadingAnchor() == spacer->trailingAnchor());
        }
        if (with.subtitle && !with.subtitle->empty()) {
            const auto description = ORVViewFactory::CreateLabel(
                *with.subtitle,
                with.subtitleStyle.value_or(BRXFontSettings(BRXBrandFont::caption, base, NSTextAlignment::natural,
                                                            BRXThemeColorOpacity::secondary)),
                NSLineBreakMode::byWordWrapping);
            // 490 lies below the priority of 500 at which a window keeps its size, so a long
            // description wraps instead of widening the window.
            description->setContentCompressionResistancePriority(490, NSUserInterfaceLayoutOrientation::horizontal);
            addAutolayoutSubviews(*container, {description});
            constraints.push_back(description->topAnchor() == checkbox_->bottomAnchor() + 4);
            // Aligned with the box's text, not the box, so the description starts under the title.
            constraints.push_back(description->leadingAnchor() == checkbox_->textView()->leadingAnchor());
            constraints.push_back(description->trailingAnchor() == checkbox_->trailingAnchor());
            constraints.push_back(description->bottomAnchor() == container->bottomAnchor());
        } else {
            constraints.push_back(checkbox_->bottomAnchor() == container->bottomAnchor());
        }
        // Activated only here, when all the views are in the container: a constraint between views
        // without a common ancestor raises an exception.
        NSLayoutConstraint::activate(constraints);
        return container;
    }

private:
    // Made once and kept, so the selection survives when makeWrapperView builds another view
    // around it.
    Ref<BRXCheckBox> checkbox_ = make<BRXCheckBox>();
};

class SelectionControlToggleButton final : public SelectionControlImpl {
public:
    BRXStatefulView& control() const override { return *toggleButton_; }
    // Null until makeWrapperView has created the label.
    NSView* textAlignView() const override { return titleField_.get(); }
    bool isSelected() const override { return toggleButton_->isSelected(); }
    void setSelected(bool selected) override { toggleButton_->setSelected(selected); }
    bool useBusyStates() const override { return toggleButton_->useBusyStates; }
    void setUseBusyStates(bool use) override { toggleButton_->useBusyStates = use; }
    Ref<BRXStackButton> tooltipButton() const override { return tooltipButton_; }
    void finishBusy(bool success, bool animated) override { toggleButton_->finishBusy(success, animated); }
    void select(bool by, bool animated) override { toggleButton_->setSelected(by, animated); }
    void apply(const ComponentStates& componentState) override { orvane::apply(*toggleButton_, componentState); }

    // The labels are separate views, so their fonts are applied again with another opacity. Before
    // makeWrapperView has run there are no labels, and restyle skips them.
    void setEnabled(bool enabled) override {
        toggleButton_->setEnabled(enabled);
        restyle(titleField_, titleStyle_, enabled ? BRXThemeColorOpacity::primary : BRXThemeColorOpacity::disabled);
        restyle(subtitleField_, subtitleStyle_,
                enabled ? BRXThemeColorOpacity::secondary : BRXThemeColorOpacity::disabled);
    }

    Ref<NSView> makeWrapperView(const SelectionControlDescriptor& with,
                                std::optional<LayoutPriority> huggingPriority) override {
        const bool hasSubtitle = with.subtitle && !with.subtitle->empty();
        // The tip serves as help only when the descriptor has no subtitle at all.
        brx_accessibilitySet(
            *toggleButton_,
            {.label = with.title, .help = with.subtitle ? with.subtitle : with.tooltip, .title = with.title});
        toggleButton_->setAccessibilityIdentifier(with.accessibilityId.rawValue);
        addExactConstraints(*toggleButton_, 44, 24);
        // Collects the elements that stay accessible when the row is closed off below; the tooltip
        // button joins them if there is one.
        NSAccessibility::Elements children{toggleButton_};

        // Kept in a member, since setEnabled needs the same brand font later to restyle the label;
        // it must be set before the next line dereferences it.
        titleStyle_ = with.asHeader ? BRXBrandFont::h4 : BRXBrandFont::body2;
        titleField_ = makeLabel(with.title, with.titleStyle, *titleStyle_, BRXThemeColorOpacity::primary);
        const auto textColumn =
            VStack({.spacing = 4, .alignment = HorizontalAlignment::natural, .views = {titleField_}});
        // Keeps the column no wider than its text, so that the tooltip button follows the title
        // directly.
        textColumn->setHuggingPriority(NSLayoutPriority::required, NSUserInterfaceLayoutOrientation::horizontal);

        // The switch is centred on the title rather than on the row, so a long description below
        // doesn't pull it down. The two share no ancestor until the switch joins the outer stack,
        // so this list can be activated only after that.
        NSLayoutConstraints constraints{toggleButton_->centerYAnchor() == titleField_->centerYAnchor()};
        NSViews rowViews{textColumn};
        if (with.icon) {
            const auto icon = makeImageView(with.icon);
            rowViews.insert(rowViews.begin(), icon);
            constraints.push_back(icon->centerYAnchor() == titleField_->centerYAnchor());
        }
        const auto inner = HStack({.spacing = 8,
                                   .alignment = NSLayoutAttribute::top,
                                   .views = rowViews,
                                   .gravity = NSStackViewGravity::leading});
        inner->setHuggingPriority(NSLayoutPriority::required, NSUserInterfaceLayoutOrientation::horizontal);

        if (with.tooltip) {
            tooltipButton_ = ORVViewFactory::CreateToolTipButton(
                accessibilityIdentifiers::action(with.accessibilityId.rawValue,
                                                 accessibilityIdentifiers::Role::tooltip),
                with.tooltipIconSize);
            tooltipButton_->setToolTipCreationContext(
                make<BRXTextTooltipCreator>(*with.tooltip, BRXTextTooltipCreator::TooltipWidth::limit(200, 300),
                                            naturallyAligned(BRXStyleGuide::BRXTextTooltipCreator::font())));
            inner->addView(tooltipButton_, NSStackViewGravity::leading);
            // Replaces the row's spacing of 8 after the text column only; the gap between an icon
            // and the text stays 8.
            inner->setCustomSpacing(6, *textColumn);
            constraints.push_back(tooltipButton_->centerYAnchor() == titleField_->centerYAnchor());
            children.emplace_back(tooltipButton_);
        }
        if (hasSubtitle) {
            subtitleStyle_ = with.asHeader ? BRXBrandFont::body2 : BRXBrandFont::caption;
            subtitleField_ =
                makeLabel(*with.subtitle, with.subtitleStyle, *subtitleStyle_, BRXThemeColorOpacity::secondary);
            textColumn->addView(subtitleField_, NSStackViewGravity::center);
        }

        const auto outer = HStack({.spacing = 8,
                                   .alignment = NSLayoutAttribute::top,
                                   .views = {inner},
                                   .gravity = NSStackViewGravity::leading});
        // One below defaultLow, which is 250: the row stretches before views at that priority do,
        // and the extra width opens up between the leading part and the switch.
        outer->setHuggingPriority(NSLayoutPriority::defaultLow - 1, NSUserInterfaceLayoutOrientation::horizontal);
        outer->addView(toggleButton_, NSStackViewGravity::trailing);
        // The stack's own leading edge is where the indentation goes: 0, 32, 56, 80 for the levels 0 to 3.
        const CGFloat indentation = 24.0 * with.indentation + 8.0 * std::min(with.indentation, 1);
        // Levels below 0 are clamped: level -1 would come to -24 - 8 = -32 and gives 0.
        outer->setEdgeInsets(edgeInsets::directional({.leading = std::max<CGFloat>(indentation, 0)}));
        NSLayoutConstraint::activate(constraints);
        brx_accessibilityDisable(*outer, children);
        // Comes last so that a priority from the caller wins over the 249 set above.
        if (huggingPriority)
            outer->setHuggingPriority(*huggingPriority, NSUserInterfaceLayoutOrientation::horizontal);
        return outer;
    }

private:
    static Ref<BRXTextField> makeLabel(const std::string& text, const std::optional<BRXFontSettings>& custom,
                                       BRXBrandFont font, BRXThemeColorOpacity opacity) {
        // Natural alignment is forced on a custom style too, but the rest of that style is kept.
        return ORVViewFactory::CreateLabel(
            text, naturallyAligned(custom.value_or(BRXFontSettings(font, base, NSTextAlignment::natural, opacity))),
            NSLineBreakMode::byWordWrapping);
    }
    static void restyle(const Ref<BRXTextField>& label, std::optional<BRXBrandFont> font,
                        BRXThemeColorOpacity opacity) {
        // Both are missing before a wrapper is made, and the subtitle's also when no row has had
        // one.
        if (label && font)
            label->apply(BRXFontSettings(*font, base, NSTextAlignment::natural, opacity));
    }

    Ref<BRXAnimatedToggleButton> toggleButton_ = make<BRXAnimatedToggleButton>();
    Ref<BRXTextField> titleField_, subtitleField_;
    std::optional<BRXBrandFont> titleStyle_, subtitleStyle_;
    Ref<BRXStackButton> tooltipButton_;
};

} // namespace

// Any kind but the check box gives the switch. The first branch is converted to the base pointer
// explicitly, because unique_ptr types of two sibling classes have no common type for the
// conditional operator.
ORVSelectionControl::ORVSelectionControl(Kind kind)
    : implementation_(kind == Kind::checkBox
                          ? std::unique_ptr<SelectionControlImpl>(std::make_unique<SelectionControlCheckbox>())
                          : std::make_unique<SelectionControlToggleButton>()) {
    // The callback is read at click time, so the owner can set or replace actionBlock after
    // construction. The widget's own argument is dropped and the control passes itself instead.
    implementation_->control().actionBlock =
        weakly(this, [this](BRXStatefulView&) { invokeCallback(*this, actionBlock, *this); });
}

// Defined here because the unique_ptr needs the complete implementation class to destroy it, and
// the header only declares that class.
ORVSelectionControl::~ORVSelectionControl() = default;

Ref<NSView> ORVSelectionControl::makeWrapperView(const SelectionControlDescriptor& with,
                                                 std::optional<LayoutPriority> huggingPriority) {
    return implementation_->makeWrapperView(with, huggingPriority);
}

NSView* ORVSelectionControl::textAlignView() const {
    return implementation_->textAlignView();
}

Ref<BRXStackButton> ORVSelectionControl::tooltipButton() const {
    return implementation_->tooltipButton();
}

bool ORVSelectionControl::isSelected() const {
    return implementation_->isSelected();
}

void ORVSelectionControl::setSelected(bool selected) {
    implementation_->setSelected(selected);
}

bool ORVSelectionControl::useBusyStates() const {
    return implementation_->useBusyStates();
}

void ORVSelectionControl::setUseBusyStates(bool use) {
    implementation_->setUseBusyStates(use);
}

bool ORVSelectionControl::isEnabled() const {
    return implementation_->isEnabled();
}

void ORVSelectionControl::setEnabled(bool enabled) {
    implementation_->setEnabled(enabled);
}

// Read back from the widget, so it is the descriptor's identifier only once makeWrapperView has
// set it.
BRXAccessibilityIdentifier ORVSelectionControl::accessibilityId() const {
    return implementation_->control().accessibilityIdentifier();
}

void ORVSelectionControl::finishBusy(bool success, bool animated) {
    implementation_->finishBusy(success, animated);
}

void ORVSelectionControl::select(bool by, bool animated) {
    implementation_->select(by, animated);
}

void ORVSelectionControl::apply(const ComponentStates& componentState) {
    implementation_->apply(componentState);
}

} // namespace orvane
