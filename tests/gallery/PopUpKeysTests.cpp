#include "examples/gallery/shell/GalleryOptions.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "platform/views/text/NSTextField.h"
#include "tests/support/FocusMarks.h"
#include "tests/support/UITest.h"

#include <algorithm>
#include <cctype>

namespace orvane::gallery {
namespace {

/// A page's control that opens a sheet, menu or pop-up, and the buttons that Return and Escape should press in it.
struct Opening {
    enum class Kind {
        /// It takes the keys until a choice or Escape closes it.
        choice,
        /// A sheet without buttons, which takes the keys until the work that it waits for ends it.
        wait,
        /// A tip, which takes no keys.
        tip,
    };

    const char* page;
    const char* opener;
    /// Without one, Return chooses what has the focus in it, as in a menu.
    const char* defaultButton;
    /// Without one, Escape closes it and leaves the page as it was.
    const char* cancelButton;
    Kind kind = Kind::choice;
};

using enum Opening::Kind;

void PrintTo(const Opening& opening, std::ostream* out) {
    *out << opening.page << ", " << opening.opener;
}

const Opening openings[] = {
    {"kit/sheet", "Show the sheet", "Schedule", "Not now"},
    {"screens/sheets", "Warning", "TURN OFF", "KEEP IT ON"},
    {"screens/sheets", "Two buttons", "Restart now", "Later"},
    {"screens/sheets", "With the error's text", "CLOSE", "CLOSE"},
    {"screens/sheets", "Generic", "Got it", "Got it"},
    {"scanning/confirmations", "Quit during a scan", "QUIT", "CONTINUE SCAN"},
    // Return and Escape keep the scan going, whichever button has the focus.
    {"scanning/confirmations", "Stop a smart scan", "KEEP SCANNING", "KEEP SCANNING"},
    {"scanning/sheets", "Show a step's details", "BACK", "BACK"},
    {"features/schedule", "Show the sheet", "Save", "Cancel"},
    {"features/close-apps", "Show the sheet", "CLOSE APPS", "CANCEL"},
    // The focus starts on a duration, which Return chooses.
    {"features/shield-pause", "Pause File Shield", nullptr, "CANCEL"},
    {"features/signin", "Sign in", "CANCEL", "CANCEL"},
    {"features/trusted-networks", "Show as a sheet", "CLOSE", "CLOSE"},
    {"dashboard/feature-intro", "Show the introduction again", "Got it", "Got it"},
    {"screens/restricted-country", "Open the product's window", "CLOSE", "CLOSE"},
    {"platform/sheets", "Empty the quarantine", "Delete", "Cancel"},
    {"platform/sheets", "Choose a location", nullptr, nullptr},
    {"platform/sheets", "Show a tip", nullptr, nullptr, tip},
    {"scanning/sheets", "Show the busy sheet for 3 s", nullptr, nullptr, wait},
    {"kit/menus", "Country", nullptr, nullptr},
    {"kit/menus", "Friday, March 20, 2026", nullptr, nullptr},
    {"kit/menus", "More options", nullptr, nullptr},
    {"kit/menus", "What is a deep scan?", nullptr, nullptr, tip},
    {"controls/menus", "Export report", nullptr, nullptr},
    {"controls/menus", "More options for the file", nullptr, nullptr},
    {"controls/pickers", "Start time", nullptr, nullptr},
    {"features/schedule", "Frequency", nullptr, nullptr},
    {"features/component-errors", "fileShield", nullptr, nullptr},
};

std::vector<Opening> openingsOf(Opening::Kind kind) {
    std::vector<Opening> found;
    std::ranges::copy_if(openings, std::back_inserter(found), [kind](const auto& each) { return each.kind == kind; });
    return found;
}

std::string upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char each) { return std::toupper(each); });
    return text;
}

/// What the person sees of a page and all in front of it: its texts, and what is open. Tooltips, which follow the
/// keyboard's focus and not the pointer's, don't count.
std::vector<std::string> seen(NSWindow& window) {
    std::vector<Ref<NSWindow>> open;
    std::ranges::copy_if(window.attachedWindows(), std::back_inserter(open), [](const auto& attached) {
        return attached->frameView().accessibilityRole() != NSAccessibilityRole::toolTip;
    });
    std::vector<std::string> texts{std::to_string(open.size()) + " open"};
    for (const auto& shown : [&] {
             open.insert(open.begin(), &window);
             return open;
         }()) {
        for (const auto& field : findAll<NSTextField>(shown->frameView()))
            texts.push_back(field->stringValue());
    }
    return texts;
}

/// The page as it first shows, used by the keyboard alone unless said otherwise.
class PopUpKeys : public UITest, public testing::WithParamInterface<Opening> {
protected:
    PopUpKeys() {
        GalleryOptions{}.apply();
        showPage();
    }

    /// Shows the page afresh.
    void showPage() {
        if (page)
            closeWindow();
        page = &show(findPage(GetParam().page)->make(), GalleryPage::standardSize);
        advance(1.2);
        opener = findOpener();
    }

    Ref<NSView> findOpener() {
        for (const auto& view : findAll(*page->contentView())) {
            if ((view->accessibilityName() == GetParam().opener ||
                 view->accessibilityIdentifier() == GetParam().opener) &&
                view->canBecomeKeyView())
                return view;
        }
        return nullptr;
    }

    /// Tabs to the opener and presses Space. Returns what opened: what takes the keys, or a tip.
    NSWindow* open() {
        const auto limit = findAll(page->frameView()).size();
        for (std::size_t step = 0; step < limit && page->firstResponder() != opener.get(); ++step)
            press(NSEvent::Key::tab);
        if (page->firstResponder() != opener.get()) {
            ADD_FAILURE() << "Tab doesn't reach " << GetParam().opener;
            return nullptr;
        }
        press(NSEvent::Key::space);
        advance(0.5);
        if (GetParam().kind == tip)
            return page->attachedWindows().empty() ? nullptr : page->attachedWindows().back().get();
        NSWindow& front = keyWindow(*page);
        return &front == page ? nullptr : &front;
    }

    /// Tab and Shift-Tab go round inside `front`, which keeps the keys.
    void expectTabKeepsTheFocusIn(NSWindow& front) {
        const auto stops = std::ranges::count_if(findAll(front.frameView()), &NSView::canBecomeKeyView) + 1;
        for (const bool isBackwards : {false, true}) {
            for (long step = 0; step < stops; ++step) {
                press(NSEvent::Key::tab, isBackwards ? NSEvent::Modifier::shift : NSEvent::ModifierFlags{});
                ASSERT_TRUE(isOpen(front)) << "Tab closes it";
                EXPECT_EQ(&keyWindow(*page), &front);
                const auto focused = Ref(front.firstResponder()).as<NSView>();
                EXPECT_TRUE(!focused || focused->window() == &front)
                    << (focused ? focused->description() : "") << " is outside";
            }
        }
    }

    /// The button with the title or name, whatever its case.
    static Ref<NSView> button(NSWindow& in, const char* title) {
        for (const auto& view : findAll(in.frameView())) {
            if ((upper(view->accessibilityName()) == upper(title) || view->accessibilityIdentifier() == title) &&
                view->acceptsFirstResponder() && !view->isHiddenOrHasHiddenAncestor())
                return view;
        }
        ADD_FAILURE() << "no button " << title;
        return nullptr;
    }

    bool isOpen(const NSWindow& window) const {
        return std::ranges::any_of(page->attachedWindows(), [&](const auto& each) { return each.get() == &window; });
    }

    /// Whether the opener has the focus back, and shows it.
    void expectFocusBackOnTheOpener() {
        EXPECT_EQ(page->firstResponder(), opener.get()) << "the focus isn't back on " << GetParam().opener;
        advance(0.3);
        const CGImage marked = page->snapshot();
        page->makeFirstResponder(nullptr);
        advance(0.3);
        const CGImage unmarked = page->snapshot();
        EXPECT_GE(markedPixels(*opener, unmarked, marked), visibleRingPixels) << GetParam().opener << " shows no focus";
        page->makeFirstResponder(opener.get());
        advance(0.3);
    }

    NSWindow* page = nullptr;
    Ref<NSView> opener;
};

/// Tab and Shift-Tab go round inside what opened.
TEST_P(PopUpKeys, OpensByKeysAndKeepsTheFocusInside) {
    ASSERT_TRUE(opener) << "no " << GetParam().opener;
    NSWindow* front = open();
    ASSERT_TRUE(front) << "Space on " << GetParam().opener << " opens nothing that takes the keys";
    expectTabKeepsTheFocusIn(*front);
}

/// Escape does what the cancelling button does, or closes a menu without a choice; the opener has the focus back.
TEST_P(PopUpKeys, EscapeCancels) {
    ASSERT_TRUE(opener) << "no " << GetParam().opener;
    const auto before = seen(*page);
    NSWindow* front = open();
    ASSERT_TRUE(front);
    const Weak<NSWindow> opened = front;
    press(NSEvent::Key::escape);
    advance(1);
    EXPECT_FALSE(opened && isOpen(*opened.lock())) << "Escape leaves it open";
    expectFocusBackOnTheOpener();
    const auto cancelled = seen(*page);
    // The same by the pointer on the page as it was, for comparison: the cancelling button, or a click beside a menu.
    showPage();
    front = open();
    ASSERT_TRUE(front);
    if (GetParam().cancelButton) {
        const auto cancel = button(*front, GetParam().cancelButton);
        ASSERT_TRUE(cancel);
        click(*cancel);
    } else {
        click(*page->contentView(), CGPoint{2, 2});
    }
    advance(1);
    EXPECT_EQ(cancelled, seen(*page)) << "Escape does something else than " << GetParam().cancelButton;
}

/// Return does what the default button does, or chooses what has the focus in a menu; the opener has the focus back.
TEST_P(PopUpKeys, ReturnPressesTheDefaultButton) {
    ASSERT_TRUE(opener) << "no " << GetParam().opener;
    const auto before = seen(*page);
    NSWindow* front = open();
    ASSERT_TRUE(front);
    const auto chosen =
        GetParam().defaultButton ? button(*front, GetParam().defaultButton) : Ref(front->firstResponder()).as<NSView>();
    ASSERT_TRUE(chosen) << "nothing to choose has the focus";
    const std::string name =
        chosen->accessibilityIdentifier().empty() ? chosen->accessibilityName() : chosen->accessibilityIdentifier();
    press(NSEvent::Key::return_);
    advance(1);
    const auto confirmed = seen(*page);
    if (page->attachedWindows().empty())
        expectFocusBackOnTheOpener();

    // The same by the pointer, on the page as it was.
    showPage();
    front = open();
    ASSERT_TRUE(front);
    const auto same = button(*front, name.c_str());
    ASSERT_TRUE(same);
    click(*same);
    advance(1);
    EXPECT_EQ(confirmed, seen(*page)) << "Return does something else than " << name;
    if (!GetParam().defaultButton) {
        EXPECT_EQ(confirmed.front(), before.front()) << "Return leaves the menu open";
    } else if (GetParam().cancelButton && std::string_view(GetParam().defaultButton) != GetParam().cancelButton) {
        EXPECT_NE(confirmed, before) << "Return does nothing that tells it from Escape";
    }
}

/// A sheet that waits for work to end.
using WaitKeys = PopUpKeys;

/// It keeps the keys, though it has no control to give the focus to, and no key ends it: the work does, and then the
/// opener has the focus back.
TEST_P(WaitKeys, KeepsTheKeysUntilTheWorkEndsAndGivesTheFocusBack) {
    ASSERT_TRUE(opener) << "no " << GetParam().opener;
    NSWindow* front = open();
    ASSERT_TRUE(front) << "Space on " << GetParam().opener << " opens nothing that takes the keys";
    const Weak<NSWindow> opened = front;
    expectTabKeepsTheFocusIn(*front);
    const auto before = seen(*page);
    for (const auto key : {NSEvent::Key::escape, NSEvent::Key::return_, NSEvent::Key::space}) {
        press(key);
        ASSERT_TRUE(opened && isOpen(*opened.lock())) << "a key ends the wait";
    }
    EXPECT_EQ(seen(*page), before) << "a key does something behind the sheet";
    EXPECT_EQ(&keyWindow(*page), front);
    advance(3);
    EXPECT_FALSE(opened && isOpen(*opened.lock())) << "the end of the work leaves it open";
    expectFocusBackOnTheOpener();
}

/// A tip.
using TipKeys = PopUpKeys;

/// It leaves the focus where it was, and goes on Escape, which gives the focus nothing new, or as the focus moves on.
TEST_P(TipKeys, TakesNoFocusAndGoesOnEscapeOrAsTheFocusMovesOn) {
    ASSERT_TRUE(opener) << "no " << GetParam().opener;
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "by Escape" : "by Tab");
        showPage();
        NSWindow* shown = open();
        ASSERT_TRUE(shown) << "Space on " << GetParam().opener << " shows no tip";
        const Weak<NSWindow> tip = shown;
        EXPECT_EQ(shown->frameView().accessibilityRole(), NSAccessibilityRole::toolTip);
        EXPECT_EQ(&keyWindow(*page), page) << "the tip takes the keys";
        EXPECT_EQ(page->firstResponder(), opener.get()) << "the tip takes the focus";
        press(byEscape ? NSEvent::Key::escape : NSEvent::Key::tab);
        EXPECT_FALSE(tip && isOpen(*tip.lock())) << "the tip stays";
        if (!byEscape) {
            const auto next = Ref(page->firstResponder()).as<NSView>();
            EXPECT_TRUE(next && next != opener) << "Tab loses the focus";
            press(NSEvent::Key::tab, NSEvent::Modifier::shift);
        }
        expectFocusBackOnTheOpener();
    }
}

std::string nameOf(const testing::TestParamInfo<Opening>& info) {
    std::string name = std::string(info.param.page) + "_" + info.param.opener;
    std::ranges::replace_if(
        name, [](unsigned char character) { return !std::isalnum(character); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pages, PopUpKeys, testing::ValuesIn(openingsOf(choice)), nameOf);
INSTANTIATE_TEST_SUITE_P(Pages, WaitKeys, testing::ValuesIn(openingsOf(wait)), nameOf);
INSTANTIATE_TEST_SUITE_P(Pages, TipKeys, testing::ValuesIn(openingsOf(tip)), nameOf);

} // namespace
} // namespace orvane::gallery
