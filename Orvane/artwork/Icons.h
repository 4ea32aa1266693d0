#pragma once

#include "host/BrenvaUIKit/images/BRXVectorImage.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"

/// The line icons. Each is named as its getter, is as large as its name says, and has the colour for content on the
/// background unless noted.
namespace orvane::vectorImages {

/// A 24-point image in the primary colour for content on `base`.
BRXVectorImage makeThemedIcon24(BRXThemeColorBase base, std::string name,
                                BRXVectorImage::DrawingHandler drawingHandler);

/// A blank 24-point placeholder.
BRXVectorImage dummyImage();
BRXVectorImage makeDummyImage();

BRXVectorImage ic24ControlsArrowDown();
BRXVectorImage makeControlsArrowDownImage();

BRXVectorImage ic_24_arrow_back();
BRXVectorImage ic_24_arrow_forward();
BRXVectorImage ic_24_bank_transfer();
BRXVectorImage ic_24_block();
BRXVectorImage ic_24_close();
BRXVectorImage ic_24_copy();
BRXVectorImage ic_24_device_laptop();
BRXVectorImage ic_24_device_system_device();
BRXVectorImage ic_24_documentation();
BRXVectorImage ic_24_edit();
BRXVectorImage ic_24_expand_less();
BRXVectorImage ic_24_expand_more();
BRXVectorImage ic_24_fast();
BRXVectorImage ic_24_filetype_document();
BRXVectorImage ic_24_folder();
BRXVectorImage ic_24_graph();
BRXVectorImage ic_24_help();
BRXVectorImage ic_24_info();
BRXVectorImage ic_24_link_external();
BRXVectorImage ic_24_lock_filled();
BRXVectorImage ic_24_malware();
BRXVectorImage ic_24_menu();
BRXVectorImage ic_24_more_horiz();
BRXVectorImage ic_24_notification();
BRXVectorImage ic_24_notification_off();
BRXVectorImage ic_24_pin_location();
BRXVectorImage ic_24_plus();
BRXVectorImage ic_24_privacy_sensitive();
BRXVectorImage ic_24_product_faxon();
BRXVectorImage ic_24_product_vpn();
BRXVectorImage ic_24_profile();
BRXVectorImage ic_24_reload();
BRXVectorImage ic_24_settings();
BRXVectorImage ic_24_sign_in();
BRXVectorImage ic_24_sign_out();
BRXVectorImage ic_24_sort_ascend();
BRXVectorImage ic_24_sort_descend();
BRXVectorImage ic_24_store();
BRXVectorImage ic_24_time();
BRXVectorImage ic_24_time_limit();
BRXVectorImage ic_24_video();
/// Looks the same as `ic_24_privacy_sensitive`.
BRXVectorImage ic_24_visibility_off();
BRXVectorImage ic_24_vpn_protection();
BRXVectorImage ic_24_website();
BRXVectorImage ic_24_wifi_home();
BRXVectorImage ic_24_wifi_off();
BRXVectorImage ic_24_wifi_unknown();
BRXVectorImage ic_48_apps_overview();
BRXVectorImage ic_48_pelloric();
BRXVectorImage ic_48_parent();
/// White in every theme.
BRXVectorImage ic_48_product_br_zenlo();
BRXVectorImage ic_48_product_vpn();

} // namespace orvane::vectorImages
