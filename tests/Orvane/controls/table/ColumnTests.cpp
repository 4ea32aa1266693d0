/*
 * Builds table cells from column descriptors and checks their widths, their content and what a
 * second build leaves behind. Most tests use real layout: they constrain a row or a cell, place
 * it, settle after a change and compare frames in points. The sharing rule is tested as a table of
 * descriptor lists against the widths they should give. The last test runs without the fixture, as
 * it expects the process to die.
 */
#include "Orvane/controls/table/ORVColumnCreator.h"
#include "UIToolKit/Constraints.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using Descriptor = RVOTableColumnDescriptor;
using Header = Descriptor::Header;
using enum NSLayoutAttribute;

class Columns : public HostTest {
protected:
    /// The widths of the cells in a row 600 points wide, with 4 points of spacing and 10 of insets.
    std::vector<CGFloat> widthsOf(const std::vector<Descriptor>& descriptors) {
        const auto row = make<NSView>();
        addSizeConstraints(*row, 600, 40);
        // Left and right insets take 20 points and each gap between neighbours 4, so n cells share
        // 580 - 4 * (n - 1).
        const auto cells = ORVColumnCreator::populate(*row, descriptors, 4, {0, 10, 0, 10});
        place(row);
        std::vector<CGFloat> widths;
        widths.reserve(cells.size());
        for (const auto& cell : cells)
            widths.push_back(cell->frame().width());
        return widths;
    }
};

// Tags compare by their text, so changing the value turns one tag into another, and an empty text
// equals none.
TEST(ColumnTag, IsItsTextAndNothingElse) {
    RVOTableColumnTag tag = "select";
    EXPECT_EQ(tag, RVOTableColumnTag::select);
    EXPECT_EQ(RVOTableColumnTag(""), RVOTableColumnTag::none);
    tag.value = "name";
    EXPECT_NE(tag, RVOTableColumnTag::select);
    EXPECT_EQ(tag, RVOTableColumnTag::name);
    EXPECT_EQ(Descriptor::weighted(2, "size", true, std::nullopt).autoresizing, Descriptor::Autoresizing::weigthed);
}

TEST_F(Columns, FixedColumnsKeepTheirWidthAndWeightedOnesShareTheRest) {
    const auto fixed = [](CGFloat width) { return Descriptor::fixed(width, "", false, std::nullopt); };
    const auto weighted = [](CGFloat weight) { return Descriptor::weighted(weight, "", false, std::nullopt); };
    // 600 less the insets is 580 for the cells and their spacing.
    const std::vector<std::pair<std::vector<Descriptor>, std::vector<CGFloat>>> cases{
        {{fixed(24), weighted(1), fixed(170), fixed(60), fixed(24), fixed(24)}, {24, 258, 170, 60, 24, 24}},
        {{weighted(1), weighted(3)}, {144, 432}},
        {{weighted(50), weighted(100)}, {192, 384}},
        {{weighted(2), weighted(2)}, {288, 288}},
        {{fixed(100), weighted(1)}, {100, 476}},
        // A weight of nothing or less takes no share, and all of them so leave the rest to the leading one.
        {{weighted(0), weighted(2), weighted(-1)}, {0, 572, 0}},
        {{weighted(0), weighted(0)}, {576, 0}},
    };
    // For the first case, five gaps leave 560 and the fixed cells take 302, so the single weighted
    // cell gets 258.
    for (const auto& [descriptors, widths] : cases)
        EXPECT_THAT(widthsOf(descriptors), testing::ElementsAreArray(widths));
}

TEST_F(Columns, CellsTakeTheirDescriptorsAndABuildReplacesTheFormerOne) {
    const auto row = make<NSView>();
    const auto header = Header::header("Name", true, Header::ColumnsToMerge::columns(0, 1), Header::Center{}, false);
    const auto first = ORVColumnCreator::populate(
        *row, {Descriptor::fixed(24, "select", true, std::nullopt), Descriptor::weighted(1, "name", false, header)}, 0,
        {});
    EXPECT_EQ(first[0]->columnTag(), RVOTableColumnTag::select);
    EXPECT_TRUE(first[0]->autohide());
    EXPECT_EQ(first[1]->header(), header);
    EXPECT_FALSE(make<RVOColumnView>()->header());

    // Populating the same row again must drop the earlier cells. The row's one subview is a
    // container that holds the cells, and an empty descriptor list leaves not even that.
    const auto second = ORVColumnCreator::populate(*row, {Descriptor::fixed(10, "icon", false, std::nullopt)}, 0, {});
    EXPECT_EQ(row->subviews().size(), 1u);
    EXPECT_EQ(second[0]->superview(), row->subviews()[0].get());
    EXPECT_TRUE(ORVColumnCreator::populate(*row, {}, 0, {}).empty());
    EXPECT_TRUE(row->subviews().empty());
}

// The same cell is set up five times in a row. Frames are only current after settle, so it comes
// before each comparison.
TEST_F(Columns, EachSetUpPlacesItsContentAndReplacesTheFormer) {
    const auto cell = make<RVOColumnView>();
    addSizeConstraints(*cell, 200, 40);
    place(cell);
    const auto label = cell->setupAsLabel({BRXBrandFont::body2, BRXThemeColorBase::background});
    EXPECT_EQ(label->lineBreakMode(), NSLineBreakMode::byTruncatingTail);
    const auto icon = cell->setupAsIcon();
    settle();
    EXPECT_EQ(cell->subviews(), NSViews{icon});
    EXPECT_EQ(cell->imageView(), icon);
    // The icon sits at the trailing edge, 200 - 24 = 176, and is centred vertically, (40 - 24) / 2
    // = 8.
    EXPECT_EQ(placeIn(*icon, *cell), (CGRect{176, 8, 24, 24}));

    const auto sized = cell->setupWithCustomView(40, 20, make<NSView>());
    settle();
    // A custom view with a size is centred, (200 - 40) / 2 = 80 and (40 - 20) / 2 = 10, while one
    // without a size fills the cell.
    EXPECT_EQ(placeIn(*sized, *cell), (CGRect{80, 10, 40, 20}));
    const auto filling = cell->setupWithCustomView(make<NSView>());
    settle();
    EXPECT_EQ(placeIn(*filling, *cell), (CGRect{0, 0, 200, 40}));

    const auto button =
        cell->setupAsTextButton(BRXComponentType::Control::Style::secondary, BRXComponentType::Control::Size::small,
                                HorizontalAlignment::invertedNatural, "open");
    button->setTitle("Open");
    settle();
    EXPECT_EQ(cell->subviews().size(), 2u);
    // The button ends 12 points before the cell's trailing edge at 200.
    EXPECT_EQ(placeIn(*button, *cell).maxX(), 188);
    EXPECT_EQ(button->accessibilityIdentifier(), "open");
}

TEST(ColumnsDeathTest, AskingACellForContentThatItHasNotIsAProgrammingError) {
    // The threadsafe style runs the binary afresh for each death check instead of only forking the
    // current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto cell = make<RVOColumnView>();
    EXPECT_DEATH(cell->labelView(), "no such view");
    // Having some content is not enough: a cell set up as an icon still dies when asked for its
    // label.
    cell->setupAsIcon();
    EXPECT_DEATH(cell->labelView(), "no such view");
}

} // namespace
} // namespace orvane
