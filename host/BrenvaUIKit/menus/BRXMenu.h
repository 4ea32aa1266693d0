#pragma once

#include "host/BrenvaUIKit/menus/BRXDropdownMenuOptionsProtocol.h"
#include "host/BrenvaUIKit/menus/TypeSelection.h"

namespace orvane {

class BRXMenuRow;

/// A list of options to choose from, as high as all its rows and without a background. Tab stops at it once; the
/// arrow keys and typing move from row to row.
class BRXMenu : public NSView {
public:
    /// A hint of whether the list is long or short. The rows are light enough to be laid out alike in both cases.
    enum class InternalStructure { table, stack };

    BRXMenu();
    ~BRXMenu() override;

    /// Runs each time the person chooses an item. Choosing leaves `selectedOption` as it is.
    std::function<void(const BRXMenuOption& option)> selectedItemChangedCallback;
    InternalStructure internalStructure = InternalStructure::table;

    BRXMenuOptions options() const;
    void setOptions(const BRXMenuOptions& options);
    bool hasContent() const { return !rows_.empty(); }
    /// The height of each item row, at least as high as its content needs. None keeps the kit's own.
    void setItemHeight(std::optional<CGFloat> height);
    /// Shows the options as they are now. The focus stays where it is.
    void reloadOptionData();
    /// Ticks the item that has the option's value, or none.
    void setSelectedOption(const BRXMenuOption& option);
    /// Forgets what was being typed, for the next showing.
    void didClose() { typing_.reset(); }

    /// The one that Tab stops at: the row with the focus, else the ticked one, else the first that can be chosen.
    BRXMenuRow* keyRow() const;

    bool isFlipped() const override { return true; }
    CGSize intrinsicContentSize() const override;
    bool keyDown(const NSEvent& event) override;

protected:
    void layout() override;

private:
    void rowsDidChange();

    std::vector<Ref<BRXMenuRow>> rows_;
    std::optional<CGFloat> itemHeight_;
    Weak<BRXMenuRow> selectedRow_;
    TypeSelection typing_;
};

} // namespace orvane
