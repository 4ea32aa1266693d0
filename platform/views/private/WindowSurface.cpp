#include "platform/views/private/WindowSurface.h"

#include "platform/graphics/private/Canvas.h"
#include "platform/graphics/private/QtConversions.h"
#include "platform/layers/Compositor.h"
#include "platform/views/private/KeyTranslation.h"

#include <QApplication>

namespace orvane {
namespace {

/// A notch of a wheel is 120 units, and scrolls three lines of this height by default.
constexpr CGFloat pointsPerWheelUnit = 20.0 / 120;

QSize widgetSize(CGSize size) {
    return QSizeF(size.width, size.height).toSize().expandedTo({1, 1});
}

} // namespace

WindowSurface* WindowSurface::open(NSWindow& window) {
    return std::make_unique<WindowSurface>(window).release();
}

WindowSurface::WindowSurface(NSWindow& window) : window_(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(toQt(window.title()));
    setMinimumSize(widgetSize(window.contentMinSize_));
    resize(widgetSize(window.frame().size));
}

void WindowSurface::retire() {
    window_ = nullptr;
    backing_.reset();
    hide();
    deleteLater();
}

QRect WindowSurface::toWidget(const CGRect& rect) const {
    const CGFloat height = owner() ? owner()->frame().height() : 0;
    return toQt(CGRect{rect.minX(), height - rect.maxY(), rect.width(), rect.height()}).toAlignedRect();
}

void WindowSurface::followFrame(const CGRect& former, const CGRect& frame) {
    if (const QPoint shift = QPointF(frame.minX() - former.minX(), former.maxY() - frame.maxY()).toPoint();
        !shift.isNull())
        move(pos() + shift);
    resize(widgetSize(frame.size));
}

void WindowSurface::repaintLater(const CGRect& damage) {
    const QRect area = toWidget(damage) & rect();
    damage_ += area;
    update(area);
}

void WindowSurface::showCursor(NSCursor cursor) {
    constexpr Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::IBeamCursor};
    if (std::exchange(cursor_, cursor) != cursor)
        setCursor(shapes[static_cast<int>(cursor)]);
}

void WindowSurface::paintEditors(CGContext& context) {
    const CGContext::SavedState saved(context);
    context.orient(true, {{}, owner()->frame().size});
    for (QWidget* editor : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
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
    if (std::exchange(backingSizeAndScale_, {size, scale}) != std::pair(size, scale) || !backing_) {
        backing_ = std::make_unique<CGContext>(size, scale);
        damage_ = rect();
    }
    const QRegion damage = std::exchange(damage_, {});
    for (const QRect& area : damage.rectCount() > 8 ? QRegion(damage.boundingRect()) : damage) {
        const CGContext::SavedState saved(*backing_);
        backing_->clip(CGAffineTransform::verticalFlip({{}, size}).apply(fromQt(area)));
        window->compositor().paint(*backing_);
    }

    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.scale(1 / scale, 1 / scale);
    const QRect pixels = QTransform::fromScale(scale, scale).mapRect(QRectF(event->rect())).toAlignedRect();
    painter.drawImage(pixels.topLeft(), backing_->canvas().sheets.front().pixels, pixels);
}

void WindowSurface::resizeEvent(QResizeEvent*) {
    if (const auto window = window_.lock()) {
        if (size() != widgetSize(window->frame().size)) {
            window->setContentSize({1.0 * width(), 1.0 * height()});
            window->displayIfNeeded(); // Qt paints straight after.
        }
    }
}

void WindowSurface::closeEvent(QCloseEvent*) {
    if (const auto window = window_.lock()) {
        window->detachChildren();
        invokeCallback(*window, window->onClose);
    }
}

bool WindowSurface::event(QEvent* event) {
    using Type = NSEvent::Type;
    const auto window = window_.lock();
    if (!window)
        return QWidget::event(event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<QMouseEvent&>(*event);
        const bool isRelease = event->type() == QEvent::MouseButtonRelease;
        if (!isRelease)
            clickCount_ = event->type() == QEvent::MouseButtonDblClick ? 2 : 1;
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
    case QEvent::Show:
    case QEvent::UpdateRequest:
        window->compositor().setScale(devicePixelRatio());
        window->displayIfNeeded();
        break;
    default: break;
    }
    return QWidget::event(event);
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
