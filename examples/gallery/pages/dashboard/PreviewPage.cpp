/*
 * Lays out a single feature preview with one status row, and gives it buttons that replace the
 * cards in its footer. Each button holds a function that makes its cards, and passes the result to
 * setCards on the one preview that the page keeps.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/dashboard/features/DashboardPreviewViewBase.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/samples/dashboard/SamplePreviewParts.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

/// The preview of the antivirus as its panel shows it, with buttons that swap the cards in its footer.
class PreviewPage final : public GalleryPage {
public:
    std::string summary() const override {
        return "A feature's preview with its status rows, and none, one or two cards in its footer.";
    }

private:
    void loadView() override {
        preview_->titleField()->setStringValue("Antivirus");
        preview_->subtileField()->setStringValue("Scans your Mac and stops threats as they arrive.");
        preview_->featuresStack()->addView(sampleFeatureRow(vectorImages::ic_24_time(), "Last scan 2 hours ago",
                                                            "A smart scan found nothing harmful in 48,210 files."),
                                           NSStackViewGravity::top);

        // The table holds functions rather than views, so each click creates new cards and none is
        // reused after the footer has dropped it.
        const std::pair<const char*, std::function<NSViews()>> actions[] = {
            {"Show two cards",
             [] {
                 return NSViews{warning(), tip()};
             }},
            {"Show one card", [] { return NSViews{tip()}; }},
            {"Remove the cards", [] { return NSViews{}; }},
        };
        for (const auto& [title, cards] : actions) {
            // The function is copied into the action, because the table is local to loadView and
            // gone by the time a button is clicked.
            addPreviewButton(*preview_, title,
                             weakly(this, [this, cards = cards](auto&) { preview_->setCards(cards(), 0.6); }));
        }
        // Opens with the same two cards that “Show two cards” makes, so that button can bring back
        // the opening state.
        preview_->setCards({warning(), tip()}, 0);
        const auto page = views::make();
        emplaceContentView(*page, preview_, true, {.left = 40, .right = 40});
        // loadView has to give the controller its view itself; the preview is already inside the
        // page by then.
        setView(page);
    }

    static Ref<NSView> warning() {
        return sampleWarningCard(vectorImages::ic_24_reload(), "Virus definitions are 3 days old",
                                 "Update them to recognise the newest threats.", "Update");
    }

    static Ref<NSView> tip() {
        return sampleTipCard("scheduleTip", "Scan every week",
                             "A scheduled scan runs while you are away from your Mac.", "Schedule");
    }

    Ref<DashboardPreviewViewBase> preview_ = make<DashboardPreviewViewBase>();
};

const PageRegistration<PreviewPage> registration("dashboard/preview");

} // namespace
} // namespace orvane::gallery
