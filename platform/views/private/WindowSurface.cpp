/*
 * Joins a window to its Qt widget: Qt's events go in as `NSEvent`s, and the window's layers come
 * out as pixels. Window coordinates have y up and widget coordinates y down, so each crossing
 * flips y by the height of the window's frame. Size changes run both ways, and
 * `isFollowingDesktop_` keeps one that came from the desktop from being sent back. Damage gathers
 * in `damage_` until `paintEvent`, and `moveLater` consults it before it reuses painted pixels.
 * After `retire` the owner is null and the event handlers do nothing of their own.
 */
#include "platform/views/private/WindowSurface.h"

#include "platform/graphics/private/Canvas.h"
#include "platform/graphics/private/QtConversions.h"
#include "platform/layers/Compositor.h"
#include "platform/views/accessibility/private/AccessibilityBridge.h"
#include "platform/views/private/KeyTranslation.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

/// A notch of a wheel is 120 units, and scrolls three lines of this height by default.
constexpr CGFloat pointsPerWheelUnit = 20.0 / 120;

// Rounds to whole points and never goes below 1 by 1, so an empty window still has a widget with a
// size.
QSize widgetSize(CGSize size) {
    return QSizeF(size.width, size.height).toSize().expandedTo({1, 1});
}

} // namespace

WindowSurface* WindowSurface::open(NSWindow& window) {
    // Ownership passes to the surface itself: `retire` schedules its deletion.
    return std::make_unique<WindowSurface>(window).release();
}

WindowSurface::WindowSurface(NSWindow& window) : window_(window) {
    // Qt then doesn't erase the widget before a paint, so `paintEvent` has to fill the whole
    // region it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without this Qt reports moves only while a button is down, and nothing would be hovered.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(toQt(window.title()));
    resetSizeLimits();
    resize(widgetSize(window.frame().size));
    windowUpdates_ = window.observeUpdates([] { AccessibilityBridge::shared().setNeedsReport(); });
}

void WindowSurface::retire() {
    // Cleared first, so that events sent by `hide` no longer reach the window.
    window_ = nullptr;
    hide();
    AccessibilityBridge::shared().setNeedsReport();
    deleteLater();
}

QRect WindowSurface::toWidget(const CGRect& rect) const {
    const CGFloat height = owner() ? owner()->frame().height() : 0;
    // With a height of 100, a rectangle from y 10 to 30 becomes 70 to 90 from the top. Fractions
    // are rounded outwards, so that no touched pixel is missed.
    return toQt(CGRect{rect.minX(), height - rect.maxY(), rect.width(), rect.height()}).toAlignedRect();
}

void WindowSurface::followFrame(const CGRect& former, const CGRect& frame) {
    // The change began in `resizeEvent`, so the widget already has the size that the desktop gave
    // it.
    if (isFollowingDesktop_)
        return;
    resetSizeLimits();
    // A widget is placed by its top left corner, so the upper edge is what counts. If it rises
    // from 500 to 520, the shift is -20, which is up in Qt's coordinates; growth at the lower edge
    // moves nothing.
    if (const QPoint shift = QPointF(frame.minX() - former.minX(), former.maxY() - frame.maxY()).toPoint();
        !shift.isNull())
        move(pos() + shift);
    resize(widgetSize(frame.size));
}

void WindowSurface::resetSizeLimits() {
    refusedSize_ = {};
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(0, 0);
}

void WindowSurface::repaintLater(const CGRect& damage) {
    const QRect area = toWidget(damage) & rect();
    // Remembered apart from Qt's own region, as `moveLater` must know which pixels are out of
    // date.
    damage_ += area;
    update(area);
}

void WindowSurface::moveLater(const CGRect& area, CGPoint by) {
    const CGFloat scale = devicePixelRatio();
    const QRectF exact =
        toQt(CGRect{area.minX(), owner()->frame().height() - area.maxY(), area.width(), area.height()});
    const QRect rect = exact.toAlignedRect() & this->rect();
    const QPointF shift(by.x, -by.y);
    // Tells whether a coordinate falls on a device pixel: at scale 2, 10.25 is pixel 20.5 and
    // fails. The small tolerance absorbs floating-point error.
    const auto isWhole = [scale](qreal value) { return std::abs(value * scale - std::round(value * scale)) < 1e-6; };
    const bool isOnPixels = isWhole(exact.left()) && isWhole(exact.top()) && isWhole(exact.right() + 1e-9) &&
                            isWhole(exact.bottom() + 1e-9) && isWhole(shift.x()) && isWhole(shift.y());
    // Editors are child widgets painted over the layers, so moving the pixels there would drag
    // their picture along.
    const bool liesUnderAnEditor =
        std::ranges::any_of(findChildren<QWidget*>(Qt::FindDirectChildrenOnly), [&](const QWidget* editor) {
            return !editor->isHidden() && editor->geometry().intersects(rect);
        });
    // Pixels still waiting for a paint are stale, and a move would carry them out of the region
    // that is to be repainted.
    if (!isOnPixels || damage_.intersects(rect) || liesUnderAnEditor || rect.isEmpty() || scale != std::round(scale))
        return repaintLater(area);
    // Qt moves the pixels in its store of the window's, and asks for a paint of what the move uncovered.
    scroll(static_cast<int>(std::lround(shift.x())), static_cast<int>(std::lround(shift.y())), rect);
}

void WindowSurface::showCursor(NSCursor cursor) {
    // Indexed by the value of `NSCursor`, so the order here must match that of the enumeration.
    constexpr Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::IBeamCursor};
    if (std::exchange(cursor_, cursor) != cursor)
        setCursor(shapes[static_cast<int>(cursor)]);
}

void WindowSurface::paintEditors(CGContext& context) {
    const CGContext::SavedState saved(context);
    context.orient(true, {{}, owner()->frame().size});
    // Only direct children are visited, since `DrawChildren` brings in those further down.
    for (QWidget* editor : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // `render` puts the top left of the masked region at the target point, so the mask's own
        // inset is added. An editor at (50, 20) whose mask starts at (3, 2) is drawn at (53, 22).
        if (QPainter* painter = context.canvas().painter(); painter && !editor->isHidden() && !editor->isWindow())
            editor->render(painter, editor->pos() + editor->mask().boundingRect().topLeft(), editor->mask(),
                           QWidget::DrawChildren);
    }
}

void WindowSurface::paintEvent(QPaintEvent* event) {
    const auto window = window_.lock();
    if (!window)
        return;
    const CGFloat scale = devicePixelRatio();
    const CGSize size = window->frame().size;
    const QRect content({}, widgetSize(size));
    const QRegion& asked = event->region();
    // Emptied before the painting, so damage that is reported during it is kept for the next
    // paint.
    damage_ = {};
    // The layers are painted straight into the pixels that Qt keeps of the window and shows the desktop, which hold
    // what was painted before. Pixels that nothing has painted yet are clear, as a new picture's are.
    QPoint offset;
    auto* store = dynamic_cast<QImage*>(redirected(&offset));
    // Painting in place needs an image that begins at this widget's corner and has the same scale.
    // Anything else goes through `paintThroughPainter`.
    const bool fits = store && offset.isNull() && store->devicePixelRatio() == scale;
    auto canvas = fits ? CGContext::Canvas::over(*store, size, scale) : nullptr;
    const bool isInPlace = canvas != nullptr;
    // After a change of size or scale the old pixels no longer fit the content, so each area is
    // cleared before the layers go over it.
    const bool isNewSize = isInPlace && std::exchange(paintedSizeAndScale_, {size, scale}) != std::pair(size, scale);
    if (canvas) {
        // This block ends the context before the painter below opens on the same pixels, as Qt
        // allows one active painter on a device.
        CGContext context(std::move(canvas));
        const CGAffineTransform toWindow = CGAffineTransform::verticalFlip({{}, size});
        // Each rectangle costs a whole pass over the layers, so more than eight are merged into
        // their bounding rectangle.
        for (const QRect& area : asked.rectCount() > 8 ? QRegion(asked.boundingRect()) : asked) {
            const CGContext::SavedState saved(context);
            context.clip(toWindow.apply(fromQt(area)));
            if (isNewSize) {
                context.setBlendMode(CGBlendMode::clear);
                context.fill(CGRect{{}, size});
                context.setBlendMode(CGBlendMode::normal);
            }
            window->compositor().paint(context);
        }
    }

    QPainter painter(this);
    // Pixels are replaced, not blended with what the store held before.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!isInPlace) // A device of another kind, which only a painter reaches: each area is painted apart.
        paintThroughPainter(painter, asked, *window);
    // The widget can be larger than the content, as when the desktop insists on a size that was
    // refused.
    for (const QRect& uncovered : asked - content)
        painter.fillRect(uncovered, toQt(NSColor::windowBackground()));
    painter.end();
    window->paintObservers_.call();
}

void WindowSurface::paintThroughPainter(QPainter& painter, const QRegion& asked, NSWindow& window) {
    const CGFloat scale = devicePixelRatio();
    const CGSize size = window.frame().size;
    for (const QRect& area : asked.rectCount() > 8 ? QRegion(asked.boundingRect()) : asked) {
        const CGRect rect = fromQt(QRectF(area));
        const CGImage picture = CGContext::render(rect.size, scale, [&](CGContext& context) {
            // Brings the area's lower left corner to the picture's origin. With a height of 100,
            // the area from 10 to 30 below the top spans 70 to 90 in the window, so the content
            // moves down by 70.
            context.translateBy(-rect.minX(), -(size.height - rect.maxY()));
            window.compositor().paint(context);
        });
        if (picture)
            painter.drawImage(QRectF(area), picture.storage()->pixels);
    }
}

// What sizes the content can take shows only when it is laid out. Once it refuses one, the window manager is given the
// limit, and so stops the drag there. One that insists has its way, and the content is clipped.
void WindowSurface::resizeEvent(QResizeEvent*) {
    const auto window = window_.lock();
    const QSize given = size();
    // A resize that the window itself asked for through `followFrame` ends here.
    if (!window || given == widgetSize(window->frame().size))
        return;
    isFollowingDesktop_ = true;
    window->setContentSize({1.0 * given.width(), 1.0 * given.height()});
    window->displayIfNeeded(); // Qt paints straight after.
    isFollowingDesktop_ = false;

    const QSize taken = widgetSize(window->frame().size);
    // The same size refused twice running means that the desktop insists, so no further limits are
    // set.
    if (taken == given || std::exchange(refusedSize_, given) == given)
        return;
    // If 200 wide is given and the content takes 300, the minimum becomes 300. On a side that
    // wasn't too small, a minimum above the size taken is lowered to it. `most` mirrors this.
    const QSize least(taken.width() > given.width() ? taken.width() : std::min(minimumWidth(), taken.width()),
                      taken.height() > given.height() ? taken.height() : std::min(minimumHeight(), taken.height()));
    const QSize most(taken.width() < given.width() ? taken.width() : std::max(maximumWidth(), taken.width()),
                     taken.height() < given.height() ? taken.height() : std::max(maximumHeight(), taken.height()));
    setMinimumSize(least);
    setMaximumSize(most);
}

void WindowSurface::closeEvent(QCloseEvent*) {
    if (const auto window = window_.lock()) {
        // Children are detached before the callback runs, and the locked reference keeps the
        // window alive until it returns.
        window->detachChildren();
        invokeCallback(*window, window->onClose);
    }
}

bool WindowSurface::event(QEvent* event) {
    using Type = NSEvent::Type;
    const auto window = window_.lock();
    if (!window)
        return QWidget::event(event);

    // The person has let go of the window's edge, and the content may be another by the next time.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress ||
        event->type() == QEvent::Leave)
        resetSizeLimits();

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<QMouseEvent&>(*event);
        const bool isRelease = event->type() == QEvent::MouseButtonRelease;
        // Counted before sending, so the press carries its new count; the release repeats it.
        if (!isRelease)
            countClick(mouse);
        if (mouse.button() == Qt::LeftButton)
            sendPointer(isRelease ? Type::leftMouseUp : Type::leftMouseDown, mouse);
        else if (mouse.button() == Qt::RightButton && !isRelease)
            sendPointer(Type::rightMouseDown, mouse);
        return true;
    }
    case QEvent::MouseMove: sendPointer(Type::mouseMoved, static_cast<QMouseEvent&>(*event)); return true;
    case QEvent::Wheel: sendPointer(Type::scrollWheel, static_cast<QWheelEvent&>(*event)); return true;
    case QEvent::Leave: return window->sendEvent({Type::mouseExited});
    case QEvent::KeyPress:
    case QEvent::KeyRelease: sendKey(static_cast<QKeyEvent&>(*event)); return true;
    case QEvent::ActivationChange: AccessibilityBridge::shared().setNeedsReport(); break;
    case QEvent::Show:
    case QEvent::UpdateRequest:
        // Scale and layout are settled before `QWidget::event` below, where Qt goes on to paint
        // for an update request.
        window->compositor().setScale(devicePixelRatio());
        window->displayIfNeeded();
        break;
    default: break;
    }
    return QWidget::event(event);
}

// Qt counts only to two.
void WindowSurface::countClick(const QMouseEvent& press) {
    const bool follows =
        press.timestamp() - lastClickTime_ < static_cast<quint64>(QApplication::doubleClickInterval()) &&
        (press.position() - lastClickPosition_).manhattanLength() < QApplication::startDragDistance();
    // Qt reports a quick third press as a plain one. It counts as 3 only if the last count was 2
    // and the press is near enough in time and place; other plain presses start again at 1.
    clickCount_ = press.type() == QEvent::MouseButtonDblClick ? 2 : clickCount_ == 2 && follows ? 3 : 1;
    lastClickTime_ = press.timestamp();
    lastClickPosition_ = press.position();
}

void WindowSurface::sendPointer(NSEvent::Type type, const QSinglePointEvent& pointer) {
    // The middle of the pixel, so that the edges of a rectangle count the same whichever way y runs.
    const CGFloat half = 0.5 / devicePixelRatio();
    NSEvent event{type,
                  {pointer.position().x() + half, owner()->frame().height() - pointer.position().y() - half},
                  modifierFlagsOf(pointer.modifiers()),
                  clickCount_};
    if (type == NSEvent::Type::scrollWheel) {
        const auto& wheel = static_cast<const QWheelEvent&>(pointer);
        // Exact pixel distances from a touchpad win over wheel units. One notch at three lines
        // gives 120 * 20 / 120 * 3 = 60 points.
        const QPointF delta = wheel.pixelDelta().isNull()
                                  ? QPointF(wheel.angleDelta()) * pointsPerWheelUnit * QApplication::wheelScrollLines()
                                  : QPointF(wheel.pixelDelta());
        event.scrollingDeltaX = delta.x();
        event.scrollingDeltaY = delta.y();
    }
    owner()->sendEvent(std::move(event));
}

void WindowSurface::sendKey(QKeyEvent& key) {
    if (const auto window = window_.lock())
        window->sendEvent(eventFor(key));
    key.accept(); // Or Qt would offer it to the editor's parent, which is this surface again.
}

} // namespace orvane
