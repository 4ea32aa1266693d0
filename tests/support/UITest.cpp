/*
 * Runs a test's window on a manual clock and turns gestures and keys into events for it. Pointer
 * gestures go through `sendPointer()` and keys through `sendKey()`; both settle after each event,
 * so a test sees its effects at once. The `heard` methods search the accessibility tree of Qt, and
 * `pixel()` reads a snapshot. The constructor puts the shared application into a known state and
 * collects warnings, which the destructor checks along with the objects still alive.
 */
#include "tests/support/UITest.h"

#include "platform/core/runloop/DispatchQueue.h"

#include <QAccessible>
#include <QApplication>

#include <cmath>

namespace orvane {

// The application is shared between tests, so its appearance, direction and screen reader state
// are set anew for each one.
UITest::UITest() {
    NSApplication::useOffscreenDisplay();
    NSApplication::shared().setAppearance(NSAppearance::light);
    NSApplication::shared().setUserInterfaceLayoutDirection(NSUserInterfaceLayoutDirection::leftToRight);
    NSApplication::shared().setScreenReaderRunning(std::nullopt);
    // The handler captures `this`, so the destructor has to put the former one back before the
    // fixture goes.
    formerWarningHandler_ = setWarningHandler([this](std::string_view line, LogTopic topic) {
        const std::lock_guard lock(warningsMutex_);
        warnings_.emplace_back(line, topic);
    });
}

// The order matters: the window goes first, then delayed blocks get ten seconds to run and let go
// of what they hold, and only then are survivors counted. Of the warnings left, only those about
// layout fail the test.
UITest::~UITest() {
    closeWindow();
    // A delayed block may hold what it works on until it runs. What repeats for ever must not.
    advance(10);
    EXPECT_EQ(tracker_.survivors(), std::vector<std::string>()) << "objects were left alive";
    for (const auto& [line, topic] : warnings_) {
        if (topic == LogTopic::layout)
            ADD_FAILURE() << line;
    }
    RunLoop::main().discardPendingWork();
    NSApplication::shared().processEvents();
    setWarningHandler(formerWarningHandler_);
}

// Made on first use, and again on the first use after `closeWindow()`.
NSWindow& UITest::window() {
    if (!window_)
        window_ = make<NSWindow>(CGSize{800, 600});
    return *window_;
}

// Work already waiting runs while the window still exists; the second pass runs what its release
// has queued.
void UITest::closeWindow() {
    settle();
    window_ = nullptr;
    settle();
}

NSWindow& UITest::show(Ref<NSView> content, CGSize size) {
    window().setContentSize(size);
    window().setContentView(std::move(content));
    settle();
    return window();
}

NSWindow& UITest::show(Ref<NSViewController> content, CGSize size) {
    window().setContentSize(size);
    window().setContentViewController(std::move(content));
    settle();
    return window();
}

// The view is pinned at the top and leading edges only, and the trailing edge is just a limit. In
// a window 800 wide it may take up to 760, from 20 to 780.
NSWindow& UITest::place(Ref<NSView> view, CGSize windowSize) {
    constexpr CGFloat margin = 20;
    const auto content = make<NSView>();
    // Otherwise constraints made from its frame would compete with those below.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(view);
    NSLayoutConstraint::activate({
        view->topAnchor() == content->topAnchor() + margin,
        view->leadingAnchor() == content->leadingAnchor() + margin,
        view->trailingAnchor() <= content->trailingAnchor() - margin,
    });
    return show(content, windowSize);
}

void UITest::settle() {
    advance(0);
}

void UITest::advance(TimeInterval seconds) {
    clock_.advance(seconds);
}

void UITest::sendPointer(NSEvent event, NSView& view, std::optional<CGPoint> point) {
    // Settling or handling the event may drop the last other reference to the view.
    const Ref held = &view;
    settle();
    // On failure this returns from here only; the test's own code goes on.
    ASSERT_TRUE(view.window()) << view.description() << " is in no window";
    // The event goes to the top-level window, so a point in an attached window is shifted by that
    // window's origin. A point at (70, 35) in a sheet at (100, 200) is sent as (170, 235).
    event.locationInWindow =
        view.convertTo(point.value_or(view.bounds().center()), nullptr) + view.window()->originInTopLevelWindow();
    lastPointerEvent_ = event;
    view.window()->topLevelWindow().sendEvent(event);
    settle();
}

void UITest::hover(NSView& view, std::optional<CGPoint> point) {
    sendPointer({NSEvent::Type::mouseMoved}, view, point);
}

void UITest::mouseDown(NSView& view, std::optional<CGPoint> point, int clickCount) {
    sendPointer({.type = NSEvent::Type::leftMouseDown, .clickCount = clickCount}, view, point);
}

// Reuses the last pointer event, so the release has the place and click count of the press before
// it.
void UITest::mouseUp() {
    lastPointerEvent_.type = NSEvent::Type::leftMouseUp;
    window().sendEvent(lastPointerEvent_);
    settle();
}

void UITest::click(NSView& view, std::optional<CGPoint> point) {
    mouseDown(view, point);
    mouseUp();
}

// Sends a whole single click first, then a press and release with a click count of 2. The view is
// held throughout, as the first click may remove it.
void UITest::doubleClick(NSView& view) {
    const Ref held = &view;
    click(view);
    mouseDown(view, {}, 2);
    mouseUp();
}

void UITest::rightClick(NSView& view) {
    sendPointer({NSEvent::Type::rightMouseDown}, view, {});
}

void UITest::movePointerAway() {
    window().sendEvent({NSEvent::Type::mouseExited});
    settle();
}

// Aims at the middle of the visible part, since the middle of the bounds may be scrolled out of
// sight. A distance of 40 is sent as a delta of -40.
void UITest::scroll(NSView& view, CGFloat distance) {
    sendPointer({.type = NSEvent::Type::scrollWheel, .scrollingDeltaY = -distance}, view, view.visibleRect().center());
}

void UITest::sendKey(NSEvent event) {
    for (const auto type : {NSEvent::Type::keyDown, NSEvent::Type::keyUp}) {
        event.type = type;
        window().sendEvent(event);
        settle();
    }
}

void UITest::press(NSEvent::Key key, NSEvent::ModifierFlags modifiers) {
    sendKey({.modifierFlags = modifiers, .key = key, .characters = key == NSEvent::Key::space ? " " : ""});
}

void UITest::pressShortcut(char letter) {
    sendKey({.modifierFlags = NSEvent::Modifier::command, .key = NSEvent::Key::character, .characters = {letter}});
}

// Sends one key for each UTF-8 code point. In "é", bytes C3 A9, the second has the top bits 10 and
// so joins the first: one key, two bytes.
void UITest::type(std::string_view text) {
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty()) {
        std::size_t length = 1;
        while (length < text.size() && continues(text[length]))
            ++length;
        sendKey({.key = text[0] == ' ' ? NSEvent::Key::space : NSEvent::Key::character,
                 .characters = std::string(text.substr(0, length))});
        text.remove_prefix(length);
    }
}

// The small nudge moves a point off the border between pixels, into the view whichever way its y
// runs. In a flipped view that fills a window 600 high, y 10 becomes 589.99 in the window and so
// row 10 of the picture, which counts from the top.
std::uint32_t UITest::pixel(NSView& view, CGPoint point) {
    settle();
    const CGImage image = view.window()->snapshot();
    const CGPoint inWindow =
        view.convertTo(point + CGPoint{0.01, 0.01}, nullptr) + view.window()->originInTopLevelWindow();
    return rgba(image.pixel(static_cast<int>(std::floor(inWindow.x)),
                            static_cast<int>(std::floor(image.height() - inWindow.y))));
}

namespace {

// Searches depth first, an element before its children, and skips null children. With `isTable`,
// an element of the right name that is no table is passed over and the search goes on below it.
QAccessibleInterface* findHeard(QAccessibleInterface& from, const QString& name, bool isTable = false) {
    if (from.text(QAccessible::Name) == name && (!isTable || from.tableInterface()))
        return &from;
    for (int index = 0; index < from.childCount(); ++index) {
        if (QAccessibleInterface* child = from.child(index)) {
            if (QAccessibleInterface* found = findHeard(*child, name, isTable))
                return found;
        }
    }
    return nullptr;
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Copies all it needs into strings and values, so the result doesn't depend on the element living
// on.
UITest::HeardElement UITest::hear(QAccessibleInterface& element) {
    const QAccessible::State state = element.state();
    UITest::HeardElement found{.name = element.text(QAccessible::Name).toStdString(),
                               .description = element.text(QAccessible::Description).toStdString(),
                               .hasPopUp = state.hasPopup != 0};
    if (const QAccessibleInterface* parent = element.parent())
        found.parentName = parent->text(QAccessible::Name).toStdString();
    if (state.expandable)
        found.isExpanded = state.expanded != 0;
    if (const QAccessibleTableCellInterface* cell = element.tableCellInterface()) {
        found.cell = UITest::HeardElement::Cell{.row = cell->rowIndex(), .column = cell->columnIndex()};
        for (const QAccessibleInterface* header : cell->columnHeaderCells())
            found.cell->headers.push_back(header->text(QAccessible::Name).toStdString());
    }
    return found;
}

// The window is shown before settling, so that the work this causes is done before the search.
std::optional<UITest::HeardElement> UITest::heardElement(std::string_view name) {
    if (!window().isVisible())
        window().makeKeyAndOrderFront();
    settle();
    QAccessibleInterface* found = findHeard(*QAccessible::queryAccessibleInterface(qApp), toQString(name));
    return found ? std::optional(hear(*found)) : std::nullopt;
}

// None if no table has the name or the table gives no cell there.
std::optional<UITest::HeardElement> UITest::heardCell(std::string_view table, int row, int column) {
    if (!window().isVisible())
        window().makeKeyAndOrderFront();
    settle();
    QAccessibleInterface* found = findHeard(*QAccessible::queryAccessibleInterface(qApp), toQString(table), true);
    QAccessibleInterface* cell = found ? found->tableInterface()->cellAt(row, column) : nullptr;
    return cell ? std::optional(hear(*cell)) : std::nullopt;
}

std::optional<UITest::HeardElement> UITest::heardFocus() {
    if (!window().isVisible())
        window().makeKeyAndOrderFront();
    settle();
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    // The children of the application are asked in turn, and the first that reports a focused
    // element wins.
    for (int index = 0; index < application->childCount(); ++index) {
        QAccessibleInterface* shown = application->child(index);
        if (QAccessibleInterface* focus = shown ? shown->focusChild() : nullptr)
            return hear(*focus);
    }
    return std::nullopt;
}

// Leaves an empty list behind, so the destructor finds only later warnings. The topics are
// dropped.
std::vector<std::string> UITest::takeWarnings() {
    const std::lock_guard lock(warningsMutex_);
    std::vector<std::string> lines;
    for (auto& [line, topic] : std::exchange(warnings_, {}))
        lines.push_back(std::move(line));
    return lines;
}

// Red ends in the highest byte and alpha in the lowest. Components of 1, 0.5, 0 and 1 become 255,
// 128, 0 and 255, so 0xFF8000FF. Each must lie between 0 and 1, or it would spill into its
// neighbours.
std::uint32_t rgba(const NSColor::Components& components) {
    std::uint32_t value = 0;
    for (const CGFloat component : {components.red, components.green, components.blue, components.alpha})
        value = value << 8 | static_cast<std::uint32_t>(std::lround(component * 255));
    return value;
}

std::uint32_t rgba(const NSColor& color) {
    return rgba(color.resolved());
}

// In an unflipped ancestor 100 high, a view 30 high at y 10 has its top at 40, so its y here is
// 60.
CGRect placeIn(const NSView& view, const NSView& ancestor) {
    const CGRect rect = view.convertTo(view.bounds(), &ancestor);
    return ancestor.isFlipped() ? rect : CGAffineTransform::verticalFlip(ancestor.bounds()).apply(rect);
}

} // namespace orvane
