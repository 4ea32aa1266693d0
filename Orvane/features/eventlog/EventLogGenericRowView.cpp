/*
 * Draws the row of an event and keeps it in step with the expanded state that the event owns. The
 * constructor makes the views, `cellDidCreateColumnViews` puts them into the columns by tag, and
 * `setData` binds an event to them. `set` comes after `setData`, since it copies the reporting
 * that `setData` renews. A click or an arrow key changes only the event's state, through `toggle`;
 * the observer from `bindExpansion` then calls `showExpanded`, which updates the button, the
 * background and the outline.
 */
#include "Orvane/features/eventlog/EventLogGenericRowView.h"

#include "Orvane/foundation/labels/Highlights.h"
#include "Orvane/foundation/texts/AccessibilityTexts.h"
#include "Orvane/foundation/texts/SharedTexts.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/HorizontalAlignment.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/accessibility/BRXAccessibility.h"
#include "host/BrenvaUIKit/images/KitImages.h"
#include "host/Halvex/reporting/AccessibilityIdentifiers.h"
#include "host/Halvex/utilities/Dates.h"
#include "platform/core/runloop/DispatchQueue.h"
#include "platform/core/text/OutsideText.h"

namespace orvane {
namespace {

using Header = RVOTableColumnDescriptor::Header;
using enum NSLayoutAttribute;

// The side, in points, of both `badge_` and the status view put into it, so that the two agree.
constexpr CGFloat badgeSize = 12;

BRXFontSettings descriptionFont(BRXThemeColorOpacity opacity) {
    return {BRXBrandFont::body1, BRXThemeColorBase::background, NSTextAlignment::natural, opacity};
}

std::optional<Header> columnHeader(std::string_view key, std::string_view english) {
    return Header::header(localizedText(key, english), false, Header::ColumnsToMerge::columns(0, 0), Header::Leading{},
                          false);
}

/// What the event's status mark tells. A neutral event's mark tells nothing that its text doesn't.
std::string severityMeaning(NotificationSeverity severity) {
    switch (severity) {
    case NotificationSeverity::success: return AccessibilityTexts::SeveritySuccess();
    case NotificationSeverity::info: return AccessibilityTexts::SeverityInfo();
    case NotificationSeverity::neutral: return {};
    case NotificationSeverity::attention: return AccessibilityTexts::NeedsAttention();
    case NotificationSeverity::warning: return AccessibilityTexts::SeverityWarning();
    case NotificationSeverity::critical: return AccessibilityTexts::SeverityCritical();
    }
    // For a value that no case names. Like a neutral severity it gives an empty text, which
    // `accessibilityHelp` leaves out.
    return {};
}

} // namespace

// `basicReporting_` copies the parameter before `reporting_` moves it away. Members are
// initialized in the order of their declaration, so `basicReporting_` has to stay declared ahead
// of `reporting_`.
EventLogGenericRowView::EventLogGenericRowView(Reporting reporting, std::vector<RVOTableColumnDescriptor> descriptors,
                                               CGFloat spacing, const NSEdgeInsets& insets)
    : ORVMultiColumnTableRowView(std::move(descriptors), spacing, insets),
      iconBackgroundView_(
          make<BRXFillView>(BRXFillView::Settings{.background = brx::main(), .corner = BRXCornerSettings::round()})),
      badge_(views::make(badgeSize, badgeSize)),
      categoryBackground_(make<BRXFillView>(
          BRXFillView::Settings{.background = brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::light),
                                .corner = BRXCornerSettings::radius(4)})),
      moreButton_(make<BRXImageButton>(BRXStackButton::Settings{
          .vectorImage = vectorImages::ic16x4ControlsMoreHoriz(),
          .style = BRXComponentType::Control::Style::plain,
          .size = BRXComponentType::Control::Size::small,
          .kind = BRXComponentType::Control::Kind::titledButton,
          .accessibilityId = accessibilityIdentifiers::action("more", accessibilityIdentifiers::Role::button)})),
      category_(ORVViewFactory::CreateLabel({BRXBrandFont::h4, BRXThemeColorBase::background},
                                            NSLineBreakMode::byWordWrapping)),
      timestamp_(ORVViewFactory::CreateLabel(
          {BRXBrandFont::caption, BRXThemeColorBase::background, textAlignments::invertedNatural()},
          NSLineBreakMode::byWordWrapping)),
      subtitle_(ORVViewFactory::CreateLabel(descriptionFont(BRXThemeColorOpacity::secondary),
                                            NSLineBreakMode::byTruncatingTail)),
      basicReporting_(reporting), reporting_(std::move(reporting)) {
    brx_accessibilitySet(*moreButton_, {.title = SharedTexts::MoreOptions(), .role = NSAccessibilityRole::menuButton});
    expandButton_->setExpanded(false);
}

EventLogGenericRowView::EventLogGenericRowView(Reporting reporting)
    : EventLogGenericRowView(std::move(reporting), columnDescriptors(), 8, defaultInsets()) {}

EventLogGenericRowView::~EventLogGenericRowView() = default;

std::vector<RVOTableColumnDescriptor> EventLogGenericRowView::columnDescriptors() {
    using Descriptor = RVOTableColumnDescriptor;
    // The fixed columns take 24 + 170 + 60 + 24 + 24 = 302 points. The description is the only
    // weighted column and gets the rest: 498 points of an 800-point row, before spacing and
    // insets.
    return {
        Descriptor::fixed(24, RVOTableColumnTag::icon, false, std::nullopt),
        Descriptor::weighted(1.0, RVOTableColumnTag::description, false, columnHeader("shared_activity", "Activity")),
        Descriptor::fixed(170, RVOTableColumnTag::category, false, columnHeader("category", "Category")),
        Descriptor::fixed(60, RVOTableColumnTag::time, false, columnHeader("shared_time", "Time")),
        Descriptor::fixed(24, RVOTableColumnTag::action, true, std::nullopt),
        Descriptor::fixed(24, RVOTableColumnTag::collapse, false, std::nullopt),
    };
}

// The descriptors decide which columns there are. A view whose tag isn't among them is not placed,
// though `setData` still fills it.
void EventLogGenericRowView::cellDidCreateColumnViews() {
    // The base row already draws the line along the bottom edge.
    for (const auto& column : columnViews()) {
        const RVOTableColumnTag& tag = column->columnTag();
        if (tag == RVOTableColumnTag::icon) {
            emplaceContentView(*column, iconView_, {centerX, centerY}, false);
            // The badge joins the icon's column before it is pinned, since a constraint needs both
            // views in one hierarchy, and after the icon, so that it is drawn on top.
            column->addSubview(badge_);
            pin(*badge_, *iconView_, {.horizontal = HorizontalAlignment::invertedNatural, .vertical = bottom});
        } else if (tag == RVOTableColumnTag::description) {
            emplaceContentView(*column, subtitle_, {leading, trailing, centerY}, true);
        } else if (tag == RVOTableColumnTag::time) {
            emplaceContentView(*column, timestamp_, {leading, trailing, centerY}, true);
        } else if (tag == RVOTableColumnTag::collapse) {
            emplaceContentView(*column, expandButton_, {centerX, centerY}, true);
        } else if (tag == RVOTableColumnTag::action) {
            removeSubviews(*column);
            emplaceContentView(*column, moreButton_, {centerX, centerY}, true);
        } else if (tag == RVOTableColumnTag::category) {
            emplaceContentView(*categoryBackground_, category_, true, {1, 4, 1, 4});
            emplaceContentView(*column, categoryBackground_, {leading, centerY}, true);
            // The tag is tied only at its leading edge and centre, so it is as wide as its text;
            // this bound keeps a long category inside the column.
            activate(categoryBackground_->trailingAnchor() <= column->trailingAnchor());
        } else {
            fatalError("An event row has no column \"" + tag.value + "\"");
        }
    }
}

void EventLogGenericRowView::setData(NSOutlineView& outlineView, const Ref<EventLogItemProtocol>& item) {
    // Starts from `basicReporting_` each time. Appending to `reporting_` itself would pile up
    // features as the row is reused: after events of features A and B it would carry both instead
    // of B alone.
    reporting_ = basicReporting_.appended(std::string(rawValue(item->category().feature)));
    // Takes away the former event's menu. The button stays hidden until `set` brings a new one.
    moreButton_->setHidden(true);
    moreButton_->actionBlock = [](BRXStatefulView&) {};

    iconView_->setImage(item->icon());
    category_->setStringValue(outsideText::oneLine(item->category().text));
    // The search looks at the whole description; the row shows what fits of it.
    const std::string description = outsideText::oneLine(item->description());
    subtitle_->setStringValue(description);
    const BRXFontSettings shown = descriptionFont(BRXThemeColorOpacity::primary);
    hightlightStyle(*subtitle_, shown, shown);
    // A new status view replaces the one of the former severity, while `badge_` itself stays and
    // keeps its pin to the icon.
    emplaceContentView(*badge_,
                       ORVViewFactory::createStatusView(statusSeverity(item->severity()),
                                                        BRXStatusView::SecondaryType::filled, badgeSize),
                       true);
    // With no date style, events at the same time on different days show the same text.
    timestamp_->setStringValue(
        dateFormatters::string(item->timestamp(), NSDateFormatter::Style::none, NSDateFormatter::Style::short_, false));
    // The tags only mark what to highlight and would otherwise become part of the spoken name.
    setAccessibilityLabel(withoutHighlightTags(description));

    // Both are stored before `bindExpansion`, because its observer compares the bound event with
    // `model_`, and `showExpanded` needs the outline as well.
    model_ = item;
    outlineView_ = outlineView;
    bindExpansion(item);
}

// Joins the non-empty parts with ". ". When the base row has nothing to say, a closed event with a
// warning gives "Warning. Expand".
std::string EventLogGenericRowView::accessibilityHelp() const {
    std::string help;
    const auto add = [&](const std::string& part) {
        if (!part.empty())
            help += (help.empty() ? "" : ". ") + part;
    };
    add(ORVMultiColumnTableRowView::accessibilityHelp());
    if (model_)
        add(severityMeaning(model_->severity()));
    // `bindExpansion` hides the button for an event without details, where a press has nothing to
    // open.
    if (!expandButton_->isHidden())
        add(expandButton_->accessibilityName());
    return help;
}

void EventLogGenericRowView::bindExpansion(const Ref<EventLogItemProtocol>& item) {
    // Comes before the early return, so that a row now bound to an event without details no longer
    // follows its former one.
    expandWatcher_.dispose();
    const auto expanded = item->expanded();
    if (!expanded) {
        // Nothing of an earlier event stays: neither its colour nor what a click on the row did.
        expandButton_->setHidden(true);
        expandButton_->actionBlock = nullptr;
        actionBlock = nullptr;
        backgroundColorOverride_.reset();
        updateTargetState();
        return;
    }
    expandButton_->setHidden(false);
    // Even the first value arrives through the main queue, so the outline isn't told to expand or
    // collapse an item while it is still asking for that item's view. The row and the event are
    // held weakly, so the observation keeps neither alive.
    expandWatcher_ = expanded->observe(ObserverRegistrationOptions::invokeNowAsync, DispatchQueue::main(),
                                       weakly(this, [this, bound = Weak<EventLogItemProtocol>(item)](bool isExpanded) {
                                           // A delivery that was on its way when the row was bound to another event is
                                           // not for this one.
                                           if (bound.get() == model_.get())
                                               showExpanded(isExpanded);
                                       }));
    expandButton_->actionBlock =
        weakly(this, [this, reporting = reporting_](BRXStatefulView& sender) { toggle(sender, reporting); });
    // A click on the row runs the button's action with the button as sender, so both ways are
    // reported alike. The local reference keeps the button alive during the call.
    actionBlock = weakly(this, [this](BRXStatefulView&) {
        const auto button = expandButton_;
        invokeCallback(*button, button->actionBlock, *button);
    });
}

void EventLogGenericRowView::showExpanded(bool expanded) {
    backgroundColorOverride_ = expanded ? brx::surface() : brx::background();
    expandButton_->setExpanded(expanded);
    // The outline is held weakly and may be gone when a delivery arrives; then only the row's own
    // look changes.
    if (const auto outline = outlineView_.lock()) {
        if (expanded)
            outline->expandItem(model_.as<Object>());
        else
            outline->collapseItem(model_.as<Object>());
    }
    updateTargetState();
    setNeedsDisplay();
}

// Reports the click, then flips the event's state. The button and the background don't change here
// but when the observer delivers the new value.
void EventLogGenericRowView::toggle(BRXStatefulView& sender, const Reporting& reporting) {
    reporting.reportButtonClick(sender);
    if (const auto expanded = model_ ? model_->expanded() : nullptr)
        expanded->assign(!expanded->value());
    setNeedsDisplay();
}

bool EventLogGenericRowView::keyDown(const NSEvent& event) {
    const bool isSideways = event.key == NSEvent::Key::leftArrow || event.key == NSEvent::Key::rightArrow;
    const auto expanded = model_ ? model_->expanded() : nullptr;
    // Other keys, arrows with a modifier and events without details are left to the base row.
    if (!isSideways || !expanded || !event.modifierFlags.isEmpty())
        return ORVMultiColumnTableRowView::keyDown(event);
    // The outline's own arrows would be undone, since the event owns the state.
    const bool isMirrored = userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
    // The inner comparison says whether the key asks for open. The right arrow gives true in a
    // left-to-right layout, but true != true, so false, in a right-to-left one, where it closes.
    // The state is toggled only if it differs from that.
    if (expanded->value() != ((event.key == NSEvent::Key::rightArrow) != isMirrored))
        toggle(*expandButton_, reporting_);
    // Also taken when the event is already as asked, so that the arrow doesn't go on to the
    // outline.
    return true;
}

void EventLogGenericRowView::set(Ref<ORVContextMenu> contextMenu) {
    moreButton_->setHidden(false);
    // The block keeps the menu alive until the next `setData` replaces it, and reports with the
    // feature of the event bound now.
    moreButton_->actionBlock = [reporting = reporting_, menu = std::move(contextMenu)](BRXStatefulView& sender) {
        reporting.reportButtonClick(sender);
        menu->openMenu(sender);
    };
}

} // namespace orvane
