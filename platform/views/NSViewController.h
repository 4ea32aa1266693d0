#pragma once

#include "platform/views/NSView.h"

namespace orvane {

/// Makes a view on first demand and looks after it, and owns child controllers. A view does not own its controller.
class NSViewController : public NSResponder {
public:
    NSViewController();
    ~NSViewController() override;

    /// Loads the view if need be. Never null.
    const Ref<NSView>& view();
    NSView* viewIfLoaded() const { return view_.get(); }
    bool isViewLoaded() const { return view_ != nullptr; }
    void setView(Ref<NSView> view);

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }

    NSViewController* parent() const { return parent_.get(); }
    const std::vector<Ref<NSViewController>>& children() const { return children_; }
    /// Takes the child from its former parent. Placing its view is up to the caller.
    void addChild(Ref<NSViewController> child);
    void removeFromParent();

    NSResponder* nextResponder() const override;

protected:
    /// Calls `setView`. The default makes a plain view.
    virtual void loadView();
    virtual void viewDidLoad() {}
    // These four follow the view into and out of a window.
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}

private:
    friend class NSView;

    void viewWillMove(bool intoWindow);
    void viewDidMove(bool intoWindow);

    Ref<NSView> view_;
    std::string title_;
    Weak<NSViewController> parent_;
    std::vector<Ref<NSViewController>> children_;
    bool willBeInWindow_ = false;
    bool isInWindow_ = false;
};

} // namespace orvane
