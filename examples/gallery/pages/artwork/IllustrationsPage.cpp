/*
 * Shows the larger vector pictures in sections, each with a caption to find it by in the code.
 * Three helpers bring what the artwork functions return into one form: a finished image is shown
 * as it is, a bare drawing is first wrapped in an image, and a small picture is repeated at a
 * larger size.
 */
#include "Orvane/artwork/DecorativeImages.h"
#include "Orvane/artwork/Illustrations.h"
#include "Orvane/artwork/ScanDrawings.h"
#include "Orvane/artwork/ScanImages.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/images/BRXStatefulImageView.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane::gallery {
namespace {

using namespace vectorImages;

// The caption is the name that the image carries, so it follows a change of that name by itself.
Ref<NSView> shown(const BRXVectorImage& image) {
    return captioned(make<BRXStatefulImageView>(image), image.name());
}

// A drawing has no name, size or colours, so they are supplied here, with the accent as the one
// colour. At a width of 264, two side by side take 528, and four would take 1056.
Ref<NSView> shownOverlay(std::string name, VectorDrawing drawing) {
    return shown({std::move(name), 264, 200, {brx::accent()}, std::move(drawing)});
}

// The second copy is set to 96, whatever the image's own size. The caption comes from the caller
// and not from the image, so it has to be kept in step by hand.
Ref<NSView> shownEnlarged(const BRXVectorImage& image, std::string caption) {
    return captioned(row({make<BRXStatefulImageView>(image), make<BRXStatefulImageView>(image.withSize(96))}),
                     std::move(caption));
}

class IllustrationsPage final : public CataloguePage {
public:
    IllustrationsPage()
        : CataloguePage("Illustrations", "The larger pictures that are drawn in code, and the stars.") {}

private:
    void viewDidLoad() override {
        addSection("Empty results, product icon and lens",
                   row({shown(emptyResultsImage()), shownEnlarged(ic48FaxonColored(), "ic48FaxonColored"),
                        shownEnlarged(imageLens(), "imageLens")},
                       48, NSLayoutAttribute::bottom));
        // The gap of 0 in each row puts the pictures edge to edge, three to a row.
        addSection("Scan bases",
                   column({row({shown(advancedBase()), shown(deepBase()), shown(performanceBase())}, 0),
                           row({shown(driveBase()), shown(targetedBase()), shown(definitionsBase())}, 0)}));
        // Two by two: four of them are wider than the card, and three over one leave a hole.
        addSection(
            "Scan overlays",
            column({row({shownOverlay("driveOverlay", drawings::driveOverlay()),
                         shownOverlay("targetedOverlay", drawings::targetedOverlay())},
                        0),
                    row({shownOverlay("definitionsOverlay", drawings::definitionsOverlay()), shown(laptopOverlay())},
                        0)}));
        addSection("Stars", row({shownEnlarged(ic24StarRatingFull(), "ic24StarRatingFull"),
                                 shownEnlarged(ic24StarRatingEmpty(), "ic24StarRatingEmpty"),
                                 shownEnlarged(icon24Star(), "icon24Star")},
                                48));
    }
};

const PageRegistration<IllustrationsPage> registration("artwork/illustrations");

} // namespace
} // namespace orvane::gallery
