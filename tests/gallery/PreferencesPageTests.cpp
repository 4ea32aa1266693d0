/*
 * Shows the preferences page in a window and measures where the sidebar, its entries and the
 * panel's text lie, first with full entries and then as icons alone. The fixture finds the three
 * entries first and derives the sidebar and the frame from them by walking up the superviews, so a
 * change in nesting moves what the test measures.
 */
#include "Orvane/screens/preferences/PreferencesMenuItemView.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "tests/support/host/HostTest.h"

namespace orvane::gallery {
namespace {

/// The page's small preferences window: a sidebar of entries beside the open panel.
class PreferencesPage : public HostTest {
protected:
    void SetUp() override {
        root_ = show(findPage("screens/preferences")->make(), GalleryPage::standardSize).contentView();
        settle();
        entries_ = findAll<PreferencesMenuItemView>(*root_);
        // A fatal failure in SetUp skips the test body, and front() below needs at least one
        // entry.
        ASSERT_EQ(entries_.size(), 3u);
        sidebar_ = entries_.front()->superview();
    }

    /// The framed window: the sidebar's ground, then the stack of the sidebar and the panel.
    NSView& frame() { return *sidebar_->superview()->superview()->superview(); }
    NSTextField& panelText() {
        for (const auto& field : findAll<NSTextField>(frame())) {
            if (field->stringValue().starts_with("Start protection"))
                return *field;
        }
        throw std::runtime_error("the panel shows no text");
    }

    NSView* root_ = nullptr;
    std::vector<Ref<PreferencesMenuItemView>> entries_;
    NSView* sidebar_ = nullptr;
};

TEST_F(PreferencesPage, ThePanelTakesTheRoomBesideTheSidebarWhoseEntriesAreAllAsWide) {
    const CGRect sidebar = placeIn(*sidebar_, frame());
    EXPECT_EQ(sidebar.origin.x, 0) << "the sidebar stands at the window's edge";
    // The text has to end 56 short of the right edge: in a frame 600 wide, at 544.
    EXPECT_EQ(placeIn(panelText(), frame()).maxX(), frame().bounds().width() - 56) << "the panel reaches the other";
    for (const auto& entry : entries_)
        EXPECT_EQ(placeIn(*entry, frame()).size.width, sidebar.size.width - 24) << entry->accessibilityTitle();

    click(*findNamed<BRXTextButton>(*root_, "Icons only"));
    settle();
    const CGRect narrow = placeIn(*sidebar_, frame());
    EXPECT_EQ(narrow.size.width, 64);
    for (const auto& entry : entries_) {
        const CGRect icon = placeIn(*entry, frame());
        // With the sidebar at 64, an icon's entry must be narrower than 40, so it no longer fills
        // the row as the full entries do.
        EXPECT_LT(icon.size.width, narrow.size.width - 24);
        EXPECT_EQ(icon.midX(), narrow.midX()) << "an icon alone stands in the middle";
    }
    EXPECT_EQ(placeIn(panelText(), frame()).maxX(), frame().bounds().width() - 56);
}

} // namespace
} // namespace orvane::gallery
