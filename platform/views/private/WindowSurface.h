#pragma once

#include "platform/views/NSWindow.h"

#include <QMouseEvent>
#include <QWidget>

namespace orvane {

/// The desktop's window: the one Qt widget that a window's layers are painted into and that its events come from.
class WindowSurface final : public QWidget {
public:
    /// The surface lives until `retire`.
    static WindowSurface* open(NSWindow& window);
    explicit WindowSurface(NSWindow& window);
    /// Goes away once Qt is no longer inside it.
    void retire();

    /// Null once retired.
    NSWindow* owner() const { return window_.get(); }
    QRect toWidget(const CGRect& rectInWindow) const;

    void followFrame(const CGRect& former, const CGRect& frame);
    /// Forgets the limits that were learnt from the content as the person resized the window.
    void resetSizeLimits();
    void repaintLater(const CGRect& damage);
    /// Moves the pixels already painted in `area` by `by`, in the window's coordinates, and repaints what comes into
    /// view; or repaints the whole area where what was painted there is not yet shown, or can't be moved whole.
    void moveLater(const CGRect& area, CGPoint by);
    void showCursor(NSCursor cursor);
    void paintEditors(CGContext& context);
    void sendKey(QKeyEvent& key);

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void paintThroughPainter(QPainter& painter, const QRegion& asked, NSWindow& window);
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void countClick(const QMouseEvent& press);
    void sendPointer(NSEvent::Type type, const QSinglePointEvent& pointer);

    Weak<NSWindow> window_;
    /// What was painted last, which the desktop's store of the window's pixels still holds.
    std::pair<CGSize, CGFloat> paintedSizeAndScale_;
    /// Asked for since the last paint.
    QRegion damage_;
    NSCursor cursor_ = NSCursor::arrow;
    int clickCount_ = 1;
    QPointF lastClickPosition_;
    quint64 lastClickTime_ = 0;
    bool isFollowingDesktop_ = false;
    /// The last size from the desktop that the content could not take.
    QSize refusedSize_;
    Subscription windowUpdates_;
};

} // namespace orvane
