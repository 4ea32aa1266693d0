#pragma once

#include "Orvane/dashboard/charts/BRGraphPresenterProtocol.h"
#include "platform/views/NSView.h"

namespace orvane {

/// The base of the chart views: it holds the styles, the host's hover and selection callbacks and the pointer
/// tracking, and passes styles, choices and the pointer on to the layers that draw, its presenters.
///
/// A subclass makes its layers as members, so that they exist when `setup` runs, right after construction.
///
/// - Shows: what its layers draw.
/// - States: the sample under the pointer and the selected one, each in its style.
/// - Keys: none.
/// - Accessibility: none of its own.
/// - Reports: the hovered sample to `hoverAction` and the clicked one to `selectAction`.
/// - Owner: the card or screen that shows it.
class BRGraphViewBase : public NSView, public BRGraphPresenterDelegate {
public:
    using IndexAction = std::function<void(std::optional<int> index)>;

    explicit BRGraphViewBase(const CGRect& frame = {});

    /// Gets the column under the pointer, or none. Only the pointer calls it, not `hover`.
    IndexAction hoverAction;
    /// Gets the column that a click selected, or none. Only clicks call it, not `select`.
    IndexAction selectAction;

    /// The layers that draw, in drawing order. Each is the view's to own.
    virtual std::vector<BRGraphPresenterProtocol*> presenters() { return {}; }

    bool isEnabled() const { return isEnabled_; }
    /// A view that isn't enabled doesn't follow the pointer.
    void setEnabled(bool enabled);

    /// Empty for a key that isn't set.
    std::any graphAttribute(const BRGraphStyleAttributeName& key) const;
    /// An empty value removes the key. The layers are styled again.
    void setGraphAttribute(const BRGraphStyleAttributeName& key, std::any value);
    const BRGraphStyleAttributes& graphAttributes() const { return graphAttributes_; }

    /// Tells every presenter that the styles may have changed.
    virtual void updateStyle();
    /// Select the column with this index in every presenter, or none, without calling the host back.
    virtual void select(std::optional<int> index);
    virtual void hover(std::optional<int> index);
    /// The style of a presenter: the one stored under the key.
    std::any styleValue(const BRGraphPresenterProtocol& presenter, const BRGraphStyleAttributeName& key) override;

    void presenterDidHover(std::optional<int> index) override;
    void presenterDidSelect(std::optional<int> index) override;
    void presenterDidChangeSize() override;

    /// The presenters too.
    void setNeedsDisplay() override;
    void setNeedsLayout() override;
    void updateTrackingAreas() override;

    /// A view whose columns are selectable takes the click; otherwise it goes on to the views behind.
    bool mouseDown(const NSEvent& event) override;
    void mouseDragged(const NSEvent& event) override;
    void mouseEntered(const NSEvent& event) override;
    void mouseMoved(const NSEvent& event) override;
    void mouseExited(const NSEvent& event) override;

protected:
    /// Overrides call it first.
    virtual void setup();
    void didConstruct() override;

    BRGraphStyleAttributes graphAttributes_;

private:
    /// What the presenters report of one pointer event, handed to the host once all of them have had it.
    struct PointerReports {
        /// Whether the pointer is over the presenter being told, or over none of them.
        bool countsMiss = true;
        std::optional<std::optional<int>> hovered, selected;

        void add(std::optional<std::optional<int>>& report, std::optional<int> index) const;
    };

    void sendPointer(const NSEvent& event, void (BRGraphPresenterProtocol::*handler)(CGPoint));

    bool isEnabled_ = true;
    PointerReports* pointerReports_ = nullptr;
};

} // namespace orvane
