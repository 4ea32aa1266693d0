#pragma once

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/BrenvaUIKit/menus/BRXDropdownMenuOptionsProtocol.h"
#include "platform/graphics/text/TextLayout.h"

namespace orvane {

/// One row of a `BRXMenu`. It draws its own text and uses no constraints, so that hundreds cost little.
class BRXMenuRow final : public BRXStatefulView {
public:
    explicit BRXMenuRow(BRXMenuOption option);

    const BRXMenuOption& option() const { return option_; }
    /// Asks the option afresh for all that it shows.
    void reload();
    /// With room for the tick of a selected row.
    CGSize naturalSize() const { return naturalSize_; }
    /// The least height of an item row, or none for the kit's own. A header keeps its own.
    void setItemHeight(std::optional<CGFloat> height);

    bool isFlipped() const override { return true; }
    bool canBecomeKeyView() const override;
    bool keyDown(const NSEvent& event) override;

protected:
    bool isActionable() const override { return !isHeader_; }
    void layout() override;
    void updateLayer() override;
    void draw(CGContext& context) override;

private:
    struct Accessory {
        Ref<NSView> view;
        CGSize size;
    };

    Accessory adopt(Ref<NSView> view);
    /// Vertically centred, `start` from the leading edge.
    CGRect slot(CGFloat start, CGSize size) const;
    CGFloat titleStart() const;
    CGFloat titleWidth() const;

    BRXMenuOption option_;
    bool isHeader_ = false;
    std::optional<TextLayout> title_;
    /// The icon and the leading view, as far as there are any.
    std::vector<Accessory> leading_;
    Accessory content_, trailing_;
    CGSize naturalSize_;
    std::optional<CGFloat> itemHeight_;
};

} // namespace orvane
