/*
 * Declares the shapes of the icons, apart from the name, size and colour that turn a shape into an
 * image. The functions take no arguments and return a VectorDrawing by value, so a caller owns the
 * result and can move it into an image. They share their names with the image getters in
 * orvane::vectorImages, and only the namespace tells the two apart. Size, colour and the
 * directional() marking belong to the image, so code that builds its own image from one of these
 * must set them itself.
 */
#pragma once

#include "Orvane/artwork/VectorDrawing.h"

/// The drawing handlers of the icons, for building an image with another name, size or colour.
namespace orvane::drawings {

VectorDrawing ic24ControlsArrowDown();

VectorDrawing ic_24_arrow_back();
VectorDrawing ic_24_arrow_forward();
VectorDrawing ic_24_bank_transfer();
VectorDrawing ic_24_block();
VectorDrawing ic_24_close();
VectorDrawing ic_24_copy();
VectorDrawing ic_24_device_laptop();
VectorDrawing ic_24_device_system_device();
VectorDrawing ic_24_documentation();
VectorDrawing ic_24_edit();
VectorDrawing ic_24_expand_less();
VectorDrawing ic_24_expand_more();
VectorDrawing ic_24_fast();
VectorDrawing ic_24_filetype_document();
VectorDrawing ic_24_folder();
VectorDrawing ic_24_graph();
VectorDrawing ic_24_help();
VectorDrawing ic_24_info();
VectorDrawing ic_24_link_external();
VectorDrawing ic_24_lock_filled();
VectorDrawing ic_24_malware();
VectorDrawing ic_24_menu();
VectorDrawing ic_24_more_horiz();
VectorDrawing ic_24_notification();
VectorDrawing ic_24_notification_off();
VectorDrawing ic_24_pin_location();
VectorDrawing ic_24_plus();
// Also the shape of the image ic_24_visibility_off, which has no drawing of its own, so a change
// here shows in both icons.
VectorDrawing ic_24_privacy_sensitive();
VectorDrawing ic_24_product_faxon();
VectorDrawing ic_24_product_vpn();
VectorDrawing ic_24_profile();
VectorDrawing ic_24_reload();
VectorDrawing ic_24_settings();
VectorDrawing ic_24_sign_in();
VectorDrawing ic_24_sign_out();
VectorDrawing ic_24_sort_ascend();
VectorDrawing ic_24_sort_descend();
VectorDrawing ic_24_store();
VectorDrawing ic_24_time();
VectorDrawing ic_24_time_limit();
VectorDrawing ic_24_video();
VectorDrawing ic_24_vpn_protection();
VectorDrawing ic_24_website();
VectorDrawing ic_24_wifi_home();
VectorDrawing ic_24_wifi_off();
VectorDrawing ic_24_wifi_unknown();
VectorDrawing ic_48_apps_overview();
VectorDrawing ic_48_pelloric();
VectorDrawing ic_48_parent();
VectorDrawing ic_48_product_br_zenlo();
VectorDrawing ic_48_product_vpn();

} // namespace orvane::drawings
