#include "GalleryLooks.h"
#include "PageTestName.h"
#include "examples/gallery/shell/Screenshots.h"
#include "platform/views/tables/NSTableView.h"
#include "tests/support/FocusMarks.h"
#include "tests/support/UITest.h"

namespace orvane::gallery {
namespace {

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

CGRect frameInWindow(const NSView& view) {
    return view.convertTo(view.bounds(), nullptr);
}

/// Whether Tab went from `from` to `to` against the reading direction, along one line: from right to left when that
/// reads from left to right.
bool goesBackAlongALine(const NSView& from, const NSView& to) {
    const CGRect before = frameInWindow(from), after = frameInWindow(to);
    const bool sharesALine = std::max(before.minY(), after.minY()) < std::min(before.maxY(), after.maxY());
    if (!sharesALine || from.isDescendantOf(to) || to.isDescendantOf(from))
        return false;
    return to.userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft
               ? after.minX() >= before.maxX()
               : after.maxX() <= before.minX();
}

class KeyboardWalk : public UITest, public testing::WithParamInterface<std::tuple<PageEntry, GalleryOptions>> {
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

/// By Tab alone, from a page as it first shows, in each brand, appearance and direction: every control that the pointer
/// can use is reached in reading order, the ring or look that marks the focus shows, and the loop closes. The keys stay
/// in a sheet or menu that is open.
TEST_P(KeyboardWalk, TabReachesAndMarksEveryControlAndComesRound) {
    const auto& [page, look] = GetParam();
    look.apply();
    const auto staged = stagePage(page, clock());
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
        if (!visited.empty() && goesBackAlongALine(*visited.back(), *focused)) {
            ADD_FAILURE() << "Tab goes back along the line from " << visited.back()->description() << " to "
                          << focused->description();
        }
        visited.push_back(focused);

        advance(0.3);
        const CGImage marked = staged->snapshot();
        window.makeFirstResponder(nullptr);
        advance(0.3);
        const CGImage unmarked = staged->snapshot();
        EXPECT_GE(markedPixels(*focused, unmarked, marked), visibleRingPixels)
            << focused->description() << " shows no focus that stands out";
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

INSTANTIATE_TEST_SUITE_P(Pages, KeyboardWalk,
                         testing::Combine(testing::ValuesIn(allPages()), testing::ValuesIn(everyLook())),
                         [](const auto& info) {
                             return testNameOf(std::get<0>(info.param)) + "_" + lookName(std::get<1>(info.param));
                         });

} // namespace
} // namespace orvane::gallery
