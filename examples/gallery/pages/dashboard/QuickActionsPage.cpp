/*
 * Shows three pairs of tiles, each pair differing in one state: enabled or not for the open and
 * switch tiles, used or not for the locked ones. The make functions follow one path: create a tile
 * of the common width, set it up for an action type, attach an action to the button of that type,
 * and set the state last. The actions report into one shared note at the foot of the page.
 */
#include "Orvane/artwork/Icons.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/samples/dashboard/SampleQuickAction.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

using Tile = QuickActionContentViewBase;

/// The tiles of this page all have one width.
Ref<SampleQuickAction> makeTile(const BRXVectorImage& icon, std::string title, std::string subtitle) {
    auto tile = make<SampleQuickAction>(icon, std::move(title), std::move(subtitle));
    // Only the width is fixed, so tiles line up whatever the length of their texts, and the height
    // stays free.
    activate(tile->widthAnchor() == 340);
    return tile;
}

class QuickActionsPage final : public CataloguePage {
public:
    QuickActionsPage()
        : CataloguePage("Quick actions",
                        "Tiles that open a feature or switch it, enabled and disabled, and locked until first used. "
                        "Click a tile to try it.") {}

private:
    void viewDidLoad() override {
        addSection("Open", row({captioned(makeOpen(true), "Enabled"), captioned(makeOpen(false), "Disabled")}, 24));
        addSection("Switch",
                   row({captioned(makeSwitch(true), "Enabled"), captioned(makeSwitch(false), "Disabled")}, 24));
        addSection("Locked",
                   row({captioned(makeLocked(false), "Not used yet"), captioned(makeLocked(true), "Used once")}, 24));
        addSection("What the tiles did", outcome_);
    }

    Ref<Tile> makeOpen(bool enabled) {
        const auto tile = makeTile(vectorImages::ic_24_malware(), "Smart scan", "Checks where threats hide most");
        // The action type and the button go together: open with openButton() here, toggle with
        // toggleButton() in makeSwitch.
        tile->setup(Tile::ActionType::open, "quick.smartScan");
        tile->openButton()->setAccessibilityLabel("Smart scan");
        tile->openButton()->actionBlock =
            weakly(this, [this](auto&) { outcome_->setStringValue("Smart scan opened"); });
        // The disabled tile has the same action as the enabled one, so this flag is the only
        // difference between the two.
        tile->setEnabled(enabled);
        return tile;
    }

    Ref<Tile> makeSwitch(bool enabled) {
        const auto tile = makeTile(vectorImages::ic_24_vpn_protection(), "VPN", "Connected to Zurich");
        tile->setup(Tile::ActionType::toggle, "quick.vpn");
        const auto toggle = tile->toggleButton();
        toggle->setAccessibilityLabel("VPN");
        toggle->actionBlock = weakly(this, [this](BRXStatefulView& sender) {
            // Reads the selected state as the new one, which relies on the button having changed
            // it before its action runs.
            outcome_->setStringValue(sender.isSelected() ? "VPN switched on" : "VPN switched off");
        });
        tile->setEnabled(enabled);
        return tile;
    }

    Ref<Tile> makeLocked(bool used) {
        const auto tile =
            makeTile(vectorImages::ic_24_lock_filled(), "Password Guard", "Finds your passwords in leaks");
        tile->setup(Tile::ActionType::open, "quick.passwordGuard");
        tile->openButton()->setAccessibilityLabel("Password Guard");
        // A plain pointer, because the tile holds the button and the button holds the action: a
        // counted reference in there would keep the tile alive for good.
        Tile* const held = tile.get();
        tile->openButton()->actionBlock = weakly(this, [this, held](auto&) {
            held->setUsed(true);
            outcome_->setStringValue("Password Guard opened, and no longer dimmed");
        });
        // Both tiles of the pair are locked, and the used flag alone tells them apart. A click
        // sets that flag, which brings the first tile to the state of the second.
        tile->setLocked(true);
        tile->setUsed(used);
        return tile;
    }

    Ref<NSTextField> outcome_ = note("Nothing yet");
};

const PageRegistration<QuickActionsPage> registration("dashboard/quick-actions");

} // namespace
} // namespace orvane::gallery
