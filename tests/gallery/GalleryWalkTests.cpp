#include "GalleryLooks.h"
#include "PageTestName.h"
#include "TextContrast.h"
#include "examples/gallery/shell/GalleryController.h"
#include "examples/gallery/shell/GalleryOptions.h"
#include "examples/gallery/shell/Screenshots.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "tests/support/UITest.h"

namespace orvane::gallery {
namespace {

void expectFocusableViewsToBeNamed(NSWindow& window) {
    for (const auto& view : findAll(window.frameView())) {
        if (!view->canBecomeKeyView())
            continue;
        EXPECT_NE(view->accessibilityRole(), NSAccessibilityRole::unknown) << view->description() << " has no role";
        EXPECT_NE(view->accessibilityName(), "") << view->description() << " has no name";
    }
    for (const auto& attached : window.attachedWindows())
        expectFocusableViewsToBeNamed(*attached);
}

/// Spacing gives way before a required constraint does, so a stack that is too narrow or too short for its views
/// squeezes the gaps between them without a complaint: the views then stand unevenly.
void expectStacksToKeepTheirSpacing(NSWindow& window) {
    for (const auto& stack : findAll<NSStackView>(window.frameView())) {
        if (stack->isHiddenOrHasHiddenAncestor())
            continue;
        const bool isRow = stack->orientation() == NSUserInterfaceLayoutOrientation::horizontal;
        const NSView* previous = nullptr;
        for (const auto& view : stack->arrangedSubviews()) {
            if (view->isHidden() && stack->detachesHiddenViews())
                continue;
            if (previous) {
                const CGRect a = previous->frame(), b = view->frame();
                // Rows run either way, depending on the direction of the layout.
                const CGFloat gap = isRow ? std::max(b.minX() - a.maxX(), a.minX() - b.maxX())
                                          : std::max(b.minY() - a.maxY(), a.minY() - b.maxY());
                EXPECT_GE(gap, stack->customSpacing(*previous).value_or(stack->spacing()) - 0.5)
                    << previous->description() << " and " << view->description() << " in " << stack->description();
            }
            previous = view.get();
        }
    }
    for (const auto& attached : window.attachedWindows())
        expectStacksToKeepTheirSpacing(*attached);
}

/// The stacks that lay out views side by side.
std::vector<Ref<NSStackView>> rowsOnShow(NSWindow& window) {
    auto rows = findAll<NSStackView>(window.frameView());
    std::erase_if(rows, [](const auto& stack) {
        return stack->orientation() != NSUserInterfaceLayoutOrientation::horizontal ||
               stack->isHiddenOrHasHiddenAncestor();
    });
    return rows;
}

/// Under samples of different heights side by side, each note that `captioned` puts under its sample would stand at
/// a height of its own unless the row gives every sample the room of the tallest.
void expectCaptionsOfARowToShareALine(NSWindow& window) {
    const auto baseline = [&](const NSTextField& label) {
        return placeIn(label, window.frameView()).minY() + label.firstBaselineOffsetFromTop().value_or(0);
    };
    for (const auto& row : rowsOnShow(window)) {
        const NSTextField* first = nullptr;
        for (const auto& cell : row->arrangedSubviews()) {
            const auto column = cell.as<NSStackView>();
            if (!column || column->orientation() != NSUserInterfaceLayoutOrientation::vertical ||
                column->views(NSStackViewGravity::leading).size() != 1)
                continue;
            const auto under = column->views(NSStackViewGravity::trailing);
            const auto caption = under.size() == 1 ? under.front().as<NSTextField>() : nullptr;
            if (!caption)
                continue;
            if (!first)
                first = caption.get();
            else
                EXPECT_EQ(baseline(*caption), baseline(*first))
                    << '"' << caption->stringValue() << "\" and \"" << first->stringValue() << '"';
        }
    }
}

/// The kinds of a view and of those it shows, depth first: samples of one shape differ only in their texts and
/// pictures.
std::string shapeOf(const NSView& view) {
    std::string shape = typeid(view).name();
    shape += '(';
    for (const auto& subview : view.subviews()) {
        if (!subview->isHidden())
            shape += shapeOf(*subview) + ' ';
    }
    return shape + ')';
}

/// Samples of one shape and one width side by side, such as cards whose texts wrap to different lengths, are of one
/// height: the row's tallest.
void expectLikeSamplesOfARowToShareAHeight(NSWindow& window) {
    for (const auto& row : rowsOnShow(window)) {
        std::vector<const NSView*> samples;
        for (const auto& cell : row->arrangedSubviews()) {
            const auto column = cell.as<NSStackView>();
            if (cell->isHidden() || !column || column->orientation() != NSUserInterfaceLayoutOrientation::vertical)
                continue;
            if (const auto top = column->views(NSStackViewGravity::leading); top.size() == 1)
                samples.push_back(top.front().get());
        }
        for (std::size_t first = 0; first < samples.size(); ++first) {
            for (std::size_t other = first + 1; other < samples.size(); ++other) {
                const NSView& a = *samples[first];
                const NSView& b = *samples[other];
                if (a.frame().width() == b.frame().width() && shapeOf(a) == shapeOf(b)) {
                    EXPECT_EQ(a.frame().height(), b.frame().height())
                        << a.description() << " beside " << b.description();
                }
            }
        }
    }
}

/// Buttons side by side in one row are of one size, whatever each says.
void expectButtonsOfARowToShareAHeight(NSWindow& window) {
    for (const auto& row : rowsOnShow(window)) {
        const BRXStackButton* first = nullptr;
        for (const auto& view : row->arrangedSubviews()) {
            const auto button = view.as<BRXStackButton>();
            if (!button || button->isHidden())
                continue;
            if (!first)
                first = button.get();
            else
                EXPECT_EQ(button->frame().height(), first->frame().height())
                    << button->accessibilityName() << " beside " << first->accessibilityName();
        }
    }
    for (const auto& attached : window.attachedWindows())
        expectButtonsOfARowToShareAHeight(*attached);
}

/// Every text stands out from what is behind it, by the colours of the theme: 4.5:1, or 3:1 when it is large.
void expectTextsToStandOut(NSWindow& window) {
    for (const FaintText& faint : faintTexts(window)) {
        ADD_FAILURE() << '"' << faint.text << "\" is " << faint.contrast << ":1 of " << faint.required << ":1, "
                      << std::hex << faint.color << " on " << faint.background;
    }
}

/// The fixture itself fails on a broken required constraint and on an object left alive.
class GalleryWalk : public UITest, public testing::WithParamInterface<PageEntry> {};

TEST_P(GalleryWalk, ShowsInEveryLook) {
    for (const GalleryOptions& look : everyLook()) {
        SCOPED_TRACE(lookName(look));
        look.apply();
        const auto staged = stagePage(GetParam(), clock());
        EXPECT_TRUE(staged->snapshot());
        expectFocusableViewsToBeNamed(*staged);
        expectStacksToKeepTheirSpacing(*staged);
        expectCaptionsOfARowToShareALine(*staged);
        expectTextsToStandOut(*staged);
        expectButtonsOfARowToShareAHeight(*staged);
        expectLikeSamplesOfARowToShareAHeight(*staged);
    }
}

TEST_P(GalleryWalk, SaysWhatItShows) {
    EXPECT_NE(GetParam().make()->summary(), "") << "The catalogue of pages has no line for it";
}

/// The whole window, in both of the sidebar's layouts.
class WindowWalk : public UITest, public testing::WithParamInterface<LeftSidebarLayout> {};

TEST_P(WindowWalk, ShowsInEveryLook) {
    for (const GalleryOptions& look : everyLook()) {
        look.apply();
        const auto controller = make<GalleryController>(GetParam());
        const auto window = make<NSWindow>(GalleryController::windowSize);
        window->setContentViewController(controller);
        controller->showPage(*findPage("screens/header"));
        advance(1);
        EXPECT_TRUE(window->snapshot());
        expectFocusableViewsToBeNamed(*window);
        expectStacksToKeepTheirSpacing(*window);
        expectTextsToStandOut(*window);
    }
}

INSTANTIATE_TEST_SUITE_P(Sidebar, WindowWalk, testing::Values(LeftSidebarLayout::big, LeftSidebarLayout::small),
                         [](const auto& info) {
                             return info.param == LeftSidebarLayout::big ? "WithTitles" : "IconsOnly";
                         });

INSTANTIATE_TEST_SUITE_P(Pages, GalleryWalk, testing::ValuesIn(allPages()), pageTestName);

} // namespace

void PrintTo(const PageEntry& entry, std::ostream* out) {
    *out << entry.name;
}

void PrintTo(const GalleryOptions& look, std::ostream* out) {
    *out << lookName(look);
}

} // namespace orvane::gallery
