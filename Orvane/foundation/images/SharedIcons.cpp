/*
 * Gives the drawings of the artwork set names that tell their use, and one common look. Nearly
 * every function passes its drawing through standard(), which sets colour and size, and the
 * smaller icons are then resized from that result. Nothing is cached: each call builds a new image
 * value, so a caller that needs an icon often may keep it.
 */
#include "Orvane/foundation/images/SharedIcons.h"

#include "Orvane/artwork/Icons.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane::SharedIcons {
namespace {

// Keeps the name and the drawing handler of the artwork but replaces its size and its colours. The
// list holds a single colour, the one that the theme puts on its background, and it is looked up
// again on each call.
BRXVectorImage standard(const BRXVectorImage& drawing) {
    return {drawing.name(), 24, 24, {brx::on(BRXThemeColorBase::background)}, drawing.drawingHandler()};
}

} // namespace

BRXVectorImage arrowForward24() {
    return standard(vectorImages::ic_24_arrow_forward());
}

BRXVectorImage arrowForward20() {
    // There is no separate 20 point artwork: the 24 point drawing is styled first and then
    // resized, so both sizes show the same shape.
    return standard(vectorImages::ic_24_arrow_forward()).withSize(20);
}

BRXVectorImage arrowBack24() {
    return standard(vectorImages::ic_24_arrow_back());
}

BRXVectorImage tooltip24() {
    return standard(vectorImages::ic_24_info());
}

BRXVectorImage actionDelete24() {
    // The same drawing as actionClose24. The two names let callers say what they mean, and either
    // can be given another drawing without touching the other's callers.
    return standard(vectorImages::ic_24_close());
}

BRXVectorImage actionClose24() {
    return standard(vectorImages::ic_24_close());
}

BRXVectorImage lockFilled24() {
    return standard(vectorImages::ic_24_lock_filled());
}

BRXVectorImage fileTypeFolder24() {
    return standard(vectorImages::ic_24_folder());
}

BRXVectorImage fileTypeFile24() {
    return standard(vectorImages::ic_24_filetype_document());
}

BRXVectorImage externalLink24() {
    return standard(vectorImages::ic_24_link_external());
}

BRXVectorImage externalLink20() {
    return standard(vectorImages::ic_24_link_external()).withSize(20);
}

BRXVectorImage externalLink16() {
    return standard(vectorImages::ic_24_link_external()).withSize(16);
}

BRXVectorImage plus24() {
    return standard(vectorImages::ic_24_plus());
}

BRXVectorImage malwareGeneral24() {
    return standard(vectorImages::ic_24_malware());
}

BRXVectorImage actionEdit24() {
    return standard(vectorImages::ic_24_edit());
}

BRXVectorImage actionCopy24() {
    return standard(vectorImages::ic_24_copy());
}

BRXVectorImage actionSortAscend24() {
    return standard(vectorImages::ic_24_sort_ascend());
}

BRXVectorImage actionSortDescend24() {
    return standard(vectorImages::ic_24_sort_descend());
}

BRXVectorImage actionExpand24() {
    return standard(vectorImages::ic_24_expand_more());
}

BRXVectorImage actionCollapse24() {
    return standard(vectorImages::ic_24_expand_less());
}

BRXVectorImage actionSignIn24() {
    return standard(vectorImages::ic_24_sign_in());
}

BRXVectorImage actionSignOut24() {
    return standard(vectorImages::ic_24_sign_out());
}

BRXVectorImage tableRowMore24() {
    return standard(vectorImages::ic_24_more_horiz());
}

BRXVectorImage checkMark24() {
    // Returned as it is, without the colour and size that standard() sets.
    return vectorImages::dummyImage();
}

BRXVectorImage music96() {
    return vectorImages::dummyImage();
}

BRXVectorImage video96() {
    return vectorImages::dummyImage();
}

BRXVectorImage photos96() {
    return vectorImages::dummyImage();
}

} // namespace orvane::SharedIcons
