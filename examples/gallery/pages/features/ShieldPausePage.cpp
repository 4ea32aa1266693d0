/*
 * Presents the sheet for pausing a shield with one of two sets of durations and writes its answer
 * into two lines of text. Both buttons and the screenshot hook go through present(), whose
 * callback receives the chosen option or null. The first line then shows the option's name, the
 * second the request made from it.
 */
#include "Orvane/features/shield/ORVShieldDisableSheetController.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"
#include "platform/core/dates/NSDateFormatter.h"

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Style;

// The kind is printed as it is, while its wording is looked up by the two lowest bits, which keeps
// the index between 0 and 3. Kind 3 without a time gives "Kind 3, until a time"; a time, when
// there is one, follows after a colon.
std::string describe(const ShieldDisableOptions& request) {
    constexpr const char* kinds[] = {"until turned on again", "until the Mac restarts", "", "until a time"};
    std::string text = "Kind " + std::to_string(request.kind()) + ", " + kinds[request.kind() & 3];
    if (request.untilTime()) {
        // Relative formatting names a near day, such as today, instead of giving its date.
        const NSDateFormatter formatter{.dateStyle = NSDateFormatter::Style::medium,
                                        .timeStyle = NSDateFormatter::Style::short_,
                                        .doesRelativeDateFormatting = true};
        text += ": " + formatter.string(*request.untilTime());
    }
    return text;
}

class ShieldPausePage final : public CataloguePage {
public:
    ShieldPausePage()
        : CataloguePage("Shield pause", "How long a shield stays off. The host gets the chosen duration once, or "
                                        "nothing when the sheet is cancelled, and sends it on as a request.") {}

    void prepareForScreenshot() override { present(ORVShieldDisableOptions::defaultOptions()); }

private:
    void viewDidLoad() override {
        const auto usual = make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Pause File Shield",
            .action = weakly(this, [this](auto&) { present(ORVShieldDisableOptions::defaultOptions()); })});
        const auto custom = make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Pause with other durations",
            .style = Style::secondary,
            .action = weakly(this, [this](auto&) {
                present({ORVShieldDisableOptions::minutes(1), ORVShieldDisableOptions::minutes(30),
                         ORVShieldDisableOptions::hours(1), ORVShieldDisableOptions::hours(4),
                         ORVShieldDisableOptions::untilEndOfDay()});
            })});
        addSection("Presenting", column({row({usual, custom}, 12), answer_, request_}, 12));
    }

    // The list is taken by value so that it can be moved on into the sheet.
    void present(std::vector<Ref<ORVShieldDisableOptions>> options) {
        const auto sheet = make<ORVShieldDisableSheetController>(
            host_->reporting().forSheet("shieldPause"), "Pause File Shield?",
            "Files you open or download are not checked while the shield is off.", std::move(options),
            weakly(this, [this](const Ref<ORVShieldDisableOptions>& option) {
                // A null option means that the sheet was cancelled, so it is tested before name()
                // or apiDisableOption() is used. Both lines are written either way, so a cancelled
                // sheet does not leave the request of an earlier choice standing.
                answer_->setStringValue(option ? "Chosen: " + option->name() : "Cancelled");
                request_->setStringValue(option ? describe(*option->apiDisableOption()) : "");
            }));
        brxPresentAsSheet(*this, sheet);
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    Ref<NSTextField> answer_ = note("Nothing chosen yet");
    Ref<NSTextField> request_ = note("");
};

const PageRegistration<ShieldPausePage> registration("features/shield-pause");

} // namespace
} // namespace orvane::gallery
