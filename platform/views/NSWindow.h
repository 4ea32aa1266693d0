#pragma once

#include "platform/core/NSNotificationCenter.h"
#include "platform/layers/animation/PropertyAnimator.h"
#include "platform/views/NSScreen.h"
#include "platform/views/NSViewController.h"
#include "platform/views/PopUpOptions.h"

namespace orvane {

class PointerRouter;
class WindowFrameView;
class WindowSurface;

/// How a sheet ended. Any number may serve.
using ModalResponse = int;

namespace NSModalResponse {

inline constexpr ModalResponse cancel = 0;
inline constexpr ModalResponse OK = 1;
inline constexpr ModalResponse stop = -1000;
/// The sheet ended because its window did.
inline constexpr ModalResponse abort = -1001;

} // namespace NSModalResponse

/// Shows a tree of views and brings events to it.
///
/// A window stands on the desktop, or is attached to another as a sheet or a pop-up. Attached windows have their own
/// layout and first responder, but are drawn inside the window at the top. Whoever opens a window on the desktop keeps
/// it alive; an attached one is kept by its parent.
class NSWindow : public NSResponder {
public:
    /// Its object is the new first responder.
    static constexpr NSNotification::Name didChangeFirstResponderNotification = "NSWindowDidChangeFirstResponder";
    /// Its object is the window at the top, after a sheet or pop-up has come into it or gone from it.
    static constexpr NSNotification::Name didChangeAttachedWindowsNotification = "NSWindowDidChangeAttachedWindows";

    /// Animates a change in the current animation context.
    struct Animator {
        void setFrame(const CGRect& frame) const;

        NSWindow& window;
    };

    /// Without a size, a sheet or pop-up takes that of its content.
    explicit NSWindow(CGSize contentSize = {});
    ~NSWindow() override;

    // Content

    NSView* contentView() const { return contentView_.get(); }
    /// The view is made to fill the window.
    void setContentView(Ref<NSView> view);
    NSViewController* contentViewController() const { return contentViewController_.get(); }
    void setContentViewController(Ref<NSViewController> controller);
    /// The view under the content view. Its layer has the background, and an attached window's corners and shadow.
    NSView& frameView() const;
    const std::string& title() const { return title_; }
    void setTitle(std::string title);

    // Size

    /// With y up: on the desktop, or for an attached window in the window at the top. It has no title bar.
    const CGRect& frame() const { return frame_; }
    void setFrame(const CGRect& frame);
    /// Keeps the top left corner.
    void setContentSize(CGSize size);
    Animator animator() { return {*this}; }
    /// Lays out the content, and takes the size that constraints stronger than the window's ask for.
    void layoutIfNeeded();
    /// Maximises the window at the top, or restores it.
    void zoom();
    bool isZoomed() const;
    /// The screen that the desktop says the window is on; before the window is first shown, the primary screen, where
    /// it opens. An attached window has that of the window at the top.
    std::optional<NSScreen> screen() const;

    // Showing

    void makeKeyAndOrderFront();
    bool isVisible() const;
    /// Ends all that is attached. A sheet ends with `stop`.
    void close();
    /// Runs when a window on the desktop closes, whoever closed it.
    std::function<void()> onClose;

    /// Lays out and brings the layers up to date now rather than at the end of this turn.
    void displayIfNeeded();
    /// The handler runs after each layout of the window, before it is painted.
    Subscription observeUpdates(std::function<void()> handler) { return updateObservers_.add(std::move(handler)); }
    /// The handler runs each time the window at the top has put its pixels on the desktop.
    Subscription observePaints(std::function<void()> handler) { return paintObservers_.add(std::move(handler)); }
    /// The window at the top with all that is attached, painted afresh at any scale.
    CGImage snapshot(CGFloat scale = 1);

    // Sheets and pop-ups

    /// While the sheet is up this window gets no events. The completion runs exactly once, as the sheet ends.
    void beginSheet(Ref<NSWindow> sheet, std::function<void(ModalResponse)> completionHandler = nullptr);
    /// Harmless for what is no sheet of this window.
    void endSheet(NSWindow& sheet, ModalResponse returnCode = NSModalResponse::stop);
    /// The frontmost.
    NSWindow* attachedSheet() const;
    NSWindow* sheetParent() const;

    /// Shows `popUp` beside a view of this window, and keeps it there and inside the window at the top. It also closes
    /// when the view goes. `onClose` runs exactly once.
    void showPopUp(Ref<NSWindow> popUp, NSView& anchor, PopUpOptions options, std::function<void()> onClose = nullptr);
    NSWindow* parentWindow() const;
    /// The view that a pop-up points at, for as long as the pop-up is shown.
    NSView* popUpAnchor() const;
    NSWindow& topLevelWindow();
    /// The sheets and pop-ups drawn inside this window, from back to front. Only the window at the top has any.
    const std::vector<Ref<NSWindow>>& attachedWindows() const { return attached_; }

    // Events

    /// Takes an event in this window's coordinates to whichever window it is really for. A key that nothing wants
    /// returns false.
    bool sendEvent(NSEvent event);
    /// Whether keys come here rather than to a sheet or menu in front.
    bool isKeyWindow() const;
    /// Offers a key that the focus has left to the window's views, for a default or cancel button. A kind of window may
    /// add buttons of its own choosing.
    virtual bool performKeyEquivalent(const NSEvent& event);

    /// The window itself when no view is.
    NSResponder* firstResponder() const;
    /// Null ends all editing. Returns whether `responder` now is the first.
    bool makeFirstResponder(NSResponder* responder);
    void selectNextKeyView() { selectKeyView(1); }
    /// Gives the focus to the first view under `view`, or `view` itself, that Tab would stop at and that takes it, and
    /// scrolls it into sight. With none, the focus stays where it was and the result is false.
    bool selectFirstKeyView(NSView& view);
    /// Whether the focus in this window should be marked: it takes the keys, and the keyboard was used more recently
    /// than the pointer.
    bool isNavigatingByKeyboard() const;

    /// For the rest of the platform layer: the desktop's window, which is made on first demand.
    WindowSurface& surface();
    /// Where this window's coordinates start in those of the window at the top.
    CGPoint originInTopLevelWindow() const { return attachment_ ? frame_.origin : CGPoint{}; }

protected:
    void willDestroy() override;

private:
    friend class NSApplication;
    friend class NSView;
    friend class PointerRouter;
    friend class WindowSurface;

    struct Attachment {
        NSWindow* parent;
        std::function<void(ModalResponse)> completion;
        /// Both only for a pop-up.
        std::optional<PopUpOptions> popUp;
        Weak<NSView> anchor;

        bool takesEvents() const { return !popUp || popUp->behavior == PopUpOptions::Behavior::menu; }
    };

    void setNeedsUpdate();
    Compositor& compositor();
    void applyFrame(const CGRect& frame);
    void layoutDirectionDidChange();

    void attach(Ref<NSWindow> child, Attachment attachment);
    void detach(ModalResponse returnCode);
    void detachChildren();
    void layoutAttachedWindows();
    void layoutAsSheet(CGSize room);
    void layoutAsPopUp(CGSize room);

    const NSWindow& top() const { return attachment_ ? attachment_->parent->top() : *this; }
    NSWindow& keyWindow();
    bool sendKey(NSEvent event);
    /// In a pop-up, as in a menu, Return that nothing took chooses the view that was seen to have the focus.
    bool chooseFocusedItem(const NSEvent& event);
    static bool monitorsTake(const NSEvent& event);
    void selectKeyView(int step);
    /// Tells the first responders of the window at the top and of all that is attached.
    void tellFocusMarking();
    void viewWillBecomeUnavailable(NSView& view);
    void firstResponderDidChange();

    Ref<WindowFrameView> frameView_;
    Ref<NSView> contentView_;
    Ref<NSViewController> contentViewController_;
    /// Holds the frame view's layer, and over it those of attached windows. For a sheet it dims what lies behind.
    Ref<CALayer> rootLayer_ = make<CALayer>();
    std::string title_;
    CGRect frame_;
    PropertyAnimator frameAnimator_;
    Weak<NSResponder> firstResponder_;
    bool isChangingFirstResponder_ = false;
    CallbackList<void()> updateObservers_;
    CallbackList<void()> paintObservers_;
    std::optional<Attachment> attachment_;

    // These serve only in the window at the top.
    std::vector<Ref<NSWindow>> attached_;
    std::unique_ptr<Compositor> compositor_;
    std::unique_ptr<PointerRouter> pointerRouter_;
    WindowSurface* surface_ = nullptr;
    bool needsUpdate_ = false;
    bool isUpdating_ = false;
    bool isNavigatingByKeyboard_ = false;
};

} // namespace orvane
