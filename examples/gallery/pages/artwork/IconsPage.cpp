/*
 * Lays out the catalogue's icons in sheets, one for each nominal size. The page collects the icons
 * once, and makeSheet picks those of the wanted width, breaks them into rows and has makeCell
 * build a tile for each.
 */
#include "examples/gallery/samples/IconSamples.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/images/BRXStatefulImageView.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane::gallery {
namespace {

/// As many as the page's column holds.
constexpr std::size_t iconsInRow = 5;

/// An icon at its own size and enlarged. One that is always white lies on the main colour.
Ref<NSView> makeCell(const BRXVectorImage& icon) {
    const bool isWhite = icon.name() == "ic_48_product_br_zenlo";
    const auto tile = make<BRXFillView>(BRXFillView::Settings{.background = isWhite ? brx::main() : brx::surface(),
                                                              .corner = BRXCornerSettings::radius(8)});
    const auto sizes = row({make<BRXStatefulImageView>(icon), make<BRXStatefulImageView>(icon.withSize(72))}, 12);
    emplaceContentView(*tile, sizes, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY}, true);
    // A 48 point icon beside its enlargement takes 48 + 12 + 72 = 132 of the 192 in width, and 72
    // of the 80 in height. Five such tiles with gaps of 4 make a row of 976.
    addExactConstraints(*tile, 192, 80);
    return captioned(tile, icon.name());
}

Ref<NSView> makeSheet(const std::vector<BRXVectorImage>& icons, CGFloat side) {
    std::vector<NSViews> cells;
    for (const BRXVectorImage& icon : icons) {
        // The width must match exactly, so an icon that is neither 24 nor 48 wide appears on
        // neither sheet.
        if (icon.size().width != side)
            continue;
        // A new row is begun for the first icon and whenever the last row is full, so no row is
        // ever empty: 12 icons give rows of 5, 5 and 2, and no icons give no rows.
        if (cells.empty() || cells.back().size() == iconsInRow)
            cells.emplace_back();
        cells.back().push_back(makeCell(icon));
    }
    NSViews rows;
    for (const NSViews& line : cells)
        rows.emplace_back(row(line, 4, NSLayoutAttribute::top));
    return column(rows);
}

class IconsPage final : public CataloguePage {
public:
    IconsPage() : CataloguePage("Icons", "Every line icon, at its own size and enlarged.") {}

private:
    void viewDidLoad() override {
        // The arrow is added to this page's own list, before the sheets are made from it.
        auto icons = catalogueIcons();
        icons.push_back(vectorImages::ic24ControlsArrowDown());
        addSection("24 points", makeSheet(icons, 24));
        addSection("48 points", makeSheet(icons, 48));
    }
};

const PageRegistration<IconsPage> registration("artwork/icons");

} // namespace
} // namespace orvane::gallery
