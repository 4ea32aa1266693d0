#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// Where along a stack a view is drawn to. Top and bottom are the same as leading and trailing.
enum class NSStackViewGravity { leading = 1, center = 2, trailing = 3, top = leading, bottom = trailing };

enum class NSStackViewDistribution {
    /// Spare room goes between the gravities.
    gravityAreas = -1,
    /// The views take up the whole length, by their own priorities or in equal shares.
    fill,
    fillEqually,
};

/// Arranges views in a row or a column.
///
/// Only keeping the views inside the stack is required. Spacing, alignment, centring and hugging all yield to a
/// required constraint. The stack may have subviews that it does not arrange.
class NSStackView : public NSView {
public:
    /// Just below the content hugging of a view: a stack with room to spare stretches only views without a size.
    static constexpr LayoutPriority defaultHuggingPriority = 249.9f;

    using NSView::NSView;

    NSUserInterfaceLayoutOrientation orientation() const { return orientation_; }
    virtual void setOrientation(NSUserInterfaceLayoutOrientation orientation);
    /// An attribute across the stack; its width or height makes the views fill it. Any other means the centre.
    NSLayoutAttribute alignment() const;
    void setAlignment(NSLayoutAttribute alignment);
    void setDistribution(NSStackViewDistribution distribution);
    CGFloat spacing() const { return spacing_; }
    void setSpacing(CGFloat spacing);
    std::optional<CGFloat> customSpacing(const NSView& afterView) const;
    /// Only for an arranged view, and for as long as it is one.
    virtual void setCustomSpacing(CGFloat spacing, const NSView& afterView);
    const NSEdgeInsets& edgeInsets() const { return edgeInsets_; }
    void setEdgeInsets(const NSEdgeInsets& insets);
    /// Whether a hidden view gives up its room and its spacing, as it does at first.
    bool detachesHiddenViews() const { return detachesHiddenViews_; }
    void setDetachesHiddenViews(bool detaches);
    /// How strongly the stack's edges and its views are drawn to each other. Content hugging plays no part.
    LayoutPriority huggingPriority(NSUserInterfaceLayoutOrientation orientation) const;
    void setHuggingPriority(LayoutPriority priority, NSUserInterfaceLayoutOrientation orientation);

    /// Gravity by gravity, hidden views included.
    NSViews arrangedSubviews() const;
    NSViews views(NSStackViewGravity gravity) const;
    /// The gravity's former views leave the stack.
    void setViews(const NSViews& views, NSStackViewGravity gravity);
    void addView(Ref<NSView> view, NSStackViewGravity gravity);
    void insertView(Ref<NSView> view, std::size_t index, NSStackViewGravity gravity);
    /// After the last view, in its gravity.
    void addArrangedSubview(Ref<NSView> view);
    /// At an index of `arrangedSubviews`, in the gravity of its neighbour.
    void insertArrangedSubview(Ref<NSView> view, std::size_t index);
    /// Takes a view out of the arrangement and out of the stack, as its `removeFromSuperview` does.
    void removeView(NSView& view);

    const NSView* viewForFirstBaselineLayout() const override;

protected:
    void addLayoutRelations(LayoutRelations& relations) const override;
    void willRemoveSubview(NSView& subview) override;
    void subviewVisibilityDidChange(NSView& subview) override;

private:
    struct Entry {
        NSView* view{};
        NSStackViewGravity gravity{};
        std::optional<CGFloat> customSpacing;
    };
    struct Edges;

    std::vector<Entry> attachedEntries() const;
    Edges edges(NSUserInterfaceLayoutOrientation orientation) const;
    void addRelationsAlong(LayoutRelations& relations, const std::vector<Entry>& entries) const;
    void addRelationsAcross(LayoutRelations& relations, const std::vector<Entry>& entries) const;
    void arrangementDidChange();

    /// Sorted by gravity.
    std::vector<Entry> entries_;
    NSUserInterfaceLayoutOrientation orientation_ = NSUserInterfaceLayoutOrientation::horizontal;
    NSLayoutAttribute alignment_ = NSLayoutAttribute::centerY;
    NSStackViewDistribution distribution_ = NSStackViewDistribution::gravityAreas;
    CGFloat spacing_ = 8;
    NSEdgeInsets edgeInsets_;
    bool detachesHiddenViews_ = true;
    std::array<LayoutPriority, 2> huggingPriorities_{defaultHuggingPriority, defaultHuggingPriority};
};

} // namespace orvane
