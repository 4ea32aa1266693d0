/*
 * Builds a plain screen from a SampleScreenContent: a heading, a line of detail and one tile for
 * each row of text. protection() and history() supply ready-made contents, and loadView turns
 * whichever the constructor was given into views. The texts are copied into labels at that point,
 * so the content must be complete before the view loads.
 */
#include "examples/gallery/samples/screens/SampleScreen.h"

#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"

namespace orvane::gallery {
namespace {

constexpr CGFloat margin = 32;

// Puts a round mark in the accent colour beside a wrapping label, inside a tile. The mark has a
// fixed size of 10, so long text wraps in the label without stretching the mark.
Ref<NSView> makeRow(const std::string& text, const NSColor& accent) {
    const auto mark =
        make<BRXFillView>(BRXFillView::Settings{.background = accent, .corner = BRXCornerSettings::round()});
    addSizeConstraints(*mark, 10);
    const auto label = makeWrappingLabel(BRXBrandFont::body1, NSTextAlignment::natural);
    label->setStringValue(text);
    const auto row = HStack({.spacing = 12, .alignment = NSLayoutAttribute::centerY, .leadingViews = {mark, label}});
    row->setEdgeInsets({14, 16, 14, 16});
    const auto tile = make<BRXFillView>(BRXFillView::Settings::tile());
    embedView(*tile, row);
    return tile;
}

} // namespace

SampleScreen::SampleScreen(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                           ViewControllerSetupContext context, SampleScreenContent content)
    : ViewControllerBase(std::move(sharedServices), std::move(localCache), std::move(context)),
      content_(std::move(content)) {}

SampleScreenContent SampleScreen::protection() {
    // The accent colours only the marks of the rows, and is looked up when this is called.
    return {.title = "You're protected",
            .detail = "Files, mail and the web are checked as you use them.",
            .rows = {"File shield is on", "Web shield is on", "Last scan found nothing, 2 hours ago"},
            .accent = brx::success()};
}

SampleScreenContent SampleScreen::history() {
    return {.title = "Scan history",
            .detail = "The last three scans, newest first.",
            .rows = {"Smart scan: 214,312 files, no threats", "Quick scan: 18,004 files, 1 threat removed",
                     "Full scan: 902,116 files, no threats"},
            .accent = brx::accent()};
}

void SampleScreen::loadView() {
    const auto title = makeWrappingLabel(BRXBrandFont::h2, NSTextAlignment::natural);
    title->setStringValue(content_.title);
    // Lets assistive technology announce the title as a heading, which its font alone would not
    // do.
    title->setAccessibilityRole(NSAccessibilityRole::heading);
    const auto detail = makeWrappingLabelWithStyle(BRXBrandFont::body1, NSTextAlignment::natural);
    detail->setStringValue(content_.detail);
    NSViews rows;
    // Tiles keep the order of the content. With no rows the list is simply empty.
    for (const auto& text : content_.rows)
        rows.push_back(makeRow(text, content_.accent));
    const auto list = VStack({.spacing = 8, .alignment = HorizontalAlignment::natural, .views = rows});
    // Replaces the natural alignment given above, so that the tiles all span the width of the list
    // instead of each being as wide as its text.
    list->setAlignment(NSLayoutAttribute::width);
    const auto column = VStack({.spacing = 8, .alignment = HorizontalAlignment::natural, .views = {title, detail}});
    column->setAlignment(NSLayoutAttribute::width);
    // Widens the gap after the detail from the usual 8 to 24, which sets the list apart from the
    // heading. `detail` is already in the column at this point.
    column->setCustomSpacing(24, *detail);
    column->addArrangedSubview(list);

    const auto screen = make<BRXFillView>(BRXFillView::Settings{.background = brx::background()});
    // The column has to be inside the screen before the constraints between the two are activated,
    // since they need a common ancestor.
    addAutolayoutSubviews(*screen, {column});
    // Top and sides are pinned, so a screen 800 wide leaves the column 800 - 2 * 32 = 736. The
    // bottom is only a limit: short content keeps its own height instead of being stretched down
    // to the margin.
    NSLayoutConstraint::activate({
        column->topAnchor() == screen->topAnchor() + margin,
        column->leadingAnchor() == screen->leadingAnchor() + margin,
        column->trailingAnchor() == screen->trailingAnchor() - margin,
        column->bottomAnchor() <= screen->bottomAnchor() - margin,
    });
    setView(screen);
}

} // namespace orvane::gallery
