#pragma once

#include "Orvane/controls/table/RVOColumnView.h"
#include "host/BrenvaUIKit/controls/BRXSimpleButton.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"

namespace orvane {

/// The base row of every multi-column table: a button whose cells come from column descriptors, with a background
/// that follows hover, press and keyboard focus, a line along its bottom, and cells that hide while the row is idle.
///
/// The cells are built, and the hooks below called, straight after construction, in this order: `makeBackgroundView`,
/// `setupSeparator`, `didCreate` for each cell, a state update, `cellDidCreateColumnViews`. A subclass sets its own
/// members in its constructor, so its hooks can rely on them.
///
/// - Shows: a cell for each column descriptor, side by side, over a background fill and above a one-point line.
/// - States: idle; highlighted while hovered, pressed, focused by the keyboard, holding the focus inside it or with a
///   pop-up open from it, which shows the cells that hide while the row is idle; disabled. The style's highlight
///   colours give the background of each state.
/// - Keys: Space, and Return where the window has no default button, press it as a click would.
/// - Accessibility: the row role, without a name of its own; a reader is given its cells, none of which hides while a
///   screen reader runs.
/// - Reports: none; subclasses and the cells that they fill report.
/// - Owner: a table's delegate makes it for a row, and the table keeps it for as long as it shows or may reuse it.
class ORVMultiColumnTableRowView : public BRXSimpleButton {
public:
    /// The looks of one row, taken from the style registry when the row first needs them.
    class Style final : public Object {
    public:
        /// What is absent stays as it is.
        struct Changes {
            std::optional<NSColor> color;
            std::optional<BRXCornerSettings> cornerRadius;
            std::optional<CACornerMask> cornerMask;
            std::optional<NSColor> expandedColor;
            std::optional<BRXStatefulSettings<NSColor>> highlightColors;
        };

        explicit Style(ORVMultiColumnTableRowView& component);

        /// Repaints the background at once; new highlight colours show at the row's next display.
        void apply(const Changes& changes);

        /// Of the idle row.
        const std::optional<NSColor>& color() const { return color_; }
        const BRXCornerSettings& cornerRadius() const { return cornerRadius_; }
        CACornerMask cornerMask() const { return cornerMask_; }
        /// Kept for subclasses; the base row paints nothing with it.
        const std::optional<NSColor>& expandedColor() const { return expandedColor_; }
        /// The background for each state while the row is highlighted.
        const std::optional<BRXStatefulSettings<NSColor>>& highlightColors() const { return highlightColors_; }

    private:
        std::optional<NSColor> color_;
        BRXCornerSettings cornerRadius_;
        CACornerMask cornerMask_;
        std::optional<NSColor> expandedColor_;
        std::optional<BRXStatefulSettings<NSColor>> highlightColors_;
        Weak<ORVMultiColumnTableRowView> component_;
    };

    ORVMultiColumnTableRowView(std::vector<RVOTableColumnDescriptor> descriptors, CGFloat spacing,
                               const NSEdgeInsets& insets);
    ~ORVMultiColumnTableRowView() override;

    /// Four points leading and trailing, worked out for the layout direction at first use. The host may assign it.
    static NSEdgeInsets& defaultInsets();

    Style& style() const;
    const std::vector<Ref<RVOColumnView>>& columnViews() const { return columnViews_; }
    /// Replaces the cells, the background and the layout, and runs the hooks again.
    void setColumnViews(const std::vector<RVOTableColumnDescriptor>& descriptors, CGFloat spacing,
                        const NSEdgeInsets& insets);
    /// The leading cell with that tag.
    Ref<RVOColumnView> columnView(const RVOTableColumnTag& withTag) const;

    const Ref<BRXFillView>& backgroundView() const { return backgroundView_; }
    /// The line along the bottom.
    const Ref<BRXSeparator>& separator() const { return separator_; }
    /// Until the next display, which asks `shouldHideSeparator` again.
    bool separatorHidden() const { return separator_->isHidden(); }
    void setSeparatorHidden(bool hidden) { separator_->setHidden(hidden); }

    /// Without it, no cell hides and the background keeps the idle colour. It also decides whether Tab stops here.
    bool focusHighlightable() const { return focusHighlightable_; }
    void setFocusHighlightable(bool highlightable);
    /// Hovered, pressed, with the keyboard's focus on it or inside it, or with a pop-up open from it, such as the menu
    /// of its more button.
    bool focusHighlighted() const;
    virtual bool backgroundHighlighted() const { return focusHighlighted(); }
    /// Whether the row is highlighted whatever the pointer and the focus do.
    virtual bool isHighlightedBySelection() const { return false; }
    /// Whether the window's first responder lies inside the row.
    bool subviewFocused() const { return subviewFocused_; }

    /// Shows and hides the cells for the row's state, and repaints. Call it after changes that affect the look.
    virtual void updateTargetState();

    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void prepareForReuse() override;
    Elements accessibilityChildren() const override;

protected:
    /// A fill behind everything, in the style's idle colour and corners. A subclass may have none.
    virtual Ref<BRXFillView> makeBackgroundView();
    /// A one-point line along the bottom, behind everything.
    virtual void setupSeparator();
    /// A colour for every state, over the highlight.
    virtual std::optional<NSColor> backgroundColor() const { return std::nullopt; }
    /// Once for each cell, after all exist: the place to fill them.
    virtual void didCreate(RVOColumnView&) {}
    virtual bool cellShouldAutohide(std::size_t index, const std::optional<RVOTableColumnTag>& tag) const;
    /// Not while a screen reader is running.
    virtual bool cellCanAutohide(std::size_t index, const std::optional<RVOTableColumnTag>& tag) const;
    virtual bool shouldHideSeparator() const { return false; }
    /// Once the cells exist and the first state update has run.
    virtual void cellDidCreateColumnViews() {}

    void didConstruct() override;
    void stateChanged(States state) override;
    void updateLayer() override;
    /// Inside the row, where neither its neighbours nor the table's edges cover it.
    void updateFocusOutline() override;

private:
    void firstResponderChanged(NSView* firstResponder);
    bool hasKeyboardFocus() const;
    bool anchorsPopUp() const;

    /// Made when first asked for.
    mutable Ref<Style> privateStyle_;
    std::vector<Ref<RVOColumnView>> columnViews_;
    Ref<BRXSeparator> separator_ = make<BRXSeparator>();
    Ref<BRXFillView> backgroundView_;
    bool focusHighlightable_ = true;
    bool subviewFocused_ = false;
    Subscription firstResponderChanges_;
    /// While a pop-up is open from the row, to notice when it has gone.
    Subscription popUpClosings_;

    struct Columns {
        std::vector<RVOTableColumnDescriptor> descriptors;
        CGFloat spacing;
        NSEdgeInsets insets;
    };
    /// Until construction is complete.
    std::optional<Columns> initialColumns_;
};

} // namespace orvane
