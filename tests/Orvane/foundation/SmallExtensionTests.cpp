/*
 * Checks a set of small helpers for text, bundles, lists, stacks, tables and images, each test on
 * its own. Most lean on a boundary: an empty list, a row at the very end, a size that can't be
 * drawn, or a locale with its own letter case. Layout and image results are read back from placed
 * views, so a view is placed or shown before it is measured.
 */
#include "Orvane/foundation/extensions/ImageExtensions.h"
#include "Orvane/foundation/extensions/ListExtensions.h"
#include "Orvane/foundation/extensions/TableExtensions.h"
#include "Orvane/foundation/extensions/TextExtensions.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/text/Locale.h"
#include "platform/views/scrolling/NSScrollView.h"
#include "platform/views/tables/NSTableView.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/UITest.h"

#include <cmath>

namespace orvane {
namespace {

using SmallExtensions = UITest;

// Supplies only a row count, which is all that scrolling to a row needs here.
class FiftyRows final : public Object, public NSTableViewDataSource {
    int numberOfRows(NSTableView&) override { return 50; }
};

// The drawing is a callback, so an image can be made with a size that could never be drawn, such
// as NaN.
Ref<NSImage> redImage(CGSize size) {
    return make<NSImage>(
        size, [](CGContext& context, const CGRect& rect) { context.fill(CGPath::rect(rect), NSColor::red()); });
}

TEST_F(SmallExtensions, TextsFollowTheClockAndTheLocale) {
    const Date now = Date::now();
    EXPECT_EQ(relativeTimeTo(now - 7200, now), "2 hours ago");
    EXPECT_EQ(tableHeaderTitle(now - 86400), "Yesterday");
    EXPECT_EQ(strings::lastUpdateText(std::nullopt), "never");
    EXPECT_EQ(folderName(URL::fileURLWithPath("/")), "Macintosh HD");
    EXPECT_EQ(folderName(URL::fileURLWithPath("/home/robin/")), "robin");
    // The pair of [h] tags is removed, while [b] has no closing tag and stays as text.
    EXPECT_EQ(alertFormatted("[h]a.exe[/h] is [b]locked").string(), "a.exe is [b]locked");

    const auto turkish = Locale::replaceCurrent({"tr_TR"});
    // Turkish capitalises i as İ, with the dot, so the result shows that the current locale is
    // used.
    EXPECT_EQ(buttonCase("iptal"), "İPTAL");
}

TEST_F(SmallExtensions, TheOutermostBundleWithAnIdentifierNamesAPath) {
    const TemporaryDirectory directory;
    const std::string identified =
        "<plist><dict><key>CFBundleIdentifier</key><string>org.example</string></dict></plist>";
    // Loose has an Info.plist but no identifier, so it is passed over although it is the
    // outermost.
    directory.write("Loose/Contents/Info.plist", "<plist><dict/></plist>");
    directory.write("Loose/Notes.app/Contents/Info.plist", identified);
    const auto inner = directory.write("Loose/Notes.app/Helper.app/Contents/Info.plist", identified);

    // Notes.app and Helper.app both have an identifier; the outer of the two gives the name.
    EXPECT_EQ(topMostBundleDisplayName(inner.string()), "Notes");
    EXPECT_EQ(topMostBundleDisplayName((directory.path() / "Loose/file").string()), std::nullopt);
}

TEST_F(SmallExtensions, SeparatorsGoWhereTheyAreAskedFor) {
    const auto named = [](char name) {
        auto view = views::make();
        view->setIdentifier({name});
        return view;
    };
    const struct {
        std::string views;
        // The first flag adds a separator in front, the second leaves out the one after the last
        // view. An empty list therefore gives "|" only when the first is set.
        Interleaving interleaving;
        std::string expected;
    } cases[] = {{"ab", {}, "a|b|"},
                 {"ab", {true, false}, "|a|b|"},
                 {"ab", {true, true}, "|a|b"},
                 {"", {true, true}, "|"},
                 {"", {false, true}, ""}};
    for (const auto& [names, interleaving, expected] : cases) {
        NSViews list;
        // Each letter becomes a view with that identifier, so the resulting order can be read back
        // as a string.
        for (const char name : names)
            list.push_back(named(name));
        std::string result;
        for (const auto& view : interleaved(
                 list, [&] { return named('|'); }, interleaving))
            result += view->identifier();
        EXPECT_EQ(result, expected);
    }
}

TEST_F(SmallExtensions, TwoStacksLineUpAsFarAsBothHaveViews) {
    const NSViews left{views::make(10, 40), views::make(10, 10), views::make(10, 10)},
        right{views::make(10, 10), views::make(10, 10)};
    const auto first = VStack({.spacing = 0, .alignment = HorizontalAlignment::natural, .leadingViews = left});
    const auto second = VStack({.spacing = 0, .alignment = HorizontalAlignment::natural, .leadingViews = right});
    const auto both = HStack({.spacing = 0, .alignment = NSLayoutAttribute::top, .views = {first, second}});
    // Comes after both stacks are in one parent, since constraints need a common ancestor. The
    // first left view is 40 high, so the first right one, 10 high, has to move down to end at 40
    // as well. The third left view has no partner and stays free.
    verticallyAllignSubviews(*first, *second, NSLayoutAttribute::bottom);
    place(both);
    for (std::size_t i = 0; i < right.size(); ++i)
        EXPECT_EQ(placeIn(*left[i], *both).maxY(), placeIn(*right[i], *both).maxY());
}

TEST_F(SmallExtensions, ARowIsScrolledToTheMiddleEvenBeyondAnEnd) {
    const auto rows = make<FiftyRows>();
    const auto table = make<NSTableView>();
    table->setDataSource(rows);
    // Outside a scroll view the call does nothing, and in particular selects no row.
    scrollToCenter(*table, 3, false);
    EXPECT_FALSE(table->selectedRow());

    const auto scrollView = make<NSScrollView>();
    setupScrollerAndDocumentView(*scrollView, true, true)->addSubview(table);
    (table->bottomAnchor() == table->superview()->bottomAnchor())->setActive(true);
    show(scrollView, {200, 200});
    // Row 0 can be in the middle only if the table scrolls past its start.
    for (const auto& [row, animated] : {std::pair(30, true), {0, false}}) {
        scrollToCenter(*table, row, animated);
        const auto middle = [&, row = row] { return table->convertTo(table->rectOfRow(row), scrollView.get()).midY(); };
        // The view is 200 high, so its middle is 100. Straight after the call only the jump
        // without animation has arrived; advancing by 1 lets the other finish.
        EXPECT_EQ(middle() == 100, !animated);
        advance(1);
        EXPECT_EQ(middle(), 100);
        EXPECT_EQ(table->selectedRow(), row);
    }
}

TEST_F(SmallExtensions, OnlyAnImageWithAUsableSizeBecomesText) {
    // The signature of a PNG file and its header, which says 3 by 2 pixels.
    EXPECT_TRUE(base64String(*redImage({3.9, 2})).value_or("").starts_with("iVBORw0KGgoAAAANSUhEUgAAAAMAAAAC"));
    // In turn: a width that truncates to 0, as 3.9 above became 3, then a negative one, one that
    // is not a number, an infinite height, and a size too large to draw.
    for (const CGSize size : {CGSize{0.5, 10}, {-4, 4}, {NAN, 4}, {4, INFINITY}, {1e12, 1e12}})
        EXPECT_FALSE(base64String(*redImage(size)));
}

TEST_F(SmallExtensions, AnImageViewLosesItsColoursAndGetsThemBack) {
    const auto view = make<NSImageView>(redImage({10, 10}));
    place(view);
    hideColors(*view, true);
    const std::uint32_t grey = pixel(*view, {5, 5});
    // Red and green must be equal for a grey. Pixels are packed as red, green, blue, alpha, so
    // 0xFF0000FF below is opaque red.
    EXPECT_EQ(grey >> 24, grey >> 16 & 0xFF);
    EXPECT_LT(grey >> 24, 128u);
    hideColors(*view, false);
    EXPECT_EQ(pixel(*view, {5, 5}), 0xFF0000FFu);
}

} // namespace
} // namespace orvane
