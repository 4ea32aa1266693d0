/*
 * Shows small buttons in their various states, most of them wired to sample work so that they can
 * be tried out. viewDidLoad builds a section from each of the make functions. What has to outlast
 * those functions is held by the page: the host that the activity buttons report to, the promise
 * that one of them waits for, the timer of another and the note that tells what it did. The
 * clickable row is a small view of its own that joins a tooltip icon to the row around it.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/controls/buttons/ORVActivityButton.h"
#include "Orvane/controls/buttons/ORVExpandButton.h"
#include "Orvane/controls/buttons/ORVTooltipIconView.h"
#include "Orvane/controls/buttons/RoundedAddButton.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/samples/KitSamples.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/settings/BRXFill.h"
#include "host/BrenvaUIKit/theme/BRXComponentTypeSettings.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/runloop/NSTimer.h"

namespace orvane::gallery {
namespace {

/// A row that counts the clicks it gets, also those that its tooltip icon passes on.
class ClickableRow final : public BRXStatefulView {
public:
    ClickableRow() {
        setAccessibilityLabel("Network");
        addAutolayoutSubviews(*this, {label_, icon_});
        // The icon hangs on the trailing edge of the label, so it moves along as the click count
        // makes the text longer, while the row itself stays 320 by 40.
        NSLayoutConstraint::activate({
            widthAnchor() == 320,
            heightAnchor() == 40,
            label_->leadingAnchor() == leadingAnchor() + 12,
            label_->centerYAnchor() == centerYAnchor(),
            icon_->leadingAnchor() == label_->trailingAnchor() + 8,
            icon_->centerYAnchor() == centerYAnchor(),
        });
        icon_->setMouseEventRedirectView(this);
        icon_->setAccessibilityLabel("About trusted networks");
        // The count goes up before the text is put together, so the text includes the click being
        // handled.
        actionBlock = weakly(this, [this](BRXStatefulView&) {
            label_->setStringValue("Home office, clicked " + std::to_string(++clicks_) + " times");
        });
        // Only the shape of the border is fixed here. Colours are left to updateLayer, since the
        // background depends on the state.
        layer()->setCornerRadius(8);
        layer()->setBorderWidth(1);
    }

protected:
    void updateLayer() override {
        layer()->setBorderColor(brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::light));
        // Every state other than normal gets the same faint tint, so hovering and pressing look
        // alike here.
        layer()->setBackgroundColor(state() == States::normal ? NSColor::clear()
                                                              : brx::accent().withAlphaComponent(0.08));
    }

private:
    Ref<NSTextField> label_ =
        BRXTextField::makeLabel("Home office", {BRXBrandFont::body2, BRXThemeColorBase::background});
    Ref<ORVTooltipIconView> icon_ = make<ORVTooltipIconView>(
        images::vector(vectorImages::ic_24_info().withSize(16)),
        "Devices on a trusted network can see this computer. Trust only networks that you know.");
    int clicks_ = 0;
};

class ButtonsPage final : public CataloguePage {
public:
    ButtonsPage()
        : CataloguePage("Small buttons", "Buttons that expand, that wait for their work, that add, and that explain.") {
    }

private:
    void viewDidLoad() override {
        addSection("Expand", makeExpandButtons());
        addSection("Waiting for its work", makeActivityButtons());
        // Both rows keep one width of column, so that each state stands over the same state of the other shape.
        addSection("Add", column({inEveryState([] {
                                      return makeAddButton({40, 40}, false);
                                  }),
                                  inEveryState([] {
                                      return makeAddButton({96, 32}, true);
                                  })},
                                 16));
        addSection("Tooltip icon", makeTooltipIcons());
    }

    // One sample starts in each state and both can be toggled; the disabled one has no action.
    Ref<NSView> makeExpandButtons() {
        NSViews samples;
        for (const bool expanded : {false, true}) {
            const auto button = make<ORVExpandButton>();
            button->setExpanded(expanded);
            // The button is captured as a plain pointer, since a Ref in its own action would make
            // it keep itself alive. The flag is the lambda's own copy, which is why the lambda is
            // mutable: it starts at the state set above, and each click flips it and passes on the
            // new value, so a collapsed button gets true first. The caption keeps naming the state
            // at the start.
            button->actionBlock = [button = button.get(), expanded = expanded](BRXStatefulView&) mutable {
                button->setExpanded(expanded = !expanded);
            };
            samples.push_back(captioned(button, expanded ? "Expanded" : "Collapsed"));
        }
        const auto disabled = make<ORVExpandButton>();
        disabled->setExpanded(false);
        disabled->setEnabled(false);
        samples.push_back(captioned(disabled, "Disabled"));
        return row(samples, 48, NSLayoutAttribute::bottom);
    }

    // The three buttons differ in what their action returns: a promise that is kept after two
    // seconds, no promise at all, and one that stays open.
    Ref<NSView> makeActivityButtons() {
        const auto remove = make<ORVActivityButton>(ORVViewFactory::CreateDefaultRowDeleteAssets(), host_->reporting(),
                                                    ORVActivityButton::RowProgressCreator);
        remove->setAccessibilityTitle("Forget this network");
        addSizeConstraints(*remove, 32);
        remove->setAction(weakly(this, [this] {
            // The promise goes back to the button at once, still open, and the timer fulfils it
            // two seconds later. The timer's block holds a reference of its own, so the promise
            // lasts until then.
            auto promise = make<Promise<>>();
            removal_ = NSTimer::scheduled(2, [promise] { promise->fulfill(); });
            removeNote_->setStringValue("Forgetting the network…");
            // The note is a view, so the completion is asked for on the main queue. After it the
            // button can be clicked again, which makes a new promise and a new timer.
            promise->onCompletion(DispatchQueue::main(), weakly(this, [this](const Result<>&) {
                                      removeNote_->setStringValue("Forgotten. Click to try again.");
                                  }));
            return promise;
        }));

        const auto refused = make<ORVActivityButton>(ORVViewFactory::CreateDefaultRowDeleteAssets(), host_->reporting(),
                                                     ORVActivityButton::RowProgressCreator);
        refused->setAccessibilityTitle("Forget the office network");
        addSizeConstraints(*refused, 32);
        // A null promise tells the button that no work was started, so there is nothing to wait
        // for.
        refused->setAction([] { return Ref<Promise<>>(); });

        const auto running = make<ORVActivityButton>(ORVViewFactory::CreateDefaultRowDeleteAssets(), host_->reporting(),
                                                     ORVActivityButton::RowProgressCreator);
        running->setAccessibilityTitle("Forget the café network");
        addSizeConstraints(*running, 32);
        // The action holds the promise itself and needs nothing else of the page.
        running->setAction([pending = pending_] { return pending; });
        // Starts the work without a click, so that the sample is already running when the page
        // opens. The action must have been set before this.
        running->performUserAction();
        // What the idle one did goes under the row, where it doesn't pass for a caption without a button.
        return column(
            {row({captioned(remove, "Idle"), captioned(refused, "Nothing to do"), captioned(running, "Running")}, 32,
                 NSLayoutAttribute::bottom),
             removeNote_},
            12);
    }

    /// The disc takes one colour in every state unless its owner gives more: the filled one takes those of the
    /// kit's primary buttons, to go with its plus, and the outlined one has colours of its own.
    static Ref<BRXStatefulView> makeAddButton(CGSize size, bool outlined) {
        // Size and accessibility title are common to both shapes; the branches set only the look.
        // The filled shape keeps the button's own border, font and symbol ratio.
        const auto button = make<RoundedAddButton>();
        if (!outlined) {
            button->backgroundColorSettings =
                convertToStatefulColor(BRXComponentTypeSettings::BRXStackButton::background(
                    BRXComponentType::Control::Style::primary, BRXThemeColorBase::background));
        } else {
            const NSColor quiet = brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::disabled);
            // The lists for background, border and font go by position, one place for each state,
            // and must keep the same order. The last place is the disabled state: no fill, with
            // the quiet colour for the outline and the plus.
            button->backgroundColorSettings = {NSColor::clear(), brx::accent().withAlphaComponent(0.08),
                                               brx::accent().withAlphaComponent(0.16), NSColor::clear()};
            button->borderSettings = {{brx::accent(), brx::accent(), brx::accent(), quiet}, 1.5};
            button->fontSettings = statefulSettings::fonts({brx::accent(), brx::accent(), brx::accent(), quiet}, 15,
                                                           BRXFontManager::FontTypes::regular, NSTextAlignment::center);
            button->symbolRatio = 0.4;
        }
        button->setAccessibilityTitle("Add a trusted network");
        // The sample has nothing to add to, so a click has no effect beyond the button's own
        // change of state.
        button->actionBlock = [](BRXStatefulView&) {};
        addSizeConstraints(*button, size.width, size.height);
        return button;
    }

    // The first icon stands alone and only explains; the second lies in a row that also counts the
    // clicks made on it.
    Ref<NSView> makeTooltipIcons() {
        const auto plain = make<ORVTooltipIconView>(images::vector(vectorImages::ic_24_help()),
                                                    "A smart scan checks the places where threats hide most often.");
        plain->setAccessibilityLabel("About smart scans");
        return row({captioned(plain, "On its own"), captioned(make<ClickableRow>(), "Passes clicks to its row")}, 32,
                   NSLayoutAttribute::bottom);
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    // Nothing on this page fulfils it, and that is what keeps the "Running" sample running for as
    // long as the page is open.
    Ref<Promise<>> pending_ = make<Promise<>>();
    // Null until the first click on the "Idle" button; each later click puts a new timer in its
    // place.
    Ref<NSTimer> removal_;
    Ref<NSTextField> removeNote_ = note("Click to forget the network");
};

const PageRegistration<ButtonsPage> registration({.name = "controls/buttons", .title = "Small buttons"});

} // namespace
} // namespace orvane::gallery
