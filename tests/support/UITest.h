#pragma once

#include "platform/core/ObjectTracker.h"
#include "platform/core/PinnedEnvironment.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

class QAccessibleInterface;

namespace orvane {

/// Drives views as a person would, off the screen, in a pinned environment and on a clock that the test advances.
///
/// A test fails if it leaves an object alive or if the layout complains, about a broken required constraint for one.
/// A derived fixture's members are gone before that is checked.
class UITest : public testing::Test {
protected:
    UITest();
    ~UITest() override;

    /// Makes `content` fill the test's window.
    NSWindow& show(Ref<NSView> content, CGSize size = {800, 600});
    NSWindow& show(Ref<NSViewController> content, CGSize size = {800, 600});
    /// Puts `view` near the top leading corner of the test's window, at the size it asks for.
    NSWindow& place(Ref<NSView> view, CGSize windowSize = {800, 600});
    NSWindow& window();
    void closeWindow();

    /// Runs all that is waiting, on background queues too, without letting time pass.
    void settle();
    void advance(TimeInterval seconds);
    ManualClock& clock() { return clock_; }

    // Each of these settles afterwards. Without a point, the pointer goes to the middle of the view.

    void hover(NSView& view, std::optional<CGPoint> point = {});
    void mouseDown(NSView& view, std::optional<CGPoint> point = {}, int clickCount = 1);
    /// Wherever the pointer is.
    void mouseUp();
    void click(NSView& view, std::optional<CGPoint> point = {});
    void doubleClick(NSView& view);
    void rightClick(NSView& view);
    void movePointerAway();
    /// Positive goes down the document.
    void scroll(NSView& view, CGFloat distance);
    void press(NSEvent::Key key, NSEvent::ModifierFlags modifiers = {});
    void pressShortcut(char letter);
    void type(std::string_view text);

    /// What the desktop's screen reader is told of the first element named `name`, in any window that is on show. None
    /// where it finds no such element. It puts the test's window on the screen first, as the reader sees nothing else.
    struct HeardElement {
        /// Of a cell of a table: its place, and the names of the headers over its column.
        struct Cell {
            int row = 0, column = 0;
            std::vector<std::string> headers;

            bool operator==(const Cell&) const = default;
        };

        std::string name, description;
        /// The name of the element that it lies in.
        std::string parentName;
        bool hasPopUp = false;
        /// None for what can't be expanded.
        std::optional<bool> isExpanded;
        std::optional<Cell> cell;
    };
    std::optional<HeardElement> heardElement(std::string_view name);
    /// The cell that the table named `table` gives the reader at a row and column, which may be out of sight.
    std::optional<HeardElement> heardCell(std::string_view table, int row, int column);
    /// What the reader is told has the keyboard in the window on show, whether or not that is active.
    std::optional<HeardElement> heardFocus();

    /// What the window shows at a point of the view, as 0xRRGGBBAA.
    std::uint32_t pixel(NSView& view, CGPoint point);
    /// What would have gone to the desktop to be opened.
    const std::vector<URL>& openedURLs() const { return environment_.openedURLs(); }
    /// The warnings so far, which then no longer count against the test.
    std::vector<std::string> takeWarnings();

private:
    static HeardElement hear(QAccessibleInterface& element);
    void sendPointer(NSEvent event, NSView& view, std::optional<CGPoint> point);
    void sendKey(NSEvent event);

    ManualClock clock_;
    PinnedEnvironment environment_;
    ObjectTracker tracker_;
    WarningHandler formerWarningHandler_;
    std::mutex warningsMutex_;
    std::vector<std::pair<std::string, LogTopic>> warnings_;
    Ref<NSWindow> window_;
    NSEvent lastPointerEvent_{};
};

/// As 0xRRGGBBAA.
std::uint32_t rgba(const NSColor::Components& components);
std::uint32_t rgba(const NSColor& color);

/// A view's frame as on paper: from the top left corner of `ancestor`, y down.
CGRect placeIn(const NSView& view, const NSView& ancestor);

/// The views under `root`, itself included, that are a `T`, in reading order.
template <class T = NSView>
std::vector<Ref<T>> findAll(NSView& root) {
    std::vector<Ref<T>> found;
    if (T* match = dynamic_cast<T*>(&root))
        found.push_back(match);
    for (const auto& subview : root.subviewsInReadingOrder()) {
        for (const auto& inner : findAll<T>(*subview))
            found.push_back(inner);
    }
    return found;
}

/// The first visible view whose accessibility name or identifier is `name`, or null.
template <class T = NSView>
Ref<T> findNamed(NSView& root, std::string_view name) {
    for (const auto& view : findAll<T>(root)) {
        if ((view->accessibilityName() == name || view->accessibilityIdentifier() == name) &&
            !view->isHiddenOrHasHiddenAncestor())
            return view;
    }
    return nullptr;
}

} // namespace orvane
