#include "PageTestName.h"
#include "examples/gallery/shell/GalleryOptions.h"
#include "examples/gallery/shell/Screenshots.h"
#include "platform/views/tables/NSTableView.h"
#include "tests/support/UITest.h"

namespace orvane::gallery {
namespace {

/// The window that keys go to: the page's, or a sheet or menu in front of it.
NSWindow& keyWindow(NSWindow& window) {
    for (const auto& attached : window.attachedWindows()) {
        if (attached->isKeyWindow())
            return *attached;
    }
    return window;
}

NSTableView* enclosingTable(const NSView& view) {
    for (NSView* ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
        if (auto* table = dynamic_cast<NSTableView*>(ancestor))
            return table;
    }
    return nullptr;
}

/// Whether Tab should stop at the view as the person sees it. Of a table's rows, the arrows go to all but one.
bool isKeyView(const NSView& view) {
    if (!view.canBecomeKeyView() || view.visibleRect().isEmpty())
        return false;
    const NSTableView* table = enclosingTable(view);
    return !table ||
           table->rowForView(view) == table->selectedRow().value_or(table->rowsIn(table->visibleRect()).first);
}

/// How many pixels around and inside `view` differ between two pictures of its window.
int changedPixelsAround(const NSView& view, const CGImage& before, const CGImage& after) {
    const CGPoint shift = view.window()->originInTopLevelWindow();
    const CGRect area = view.convertTo(view.visibleRect(), nullptr).offsetBy(shift.x, shift.y).insetBy(-4, -4);
    int changed = 0;
    for (int row = static_cast<int>(before.height() - area.maxY()); row < before.height() - area.minY(); ++row) {
        for (int column = static_cast<int>(area.minX()); column < area.maxX(); ++column)
            changed += before.pixel(column, row) != after.pixel(column, row);
    }
    return changed;
}

/// About a thin ring round the smallest control.
constexpr int visibleRingPixels = 64;

class KeyboardWalk : public UITest, public testing::WithParamInterface<PageEntry> {
protected:
    void pressTab(NSWindow& window, bool isBackwards = false) {
        for (const auto type : {NSEvent::Type::keyDown, NSEvent::Type::keyUp}) {
            window.sendEvent({.type = type,
                              .modifierFlags = isBackwards ? NSEvent::Modifier::shift : NSEvent::ModifierFlags{},
                              .key = NSEvent::Key::tab});
            settle();
        }
    }
};

/// By Tab alone, from a page as it first shows: every control that the pointer can use is reached, the ring or look
/// that marks the focus shows, and the loop closes. The keys stay in a sheet or menu that is open.
TEST_P(KeyboardWalk, TabReachesAndMarksEveryControlAndComesRound) {
    GalleryOptions{}.apply();
    const auto staged = stagePage(GetParam(), clock());
    NSWindow& window = keyWindow(*staged);
    std::vector<Ref<NSView>> expected;
    std::ranges::copy_if(findAll(window.frameView()), std::back_inserter(expected),
                         [](const auto& view) { return isKeyView(*view); });
    // Tab may find more as it scrolls.
    const auto stepLimit = std::ranges::count_if(findAll(window.frameView()), &NSView::canBecomeKeyView) + 2;
    std::vector<Ref<NSView>> visited;
    for (long step = 0; step < stepLimit; ++step) {
        pressTab(*staged);
        const auto focused = Ref(window.firstResponder()).as<NSView>();
        if (!focused || (!visited.empty() && focused == visited.front()))
            break;
        if (std::ranges::find(visited, focused) != visited.end()) {
            ADD_FAILURE() << "Tab comes back to " << focused->description() << " before it has been round";
            break;
        }
        visited.push_back(focused);

        advance(0.3);
        const CGImage marked = staged->snapshot();
        window.makeFirstResponder(nullptr);
        advance(0.3);
        const CGImage unmarked = staged->snapshot();
        EXPECT_GE(changedPixelsAround(*focused, unmarked, marked), visibleRingPixels)
            << focused->description() << " shows no focus";
        // A view that shows only while its row has the focus is reached again from the row.
        if (!window.makeFirstResponder(focused.get()) && visited.size() > 1) {
            window.makeFirstResponder(visited.end()[-2].get());
            pressTab(*staged);
        }
        advance(0.3);
    }
    if (!expected.empty()) {
        EXPECT_EQ(Ref(window.firstResponder()).as<NSView>(), visited.empty() ? nullptr : visited.front())
            << "Tab doesn't come round";
    }
    for (const auto& view : expected) {
        EXPECT_NE(std::ranges::find(visited, view), visited.end())
            << view->description() << " takes the focus, but Tab passes it by";
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, KeyboardWalk, testing::ValuesIn(allPages()), pageTestName);

} // namespace
} // namespace orvane::gallery
