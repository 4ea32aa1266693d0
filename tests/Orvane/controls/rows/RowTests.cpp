/*
 * Checks a settings row built around a check box, and a folder row with a remove button, by laying
 * them out in the host and reading fonts, colours, frames and pixels. The settings tests vary the
 * control, the header flag and the subtitle, because these decide the text styles and the
 * accessibility role. The folder tests share a fixture that places one row 400 wide, then move the
 * pointer over it, since the remove button is hidden until then. Frames are compared in the row's
 * own coordinates.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/controls/rows/ORVSettingsView.h"
#include "Orvane/controls/rows/RVOFolderView.h"
#include "Orvane/foundation/style/BrandColors.h"
#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/controls/BRXCheckBox.h"
#include "host/BrenvaUIKit/theme/BRXBrandFont.h"
#include "tests/support/host/HostTest.h"

namespace orvane {
namespace {

using Row = ORVSettingsView<BRXCheckBox>;

class SettingsRow : public HostTest {
protected:
    // The title comes first and the subtitle second; a row made without a subtitle has just the
    // one label.
    static std::vector<Ref<BRXTextField>> labels(Row& row) { return findAll<BRXTextField>(row); }
    // Takes the size from the font settings instead of a fixed number, so the tests keep to the
    // theme when it changes.
    static CGFloat size(BRXBrandFont font) { return BRXFontSettings(font, BRXThemeColorBase::background).size; }
};

TEST_F(SettingsRow, TheFontsFollowTheControlAndTheHeader) {
    struct Case {
        bool hasControl, asHeader;
        BRXBrandFont title, subtitle;
    };
    using enum BRXBrandFont;
    // The larger pair of fonts goes to rows without a control and to headers; just the row that
    // has a control and is no header gets body2 with caption.
    for (const auto& [hasControl, asHeader, title, subtitle] :
         {Case{false, false, h4, body2}, {true, true, h4, body2}, {true, false, body2, caption}}) {
        const auto row = make<Row>(nullptr, "Scan archives", asHeader, "Looks inside zip files",
                                   hasControl ? make<BRXCheckBox>() : nullptr);
        EXPECT_EQ(labels(*row).at(0)->font().pointSize, size(title));
        EXPECT_EQ(labels(*row).at(1)->font().pointSize, size(subtitle));
        EXPECT_EQ(row->accessibilityRole(), hasControl ? NSAccessibilityRole::button : NSAccessibilityRole::staticText);
        EXPECT_EQ(row->accessibilityLabel(), "Scan archives");
        EXPECT_EQ(row->accessibilityHelp(), "Looks inside zip files");

        // Enabling again restyles the texts as in a row with a control, and greys them out while disabled.
        row->enable(false);
        // Holds for all three cases: a row that began with h4 and body2 has the smaller pair after
        // the first call to enable.
        EXPECT_EQ(labels(*row).at(0)->font().pointSize, size(body2));
        EXPECT_EQ(labels(*row).at(1)->font().pointSize, size(caption));
        EXPECT_EQ(labels(*row).at(0)->textColor(),
                  brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::disabled));
        // A row without a control has no button, so the null check comes first and such a row
        // passes here and in the matching check below.
        EXPECT_FALSE(row->button() && row->button()->isEnabled());
        row->enable(true);
        EXPECT_EQ(labels(*row).at(1)->textColor(),
                  brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::secondary));
        EXPECT_TRUE(!row->button() || row->button()->isEnabled());
    }
}

TEST_F(SettingsRow, WithoutASubtitleItKeepsNone) {
    // Passing no subtitle is final: a later setSubtitle is dropped, so the text stays empty, no
    // second label appears and the accessibility help stays empty. The title can still be changed.
    const auto row = make<Row>(images::vector(vectorImages::ic_24_info()), "Version 4.2", false, std::nullopt, nullptr);
    EXPECT_EQ(row->subtitle(), "");
    row->setSubtitle("Updated today");
    row->setTitle("Version 4.3");
    EXPECT_EQ(row->subtitle(), "");
    EXPECT_EQ(labels(*row).size(), 1u);
    EXPECT_EQ(row->accessibilityLabel(), "Version 4.3");
    EXPECT_EQ(row->accessibilityHelp(), "");
}

TEST_F(SettingsRow, ALongTitleWrapsAndTheControlKeepsToTheTrailingEnd) {
    const auto box = make<BRXCheckBox>();
    const auto row =
        make<Row>(images::vector(vectorImages::ic_24_info()),
                  "Scan every file that is downloaded, copied or opened, also on external drives", false, "Short", box);
    // Fixing just the width leaves the height free to grow with the wrapped title.
    addSizeConstraints(*row, 300, std::nullopt);
    place(row);
    const CGRect title = placeIn(*labels(*row).at(0), *row);
    EXPECT_LE(title.maxX(), placeIn(*box, *row).minX());
    // One line is less than twice the point size high, so passing this bound means that the title
    // has wrapped.
    EXPECT_GT(title.height(), 2 * labels(*row).at(0)->font().pointSize);
    EXPECT_EQ(placeIn(*box, *row).maxX(), 300);
    EXPECT_EQ(row->frame().width(), 300);

    // With a short title there is width to spare, and the control must still sit at the trailing
    // edge instead of moving up to the text.
    row->setTitle("Short");
    settle();
    EXPECT_EQ(placeIn(*box, *row).maxX(), 300);
}

class FolderRow : public HostTest {
protected:
    // The row is a member with an initializer, so it exists before this body runs. The width is
    // fixed and the height is left to the row's own layout.
    FolderRow() {
        addSizeConstraints(*row, 400, std::nullopt);
        row->pathControl()->show(URL::fileURLWithPath("/Users/jordan/Projects"));
        place(row);
    }

    Ref<BRXImageButton> removeButton() { return findAll<BRXImageButton>(*row).at(0); }
    // One point inside the image, enough to tell the two icons apart without comparing whole
    // pictures.
    std::uint32_t iconPixel() { return pixel(*row->imageView(), {12, 4}); }

    Ref<RVOFolderView> row = make<RVOFolderView>();
};

TEST_F(FolderRow, TheRemoveButtonAndTheShadeShowOnlyUnderThePointer) {
    EXPECT_EQ(row->frame().height(), 40);
    EXPECT_TRUE(removeButton()->isHidden());
    // The 24-point icon has 8 points on each side of it, which makes up the row's height of 40.
    EXPECT_EQ(placeIn(*row->imageView(), *row), (CGRect{8, 8, 24, 24}));
    // This point lies above the icon and the button, which both start at 8, so it shows the bare
    // background of the row.
    const auto ground = pixel(*row, {200, 2});
    hover(*row);
    EXPECT_FALSE(removeButton()->isHidden());
    EXPECT_EQ(row->layer()->backgroundColor(), BRXBrandColor::blackOverlay());
    EXPECT_NE(pixel(*row, {200, 2}), ground);
    // 400 wide, less the button's 24 and a margin of 8, gives 368.
    EXPECT_EQ(placeIn(*removeButton(), *row), (CGRect{368, 8, 24, 24}));
    movePointerAway();
    EXPECT_TRUE(removeButton()->isHidden());
    EXPECT_EQ(pixel(*row, {200, 2}), ground);
    EXPECT_EQ(removeButton()->toolTipCreationContext()->tooltipText(), "Remove exception");
    EXPECT_FALSE(removeButton()->toolTipDisplayContext().showBelow);
}

TEST_F(FolderRow, PressingRemoveHandsTheRowOn) {
    hover(*row);
    // With no callback set, the click must pass without harm.
    click(*removeButton());
    std::vector<RVOFolderView*> removed;
    row->removeCallback = [&](RVOFolderView& sender) { removed.push_back(&sender); };
    hover(*row);
    click(*removeButton());
    // A single entry shows that the second click called back once, with the row itself as sender.
    EXPECT_EQ(removed, std::vector{row.get()});
    EXPECT_TRUE(takeReportLines().empty());
}

TEST_F(FolderRow, TheIconFollowsWhetherItIsAFolder) {
    // The row starts out as a folder, so this pixel is the reference that the last check returns
    // to.
    const auto folder = iconPixel();
    row->setFolder(false);
    EXPECT_FALSE(row->isFolder());
    const auto document = iconPixel();
    EXPECT_NE(document, folder);
    row->setFolder(true);
    EXPECT_EQ(iconPixel(), folder);
}

} // namespace
} // namespace orvane
