/*
 * Gathers the icons for the gallery into one list, so that a page can walk through them without
 * naming each. It is inline because the header may be included by several source files, and it
 * builds a new vector on each call.
 */
#pragma once

#include "Orvane/artwork/Icons.h"

namespace orvane::gallery {

/// The whole icon catalogue, in order of name.
inline std::vector<BRXVectorImage> catalogueIcons() {
    using namespace vectorImages;
    // Nothing sorts or checks this list when it runs: the order written here is the order a caller
    // gets, and a new icon appears only once it is added by hand. The same picture name in two
    // sizes counts as two entries, as with ic_24_product_vpn and ic_48_product_vpn.
    return {ic_24_arrow_back(),
            ic_24_arrow_forward(),
            ic_24_bank_transfer(),
            ic_24_block(),
            ic_24_close(),
            ic_24_copy(),
            ic_24_device_laptop(),
            ic_24_device_system_device(),
            ic_24_documentation(),
            ic_24_edit(),
            ic_24_expand_less(),
            ic_24_expand_more(),
            ic_24_fast(),
            ic_24_filetype_document(),
            ic_24_folder(),
            ic_24_graph(),
            ic_24_help(),
            ic_24_info(),
            ic_24_link_external(),
            ic_24_lock_filled(),
            ic_24_malware(),
            ic_24_menu(),
            ic_24_more_horiz(),
            ic_24_notification(),
            ic_24_notification_off(),
            ic_24_pin_location(),
            ic_24_plus(),
            ic_24_privacy_sensitive(),
            ic_24_product_faxon(),
            ic_24_product_vpn(),
            ic_24_profile(),
            ic_24_reload(),
            ic_24_settings(),
            ic_24_sign_in(),
            ic_24_sign_out(),
            ic_24_sort_ascend(),
            ic_24_sort_descend(),
            ic_24_store(),
            ic_24_time(),
            ic_24_time_limit(),
            ic_24_video(),
            ic_24_visibility_off(),
            ic_24_vpn_protection(),
            ic_24_website(),
            ic_24_wifi_home(),
            ic_24_wifi_off(),
            ic_24_wifi_unknown(),
            ic_48_apps_overview(),
            ic_48_pelloric(),
            ic_48_parent(),
            ic_48_product_br_zenlo(),
            ic_48_product_vpn()};
}

} // namespace orvane::gallery
