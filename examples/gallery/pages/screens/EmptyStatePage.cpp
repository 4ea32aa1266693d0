/*
 * Shows three variants of the empty-state column, each made by a different factory of
 * VStackContentView and embedded in a framed area of a set height. viewDidLoad describes each
 * column with its picture, texts and buttons, and embedded() turns the result into a section's
 * content. The page keeps no state and its buttons have no actions.
 */
#include "Orvane/artwork/Illustrations.h"
#include "Orvane/artwork/ScanImages.h"
#include "Orvane/screens/emptystate/VStackContentView.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/pages/screens/ScreenSamples.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"

namespace orvane::gallery {
namespace {

using ButtonStyle = BRXComponentType::Control::Style;
using ButtonSize = BRXComponentType::Control::Size;

/// The column centred in a screen-sized area, as a screen embeds it.
Ref<NSView> embedded(Ref<NSView> column, CGFloat height) {
    // The column needs a host view for its placement rules to refer to, and it is this area, not
    // the column, that gets the frame and the height.
    const auto area = views::make();
    // The column is moved into the call and must not be used after it. The two rules settle its
    // horizontal and vertical place separately.
    VStackContentView::embed(std::move(column), *area, HorizontalEmplacementRule::fullContent(),
                             VStackContentView::topVerticalEmplacementRule());
    return framedScreen(area, height);
}

class EmptyStatePage final : public CataloguePage {
public:
    EmptyStatePage()
        : CataloguePage("Empty state", "The centred picture, texts and buttons that a screen shows when its list is "
                                       "empty or nothing needs doing.") {}

private:
    void viewDidLoad() override {
        // The buttons on this page pass nullptr as their action only to reach the size argument
        // that comes after it.
        addSection("Nothing to do",
                   embedded(VStackContentView::createNothingToDoView({
                                .image = images::vector(vectorImages::emptyResultsImage()),
                                .imageSize = IllustrationSize::small,
                                .title = "No blocked connections yet",
                                .subtitle = "When the firewall stops an application from reaching the internet, "
                                            "you'll find it here.",
                                .buttonStack = {sampleButton("Firewall settings", ButtonStyle::secondary, nullptr,
                                                             ButtonSize::large)},
                            }),
                            420),
                   Sizing::fullWidth);
        // Differs from the section above in its factory, in leaving the image size at its default
        // and in having two buttons, which are listed with the primary one last.
        addSection(
            "All clean",
            embedded(VStackContentView::createAllCleanView({
                         .image = images::vector(vectorImages::deepBase()),
                         .title = "Your Mac is clean",
                         .subtitle = "The deep scan checked 214,302 files and found no threats.",
                         .buttonStack = {sampleButton("Scan again", ButtonStyle::secondary, nullptr, ButtonSize::large),
                                         sampleButton("Done", ButtonStyle::primary, nullptr, ButtonSize::large)},
                     }),
                     420),
            Sizing::fullWidth);
        // The custom factory takes text descriptions in place of plain strings, so a missing title
        // is stated with none() and the subtitle brings its own style and padding. The style must
        // be given too, as no preset supplies it here. Without a title the column is shorter, and
        // 260 is enough where the others use 420.
        addSection(
            "A subtitle alone",
            embedded(
                VStackContentView::createCustomView({
                    .image = images::vector(vectorImages::ic48FaxonColored()),
                    .title = VStackContentText::none(),
                    .subtitle = VStackContentText::nothingToDoSubtitle("No e-mail address is watched yet.",
                                                                       VStackContentText::subtitleHorizontalPadding),
                    .style = VStackContentViewStyle::defaultNothingToDoStyle,
                    .buttonStack = {sampleButton("Add an address", ButtonStyle::primary, nullptr, ButtonSize::large)},
                }),
                260),
            Sizing::fullWidth);
    }
};

const PageRegistration<EmptyStatePage> registration("screens/empty-state");

} // namespace
} // namespace orvane::gallery
