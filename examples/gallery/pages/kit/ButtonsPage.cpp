/*
 * Shows the kit's buttons and links by style, size, state and content, and echoes clicks in a line
 * of text. Buttons are made through one template helper, which adds a shared click handler to
 * whatever settings a section asks for. Links are wired to the same handler by hand. The handler
 * writes the accessibility name of the clicked view into a note that sits in the first section, so
 * a control needs such a name to be told apart there.
 */
#include "examples/gallery/samples/KitSamples.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXImageButton.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/images/KitImages.h"
#include "host/BrenvaUIKit/text/BRXStatefullTextField.h"
#include "host/BrenvaUIKit/theme/BRXComponentTypeSettings.h"
#include "host/BrenvaUIKit/views/BRXAccessoriesArrowView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/views/NSWindow.h"

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;

class ButtonsPage final : public CataloguePage {
public:
    ButtonsPage() : CataloguePage("Buttons", "Four styles in four sizes, with titles, icons or any view as content.") {}

    void prepareForScreenshot() override {
        // Sends a Tab press, the key that moves keyboard focus, through the window. The view must
        // already be in a window when this runs.
        view()->window()->sendEvent({.type = NSEvent::Type::keyDown, .key = NSEvent::Key::tab});
    }

private:
    void viewDidLoad() override {
        addSection("Sizes", column({makeSizes(Style::primary), makeSizes(Style::secondary), echo_}));
        addSection("Styles and states",
                   column({makeStates(Style::primary, "Run scan"), makeStates(Style::secondary, "Not now"),
                           makeStates(Style::plain, "Details"), makeStates(Style::tile, "Quarantine")},
                          20));
        addSection("Content", makeContent());
        addSection("Image buttons", column({inEveryState([this] { return makeImageButton(); }),
                                            inEveryState([this] { return makeAssetButton(); })},
                                           20));
        addSection("Links",
                   row({makeLink("Enter an activation code", true), makeLink("Restore a purchase", false)}, 24));
    }

    // The settings come by value because the action is filled in here; an action set by the caller
    // would be overwritten. The template argument picks the class of button, a text button by
    // default.
    template <class Button = BRXTextButton>
    Ref<Button> makeButton(BRXStackButton::Settings settings) {
        // The lambda captures a plain pointer to the page, so the button does not own the page
        // that holds it.
        settings.action = weakly(this, [this](BRXStatefulView& sender) { report(sender); });
        return make<Button>(settings);
    }

    void report(NSView& sender) { echo_->setStringValue("Clicked: " + sender.accessibilityName()); }

    /// A specimen of each size, each over its height, rather than a row of buttons that belong together.
    Ref<NSView> makeSizes(Style style) {
        NSViews specimens;
        // The first entry spells out std::pair so that the type of the list can be deduced; the
        // braced entries after it convert to that type. Keep a spelt-out pair in the list when
        // changing it.
        for (const auto& [title, size] : {std::pair{"Extra large", Size::extraLarge},
                                          {"Large", Size::large},
                                          {"Medium", Size::medium},
                                          {"Small", Size::small}}) {
            // The height is read from the theme, so the caption follows a change there. The cast
            // drops any fraction: 32.5 would read as 32.
            const auto height =
                std::to_string(static_cast<int>(BRXComponentTypeSettings::Control::metrics(size).height));
            specimens.push_back(
                captioned(makeButton({.title = title, .style = style, .size = size}), height + " points"));
        }
        return row(specimens, 16, NSLayoutAttribute::height);
    }

    Ref<NSView> makeStates(Style style, const std::string& title) {
        // The lambda refers to the parameters of this call and must not be kept after it returns.
        return inEveryState([&] { return makeButton({.title = title, .style = style}); });
    }

    Ref<NSView> makeContent() {
        const auto squeezed =
            makeButton({.title = "A title that is too long for its button", .style = Style::secondary});
        // The fixed width of 160 is what makes the title too long; std::nullopt leaves the height
        // unset.
        addExactConstraints(*squeezed, 160, std::nullopt);
        const auto arrow =
            make<BRXAccessoriesArrowView>(BRXAccessoriesArrowView::Settings{.rotation = BRXRotation::down});
        return row({
            makeButton({.title = "Add network", .vectorImage = sampleIcon().withSize(18)}),
            makeButton({.title = "Add exception", .vectorImage = sampleIcon().withSize(18), .style = Style::plain}),
            makeButton(
                {.title = "Actions", .content = {BRXStackContentWrapper::view(arrow)}, .style = Style::secondary}),
            squeezed,
        });
    }

    Ref<BRXImageButton> makeImageButton() {
        auto button = makeButton<BRXImageButton>(
            {.vectorImage = vectorImages::ic16x4ControlsMoreHoriz(), .style = Style::plain, .size = Size::small});
        // The button shows only an icon, so this title gives the echo line something to print and
        // a screen reader something to say.
        button->setAccessibilityTitle("More");
        return button;
    }

    Ref<BRXImageButton> makeAssetButton() {
        const BRXAssetSettings assets{{images::vector(sampleIcon())}, statefulSettings::basicImageButton()};
        auto button = makeButton<BRXImageButton>({.assets = assets, .style = Style::plain});
        button->setAccessibilityTitle("Add");
        return button;
    }

    // A link is a text field and not a button, so it cannot go through makeButton and gets its
    // callback here.
    Ref<NSView> makeLink(std::string title, bool isEnabled) {
        const auto link = make<BRXStatefullTextField>();
        link->setStringValue(std::move(title));
        link->setEnabled(isEnabled);
        link->clickCallback = weakly(this, [this](NSView& sender) { report(sender); });
        return link;
    }

    // Created with the page, before any section is built, because the click handlers write to it.
    Ref<NSTextField> echo_ = note("Nothing clicked yet");
};

const PageRegistration<ButtonsPage> registration("kit/buttons");

} // namespace
} // namespace orvane::gallery
