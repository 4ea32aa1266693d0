/*
 * Lets a person open a sample feature's screen, force its introduction to show again, or clear the
 * recorded visit. The page makes one host and has it create the screen, which takes that host back
 * from its shared services, so the displayer and the buttons work on one register of features.
 * Clicks go through open() to the displayer; the person's answer comes back through the observable
 * passed along with the call.
 */
#include "Orvane/dashboard/intro/FeatureIntroDisplayer.h"
#include "examples/gallery/samples/dashboard/SampleIntro.h"
#include "examples/gallery/samples/host/SampleFeatures.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"

namespace orvane::gallery {
namespace {

/// The sample host, with a register of the product's features.
class IntroHost final : public SampleHost {
public:
    // Returns the same object as sampleFeatures(), there under its concrete type, so a visit
    // cleared through one is cleared for code that asks the other.
    Ref<ProductFeaturesRegistrator> features() override { return features_; }
    SampleFeatures& sampleFeatures() { return *features_; }

private:
    Ref<SampleFeatures> features_ = make<SampleFeatures>();
};

/// The screen of Web Shield, which introduces the feature the first time it is opened.
class WebShieldScreen final : public ViewControllerBase {
public:
    WebShieldScreen(Ref<SharedServicesProtocol> sharedServices, Ref<DataStorageAccessProtocol> localCache,
                    ViewControllerSetupContext context)
        : ViewControllerBase(std::move(sharedServices), std::move(localCache), std::move(context)) {}

    // With `force` false the displayer decides whether the sheet is due; true asks for it whatever
    // the record says. The note is read again as soon as showIntro() returns.
    void open(bool force) {
        displayer_->showIntro(*this, force, actions_);
        updateNote();
    }

protected:
    void loadView() override {
        const auto openButton = make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Open Web Shield", .action = weakly(this, [this](auto&) { open(false); })});
        const auto forceButton =
            make<BRXTextButton>(BRXTextButton::Settings{.title = "Show the introduction again",
                                                        .style = BRXComponentType::Control::Style::secondary,
                                                        .action = weakly(this, [this](auto&) { open(true); })});
        const auto forgetButton = make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Forget the visit",
            .style = BRXComponentType::Control::Style::plain,
            .action = weakly(this, [this](auto&) {
                host_->sampleFeatures().visits().setLastVisit(ProductFeatureIdentifiers::webShield, std::nullopt);
                // Nothing here observes the visit record, so the note has to be refreshed by hand
                // after the change.
                updateNote();
            })});
        setView(column({row({openButton, forceButton, forgetButton}), note_}, 12));
        // The handler doesn't look at which action arrived: any value puts this text in the note,
        // where it stays until updateNote() next runs.
        subscription_ = actions_->observe(
            weakly(this, [this](FeatureIntroActions) { note_->setStringValue("\"Got it\" was clicked"); }));
        updateNote();
    }

private:
    void updateNote() {
        note_->setStringValue(displayer_->visited() ? "Web Shield has been visited: opening it shows no introduction"
                                                    : "Web Shield has not been visited yet");
    }

    // Members are initialised in the order they are declared, so the host must stay above the
    // displayer, which is built from it.
    Ref<IntroHost> host_ = sharedServices().as<IntroHost>();
    Ref<FeatureIntroDisplayer> displayer_ =
        make<FeatureIntroDisplayer>(*host_, host_->reporting("webShield"), make<SampleIntro>());
    Ref<Observable<FeatureIntroActions>> actions_ = make<Observable<FeatureIntroActions>>();
    Disposable subscription_;
    Ref<NSTextField> note_ = note("");
};

class FeatureIntroPage final : public CataloguePage {
public:
    FeatureIntroPage()
        : CataloguePage("Feature introduction",
                        "A sheet that introduces a feature the first time it is opened. \"Got it\" ends it, and the "
                        "visit is recorded, so that it shows once.") {}

    CGSize screenshotSize() override { return {1000, 760}; }
    // Forced, so that the picture doesn't depend on whether a visit is already recorded.
    void prepareForScreenshot() override { screen_->open(true); }

private:
    void viewDidLoad() override {
        addChild(screen_);
        addSection("Web Shield", screen_->view());
    }

    // Must stay above the screen, which this host creates.
    Ref<IntroHost> host_ = make<IntroHost>();
    Ref<WebShieldScreen> screen_ = host_->makeController<WebShieldScreen>();
};

const PageRegistration<FeatureIntroPage> registration("dashboard/feature-intro");

} // namespace
} // namespace orvane::gallery
