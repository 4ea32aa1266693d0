#pragma once

#include "Orvane/controls/table/RVOTableColumnTag.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/BRXRotationView.h"

namespace orvane {

enum class ORVListOrder { descending, ascending };

/// The clickable title of a sortable column, with an arrow after it that shows the order.
///
/// The order is absent while the cell is not the column sorted by. Selecting the cell gives it its default order, and
/// selecting it again flips it. The cell has no action of its own: the header's selection group gives it one.
///
/// - Shows: the column's title and, while the column is sorted by, an arrow down or up.
/// - States: not sorted by, or sorted descending or ascending; hover and pressed as for any kit button.
/// - Keys: Space, and Return where the window has no default button, press it.
/// - Accessibility: a button named by its title.
/// - Reports: none of its own; the header publishes the order.
/// - Owner: the header row that shows it.
class ORVListOrderView final : public BRXStackButton {
public:
    /// The looks of one cell, taken from the style registry as the cell is made.
    class Style final : public Object {
    public:
        /// What is absent stays as it is.
        struct Changes {
            std::optional<BRXStatefulSettings<BRXFontSettings>> titleFont;
            std::optional<BRXVectorImage> vectorImage;
            std::optional<BRXStatefulSettings<NSColor>> selectedColor;
            std::optional<BRXStatefulSettings<NSColor>> deselectedColor;
            std::optional<BRXStatefulSettings<NSColor>> backgroundColor;
        };

        /// Reads the registry, whose four required entries must be set by then.
        Style();

        /// Restyles the cell.
        void apply(const Changes& changes);

    private:
        friend class ORVListOrderView;

        Weak<ORVListOrderView> component_;
        BRXStatefulSettings<BRXFontSettings> titleFont_;
        /// As for the descending order.
        BRXVectorImage vectorImage_;
        BRXStatefulSettings<NSColor> selectedColor_;
        BRXStatefulSettings<NSColor> deselectedColor_;
        std::optional<BRXStatefulSettings<NSColor>> backgroundColor_;
    };

    explicit ORVListOrderView(std::optional<RVOTableColumnTag> columnTag = std::nullopt);

    /// Holds the column's title.
    const Ref<BRXStatefulLabel>& titleLabel() const { return titleLabel_; }
    Style& style() { return *style_; }
    const std::optional<ORVListOrder>& order() const { return order_; }
    /// The tag of the column that the cell sorts.
    const std::optional<RVOTableColumnTag>& columnTag() const { return columnTag_; }

    /// Clears the order, as deselecting does. The selection flag stays.
    void setDefaultOrder(ORVListOrder defaultOrder);
    /// Selected, the order becomes the default one or flips; deselected, it is cleared. Leaves `isSelected` alone.
    void updateState(bool isSelected);

    /// The arrow follows.
    void setEnabled(bool enabled) override;

protected:
    void stateChanged(States state) override;
    void updateLayer() override;

private:
    void setupLayout();
    void applyStyle();
    void showArrowImage();
    void tintArrow(bool selected);

    Ref<BRXStatefulLabel> titleLabel_ = make<BRXStatefulLabel>();
    Ref<Style> style_ = make<Style>();
    Ref<BRXStatefulImageView> orderImageView_ = make<BRXStatefulImageView>();
    Ref<BRXRotationView> rotationView_ = make<BRXRotationView>();
    Ref<BRXFillView> backgroundView_ = make<BRXFillView>();
    std::optional<ORVListOrder> order_;
    ORVListOrder defaultOrder_ = ORVListOrder::descending;
    std::optional<RVOTableColumnTag> columnTag_;
};

} // namespace orvane
