#include "GalleryLooks.h"
#include "PageTestName.h"
#include "examples/gallery/shell/Screenshots.h"
#include "platform/views/tables/NSTableView.h"
#include "tests/support/UITest.h"

#include <cmath>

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

double luminance(const NSColor::Components& pixel) {
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel.red) + 0.7152 * linear(pixel.green) + 0.0722 * linear(pixel.blue);
}

/// The contrast that a mark of the focus needs against what was there before, as for any part of a control that must be
/// seen.
constexpr double visibleContrast = 3;

bool contrasts(const NSColor::Components& before, const NSColor::Components& after) {
    const double lighter = std::max(luminance(before), luminance(after)) + 0.05;
    const double darker = std::min(luminance(before), luminance(after)) + 0.05;
    return lighter / darker >= visibleContrast;
}

/// How many pixels in and around `view` the focus turns to a colour that stands out from the one before. The ring of a
/// field may lie round the control that holds it.
int markedPixels(const NSView& view, const CGImage& before, const CGImage& after) {
    constexpr CGFloat reach = 12;
    const CGPoint shift = view.window()->originInTopLevelWindow();
    const CGRect area = view.convertTo(view.visibleRect(), nullptr).offsetBy(shift.x, shift.y).insetBy(-reach, -reach);
    int marked = 0;
    // Pictures count their rows from the top.
    for (int row = static_cast<int>(before.height() - area.maxY()); row < before.height() - area.minY(); ++row) {
        for (int column = static_cast<int>(area.minX()); column < area.maxX(); ++column)
            marked += contrasts(before.pixel(column, row), after.pixel(column, row));
    }
    return marked;
}

/// About a thin ring round the smallest control.
constexpr int visibleRingPixels = 64;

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
