#pragma once

#include "Orvane/controls/buttons/ORVExpandButton.h"
#include "Orvane/controls/table/ORVMultiColumnTableRowView.h"
#include "Orvane/features/eventlog/EventLogItemProtocol.h"
#include "host/BrenvaUIKit/images/BRXStatefulImageView.h"
#include "platform/views/tables/NSOutlineView.h"

namespace orvane {

/// The row of one event in the event log: its icon with a severity badge, its description, its category as a tag,
/// its time of day, a more button for its menu and a button that shows or hides its details.
///
/// The event owns its expanded state. The row follows it (button, background, the outline's rows) and, on a click on
/// the row or its button, writes it; it never reads the outline's own state. A row that is bound again keeps nothing
/// of its former event.
///
/// - Shows: the icon with its badge, the description, the category tag, the time, the more button and the details
///   button.
/// - States: expanded or not, as its event says; those of a multi-column row.
/// - Keys: those of a multi-column row and of its buttons.
/// - Accessibility: a row named by the description, whose description says what the badge tells ("Warning") and, for an
///   event with details, what a press does ("Expand" or "Collapse"); the more button is a menu button named "More
///   options".
/// - Reports: each click of its buttons through `Reporting`; the expanded state to its event.
/// - Owner: the event log's outline, which binds it to an event and may bind it again.
class EventLogGenericRowView final : public ORVMultiColumnTableRowView {
public:
    /// `descriptors` may hold any of the six tags of `columnDescriptors`, in any order; another tag is a programming
    /// error.
    EventLogGenericRowView(Reporting reporting, std::vector<RVOTableColumnDescriptor> descriptors, CGFloat spacing,
                           const NSEdgeInsets& insets);
    /// With `columnDescriptors`, spacing 8 and the default insets.
    explicit EventLogGenericRowView(Reporting reporting);
    ~EventLogGenericRowView() override;

    /// Icon, activity, category, time, the more button (shown under the pointer) and the expand button.
    static std::vector<RVOTableColumnDescriptor> columnDescriptors();

    /// Shows the event. Its expanded state reaches the row, and the outline, at the next turn of the main queue.
    void setData(NSOutlineView& outlineView, const Ref<EventLogItemProtocol>& item);
    /// Shows the more button, which then reports its click and opens the menu. Call it after `setData`.
    void set(Ref<ORVContextMenu> contextMenu);

    /// Round, in the theme's main colour, for a host that wants a disc behind the icon. The row doesn't place it.
    const Ref<BRXFillView>& iconBackgroundView() const { return iconBackgroundView_; }
    const Ref<BRXStatefulImageView>& iconView() const { return iconView_; }
    const Ref<BRXTextField>& category() const { return category_; }
    const Ref<BRXTextField>& timestamp() const { return timestamp_; }
    const Ref<BRXTextField>& subtitle() const { return subtitle_; }
    const Ref<ORVExpandButton>& expandButton() const { return expandButton_; }
    void setExpandButton(Ref<ORVExpandButton> button) { expandButton_ = std::move(button); }
    const Ref<BRXImageButton>& moreButton() const { return moreButton_; }

    const Ref<EventLogItemProtocol>& model() const { return model_; }
    /// The arrow towards the end of the line opens the event, as its expand button does, and the other one closes it.
    bool keyDown(const NSEvent& event) override;
    /// What the status mark tells of the event, and what a press of the row does: "Expand" or "Collapse".
    std::string accessibilityHelp() const override;
    /// The creator's, with the feature of the event's category once one is bound.
    const Reporting& reporting() const { return reporting_; }

protected:
    std::optional<NSColor> backgroundColor() const override { return backgroundColorOverride_; }
    void cellDidCreateColumnViews() override;

private:
    void bindExpansion(const Ref<EventLogItemProtocol>& item);
    void showExpanded(bool expanded);
    void toggle(BRXStatefulView& sender, const Reporting& reporting);

    Ref<BRXFillView> iconBackgroundView_;
    Ref<BRXStatefulImageView> iconView_ = make<BRXStatefulImageView>();
    Ref<NSView> badge_;
    Ref<BRXFillView> categoryBackground_;
    Ref<BRXImageButton> moreButton_;
    Ref<BRXTextField> category_;
    Ref<BRXTextField> timestamp_;
    Ref<BRXTextField> subtitle_;
    Ref<ORVExpandButton> expandButton_ = make<ORVExpandButton>();
    Disposable expandWatcher_;
    Weak<NSOutlineView> outlineView_;
    Ref<EventLogItemProtocol> model_;
    Reporting basicReporting_;
    Reporting reporting_;
    std::optional<NSColor> backgroundColorOverride_;
};

} // namespace orvane
