/*
 * Builds a gallery page of three sections, each a block of captioned pictures. Set-up steps and
 * shared images come from asset enums, while message illustrations are looked up by a plain
 * string. In either case the image goes through one helper that sizes, labels and captions it, and
 * the two longer lists are then cut into rows of four. The object at the end ties the page to its
 * path.
 */
#include "Orvane/foundation/images/ImageAssets.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "platform/views/NSImageView.h"

namespace orvane::gallery {
namespace {

/// The pictures that the bundle carries as files, each under the name that a host asks for it by.
class PicturesPage final : public CataloguePage {
public:
    PicturesPage() : CataloguePage("Pictures", "The set-up steps, the message illustrations and the shared images.") {}

private:
    void viewDidLoad() override {
        using enum SetupWizardAssets;
        NSViews steps;
        for (const auto asset :
             {ilAuthDialog, ilAuthDialogVentura, ilDnsDialog, ilFirewall, ilFullDiscAccess, ilFullDiscAccessVentura,
              ilFullDiscAccess2, ilFullDiscAccess2Ventura, ilLoginItems, ilNetworkExtensionsSequoia, ilPrivacyFocus,
              ilPrivacyGeneral, ilPrivacyGeneralVentura, ilPrivacyLocation})
            steps.push_back(picture(image(asset), rawValue(asset), {208, 156}));
        addSection("Set-up steps", grid(steps, 4));

        NSViews messages;
        for (const char* name :
             {"message-shield", "message-vpn", "message-privacy", "message-cleanup", "message-performance"})
            messages.push_back(picture(illustrationImage(name), name, {208, 156}));
        addSection("Message illustrations, by the name a message gives", grid(messages, 4));

        addSection("Shared images", row({picture(image(SharedImageAssets::ilMClear), "il_m_clear", {360, 120}),
                                         picture(image(SharedImageAssets::faxon), "faxon", {96, 96})},
                                        32, NSLayoutAttribute::bottom));
    }

    // The name is used twice, as the accessibility label and as the visible caption, so the two
    // always agree.
    static Ref<NSView> picture(Ref<NSImage> image, std::string_view name, CGSize size) {
        const auto view = make<NSImageView>(std::move(image));
        // Scales in either direction and keeps the proportions, so a picture of another shape fits
        // its box undistorted.
        view->setImageScaling(NSImageScaling::scaleProportionallyUpOrDown);
        view->setAccessibilityLabel(std::string(name));
        addSizeConstraints(*view, size.width, size.height);
        return captioned(view, std::string(name));
    }

    // Cuts the list into slices of the given number of columns. The 14 set-up steps at 4 columns
    // start rows at 0, 4, 8 and 12, and std::min ends the last row at 14, with two pictures. The
    // number of columns must not be 0, or the loop would never advance.
    static Ref<NSView> grid(const NSViews& views, std::size_t columns) {
        NSViews rows;
        for (std::size_t first = 0; first < views.size(); first += columns)
            rows.emplace_back(
                row({views.begin() + static_cast<std::ptrdiff_t>(first),
                     views.begin() + static_cast<std::ptrdiff_t>(std::min(first + columns, views.size()))},
                    16, NSLayoutAttribute::top));
        return column(rows, 24);
    }
};

const PageRegistration<PicturesPage> registration("foundation/pictures");

} // namespace
} // namespace orvane::gallery
