/*
 * Builds icon images by pairing a drawing from orvane::drawings with a name, a square size and a
 * single colour. The getters that start with ic_24_ or ic_48_ go through makeIcon, which uses the
 * colour for content on the background. The placeholder and the controls arrow go through
 * makeThemedIcon24, where the caller picks the base colour. A few getters then adjust the finished
 * image with directional() or withColor(). Nothing is cached or shared here: a call makes a new
 * image, and the getters do not depend on the order of calls.
 */
#include "Orvane/artwork/Icons.h"

#include "Orvane/artwork/IconDrawings.h"
#include "host/BrenvaUIKit/theme/BRXThemedColor.h"

namespace orvane::vectorImages {
namespace {

// Uses `side` for both width and height, so the icons made here are square. The colour list has
// one entry, which leaves a drawing passed here only colour index 0 to paint with. The name and
// the side are plain arguments that the compiler cannot check against the getter, so a new icon
// needs its getter, its name string, its size and its drawing changed together.
BRXVectorImage makeIcon(int side, std::string name, VectorDrawing drawing) {
    return {std::move(name), side, side, {brx::on(BRXThemeColorBase::background)}, std::move(drawing)};
}

} // namespace

// Differs from makeIcon in that the size is fixed and the colour follows `base`, with the primary
// opacity named explicitly. The name and the handler are taken by value and moved into the image,
// so a caller can pass temporaries without an extra copy.
BRXVectorImage makeThemedIcon24(BRXThemeColorBase base, std::string name,
                                BRXVectorImage::DrawingHandler drawingHandler) {
    return {std::move(name), 24, 24, {brx::on(base, BRXThemeColorOpacity::primary)}, std::move(drawingHandler)};
}

// Forwards to makeDummyImage, so both give an image with the same name, "dummyImage".
BRXVectorImage dummyImage() {
    return makeDummyImage();
}

// Goes through the same factory as a real icon, so the placeholder takes up the same 24 by 24
// space in a layout although its drawing is blank.
BRXVectorImage makeDummyImage() {
    return makeThemedIcon24(BRXThemeColorBase::main, "dummyImage", VectorDrawing::blank());
}

BRXVectorImage ic24ControlsArrowDown() {
    return makeControlsArrowDownImage();
}

// The image keeps the name of the getter ic24ControlsArrowDown, not of this function, so it has
// the same name whichever of the two is called.
BRXVectorImage makeControlsArrowDownImage() {
    return makeThemedIcon24(BRXThemeColorBase::background, "ic24ControlsArrowDown", drawings::ic24ControlsArrowDown());
}

// directional() is applied to the finished image and its result is what gets returned, so the call
// has to stay in the return expression. The two arrows and the sign-in and sign-out icons are
// marked this way; a new icon whose meaning depends on left and right needs the same call, since
// makeIcon does not add it.
BRXVectorImage ic_24_arrow_back() {
    return makeIcon(24, "ic_24_arrow_back", drawings::ic_24_arrow_back()).directional();
}

BRXVectorImage ic_24_arrow_forward() {
    return makeIcon(24, "ic_24_arrow_forward", drawings::ic_24_arrow_forward()).directional();
}

BRXVectorImage ic_24_bank_transfer() {
    return makeIcon(24, "ic_24_bank_transfer", drawings::ic_24_bank_transfer());
}

BRXVectorImage ic_24_block() {
    return makeIcon(24, "ic_24_block", drawings::ic_24_block());
}

BRXVectorImage ic_24_close() {
    return makeIcon(24, "ic_24_close", drawings::ic_24_close());
}

BRXVectorImage ic_24_copy() {
    return makeIcon(24, "ic_24_copy", drawings::ic_24_copy());
}

BRXVectorImage ic_24_device_laptop() {
    return makeIcon(24, "ic_24_device_laptop", drawings::ic_24_device_laptop());
}

BRXVectorImage ic_24_device_system_device() {
    return makeIcon(24, "ic_24_device_system_device", drawings::ic_24_device_system_device());
}

BRXVectorImage ic_24_documentation() {
    return makeIcon(24, "ic_24_documentation", drawings::ic_24_documentation());
}

BRXVectorImage ic_24_edit() {
    return makeIcon(24, "ic_24_edit", drawings::ic_24_edit());
}

BRXVectorImage ic_24_expand_less() {
    return makeIcon(24, "ic_24_expand_less", drawings::ic_24_expand_less());
}

BRXVectorImage ic_24_expand_more() {
    return makeIcon(24, "ic_24_expand_more", drawings::ic_24_expand_more());
}

BRXVectorImage ic_24_fast() {
    return makeIcon(24, "ic_24_fast", drawings::ic_24_fast());
}

BRXVectorImage ic_24_filetype_document() {
    return makeIcon(24, "ic_24_filetype_document", drawings::ic_24_filetype_document());
}

BRXVectorImage ic_24_folder() {
    return makeIcon(24, "ic_24_folder", drawings::ic_24_folder());
}

BRXVectorImage ic_24_graph() {
    return makeIcon(24, "ic_24_graph", drawings::ic_24_graph());
}

BRXVectorImage ic_24_help() {
    return makeIcon(24, "ic_24_help", drawings::ic_24_help());
}

BRXVectorImage ic_24_info() {
    return makeIcon(24, "ic_24_info", drawings::ic_24_info());
}

BRXVectorImage ic_24_link_external() {
    return makeIcon(24, "ic_24_link_external", drawings::ic_24_link_external());
}

BRXVectorImage ic_24_lock_filled() {
    return makeIcon(24, "ic_24_lock_filled", drawings::ic_24_lock_filled());
}

BRXVectorImage ic_24_malware() {
    return makeIcon(24, "ic_24_malware", drawings::ic_24_malware());
}

BRXVectorImage ic_24_menu() {
    return makeIcon(24, "ic_24_menu", drawings::ic_24_menu());
}

BRXVectorImage ic_24_more_horiz() {
    return makeIcon(24, "ic_24_more_horiz", drawings::ic_24_more_horiz());
}

BRXVectorImage ic_24_notification() {
    return makeIcon(24, "ic_24_notification", drawings::ic_24_notification());
}

BRXVectorImage ic_24_notification_off() {
    return makeIcon(24, "ic_24_notification_off", drawings::ic_24_notification_off());
}

BRXVectorImage ic_24_pin_location() {
    return makeIcon(24, "ic_24_pin_location", drawings::ic_24_pin_location());
}

BRXVectorImage ic_24_plus() {
    return makeIcon(24, "ic_24_plus", drawings::ic_24_plus());
}

BRXVectorImage ic_24_privacy_sensitive() {
    return makeIcon(24, "ic_24_privacy_sensitive", drawings::ic_24_privacy_sensitive());
}

BRXVectorImage ic_24_product_faxon() {
    return makeIcon(24, "ic_24_product_faxon", drawings::ic_24_product_faxon());
}

BRXVectorImage ic_24_product_vpn() {
    return makeIcon(24, "ic_24_product_vpn", drawings::ic_24_product_vpn());
}

BRXVectorImage ic_24_profile() {
    return makeIcon(24, "ic_24_profile", drawings::ic_24_profile());
}

BRXVectorImage ic_24_reload() {
    return makeIcon(24, "ic_24_reload", drawings::ic_24_reload());
}

BRXVectorImage ic_24_settings() {
    return makeIcon(24, "ic_24_settings", drawings::ic_24_settings());
}

// Marked as directional like the arrows, and so is ic_24_sign_out; keep the two alike, as they are
// a pair.
BRXVectorImage ic_24_sign_in() {
    return makeIcon(24, "ic_24_sign_in", drawings::ic_24_sign_in()).directional();
}

BRXVectorImage ic_24_sign_out() {
    return makeIcon(24, "ic_24_sign_out", drawings::ic_24_sign_out()).directional();
}

BRXVectorImage ic_24_sort_ascend() {
    return makeIcon(24, "ic_24_sort_ascend", drawings::ic_24_sort_ascend());
}

BRXVectorImage ic_24_sort_descend() {
    return makeIcon(24, "ic_24_sort_descend", drawings::ic_24_sort_descend());
}

BRXVectorImage ic_24_store() {
    return makeIcon(24, "ic_24_store", drawings::ic_24_store());
}

BRXVectorImage ic_24_time() {
    return makeIcon(24, "ic_24_time", drawings::ic_24_time());
}

BRXVectorImage ic_24_time_limit() {
    return makeIcon(24, "ic_24_time_limit", drawings::ic_24_time_limit());
}

BRXVectorImage ic_24_video() {
    return makeIcon(24, "ic_24_video", drawings::ic_24_video());
}

// Borrows the drawing of ic_24_privacy_sensitive but keeps its own name, so the two images can
// still be told apart by name. To give this icon another shape, add a drawing for it; editing the
// borrowed one changes both.
BRXVectorImage ic_24_visibility_off() {
    return makeIcon(24, "ic_24_visibility_off", drawings::ic_24_privacy_sensitive());
}

BRXVectorImage ic_24_vpn_protection() {
    return makeIcon(24, "ic_24_vpn_protection", drawings::ic_24_vpn_protection());
}

BRXVectorImage ic_24_website() {
    return makeIcon(24, "ic_24_website", drawings::ic_24_website());
}

BRXVectorImage ic_24_wifi_home() {
    return makeIcon(24, "ic_24_wifi_home", drawings::ic_24_wifi_home());
}

BRXVectorImage ic_24_wifi_off() {
    return makeIcon(24, "ic_24_wifi_off", drawings::ic_24_wifi_off());
}

BRXVectorImage ic_24_wifi_unknown() {
    return makeIcon(24, "ic_24_wifi_unknown", drawings::ic_24_wifi_unknown());
}

// From here on the side is 48, to match the number in the names.
BRXVectorImage ic_48_apps_overview() {
    return makeIcon(48, "ic_48_apps_overview", drawings::ic_48_apps_overview());
}

BRXVectorImage ic_48_pelloric() {
    return makeIcon(48, "ic_48_pelloric", drawings::ic_48_pelloric());
}

BRXVectorImage ic_48_parent() {
    return makeIcon(48, "ic_48_parent", drawings::ic_48_parent());
}

BRXVectorImage ic_48_product_br_zenlo() {
    // makeIcon first gives the image the themed colour, and withColor then puts a fixed one in its
    // place, so the order matters. All four bytes of the value are 0xFF, which makes it fully
    // opaque white.
    return makeIcon(48, "ic_48_product_br_zenlo", drawings::ic_48_product_br_zenlo())
        .withColor(colors::rgba(0xFFFFFFFF));
}

BRXVectorImage ic_48_product_vpn() {
    return makeIcon(48, "ic_48_product_vpn", drawings::ic_48_product_vpn());
}

} // namespace orvane::vectorImages
