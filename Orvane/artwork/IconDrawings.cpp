/*
 * Holds the icons as path text, on squares of 24 or 48 points with y growing upwards. Most go
 * through lineIcon, which makes one stroked figure of the text; the few with fills or several
 * figures build their drawing directly. Besides the usual path letters the text uses short forms
 * for arcs, circles, rounded rectangles and rounded corners. Coordinates are absolute, so moving a
 * part means changing each number that meets it.
 */
#include "Orvane/artwork/IconDrawings.h"

namespace orvane::drawings {
namespace {

using Stroke = VectorDrawing::Stroke;

// The limit of 0 doesn't matter here: it applies to mitred joins, and these are round.
constexpr Stroke standardStroke{.cap = CGLineCap::round, .join = CGLineJoin::round, .miterLimit = 0, .alpha = 1};
constexpr VectorDrawing::Fill standardFill{.alpha = 1};

/// No mitre keeps within a limit of 0, so every corner is cut off.
constexpr Stroke bevelled(CGLineCap cap) {
    return {.cap = cap, .join = CGLineJoin::miter, .miterLimit = 0, .alpha = 1};
}

// The path is only a view. The callers pass string literals, whose text lives as long as the
// program.
VectorDrawing lineIcon(CGFloat side, std::string_view path, const Stroke& stroke = standardStroke) {
    return {{side, side}, {{{{path}}, stroke}}};
}

} // namespace

VectorDrawing ic24ControlsArrowDown() {
    // The shaft runs from 1.5 up to 22.5, and the head meets it at 12, 1.5, the bottom. One L can
    // take several points in a row.
    return lineIcon(24, "M12 1.5 V22.5 M22.5 12 L12 1.5 1.5 12",
                    {.cap = CGLineCap::round, .join = CGLineJoin::round, .miterLimit = 4});
}

VectorDrawing ic_24_arrow_back() {
    return lineIcon(24, "M19 12 H5 L12 5 M12 19 L5 12");
}

VectorDrawing ic_24_arrow_forward() {
    // The back arrow mirrored: each x becomes 24 - x, so the tip moves from 5 to 19.
    return lineIcon(24, "M5 12 H19 L12 19 M12 5 L19 12");
}

VectorDrawing ic_24_bank_transfer() {
    // The columns stand 4.5 apart, from 5.25 to 18.75, which keeps them centred on 12.
    return lineIcon(24, "M3 14.5 L12 21.5 21 14.5 Z M11 17.25 H13 M5.25 11.5 V6.5 M9.75 11.5 V6.5 M14.25 11.5 "
                        "V6.5 M18.75 11.5 V6.5 M3 3.5 H21");
}

VectorDrawing ic_24_block() {
    return lineIcon(24, "M8 2 L2 8 2 16 8 22 16 22 22 16 22 8 16 2 Z M11.5 12.5 V17.5 M14 12.5 V17 "
                        "M16.5 15 V10.5 C16.5 8 15 6.5 12.5 6.5 C11 6.5 9.8 7 8.8 8.2 L6 11.5 M9 11.5 V16.3");
}

VectorDrawing ic_24_close() {
    return lineIcon(24, "M18 6 L12 12 18 18 M6 18 L12 12 6 6");
}

VectorDrawing ic_24_copy() {
    // R takes a corner, a width, a height and a corner radius: here a square from 4 to 16. F
    // rounds the corner between the lines on either side of it, by 3 at 20, 20. Only the top and
    // right edges of the sheet behind are drawn.
    return lineIcon(24, "R4 4 12 12 2 M8 20 H20 F3 V8");
}

VectorDrawing ic_24_device_laptop() {
    return lineIcon(24, "R4 8 16 12 2 M8 17 H16 M8 14 H16 M8 11 H13 M2 4.5 H22");
}

VectorDrawing ic_24_device_system_device() {
    // The outline of the larger device stops at 6, 7 and 12.5, 18.5. That leaves 3 points free on
    // the left of and above the smaller one, which starts at x 9 and reaches up to 15.5.
    return lineIcon(24, "M6 7 H2.5 F2 V21 F2 H12.5 F2 V18.5 D5.5 18 R9 7 13 8.5 1.5 M15.5 7 V3.5 M12.5 3.5 H18.5");
}

VectorDrawing ic_24_documentation() {
    return lineIcon(24,
                    "M12 18.5 C11 19.6 9.8 20 8 20 H2 V5.5 H8.5 C10 5.5 11.2 5 12 3.5 C12.8 5 14 5.5 15.5 5.5 "
                    "H22 V20 H16 C14.2 20 13 19.6 12 18.5 V3.5 M5 16 H9 M5 13 H9 M5 10 H9 M15 16 H19 M15 13 "
                    "H19",
                    {.cap = CGLineCap::round, .join = CGLineJoin::round});
}

VectorDrawing ic_24_edit() {
    // A takes a centre, a radius and two angles in degrees, and joins on to the path. The arc
    // starts at 17.6 - 2.83 * 0.7071 = 15.6 across and 19.6 up, exactly where the line before it
    // ends; a new radius would need new line ends.
    return lineIcon(24, "M4 4 L5 9 15.6 19.6 A17.6 17.6 2.83 135 -45 L9 5 Z M13.8 17.8 L17.8 13.8");
}

VectorDrawing ic_24_expand_less() {
    return lineIcon(24, "M7 10 L12 15 17 10");
}

VectorDrawing ic_24_expand_more() {
    // expand_less turned upside down: each y becomes 24 - y, so the tip goes from 15 to 9.
    return lineIcon(24, "M7 14 L12 9 17 14");
}

VectorDrawing ic_24_fast() {
    return lineIcon(24, "M13.5 21.5 L5 10 H11.5 L10.5 2.5 19 14 H12.5 Z");
}

VectorDrawing ic_24_filetype_document() {
    // The closing line from 19, 16 to 14, 21 cuts the corner off, and the second part draws the
    // fold between the same two points.
    return lineIcon(24, "M14 21 H5 F2 V3 F2 H19 F2 V16 Z M14 21 V16 F1 H19 M8.5 13 H15.5 M8.5 10 H15.5 M8.5 7 "
                        "H12.5");
}

VectorDrawing ic_24_folder() {
    return lineIcon(24, "M19 13.5 V17 F2 H11.5 L9 19.5 H3 F2 V4.5 F1.5 H19 F1.5 L22.3 13.5 F1 H8 F1.5 L4.7 4.5");
}

VectorDrawing ic_24_graph() {
    return lineIcon(24, "M4 20 V4 F2 H20 M8 9 L11.5 14 15 11 20 17.5");
}

VectorDrawing ic_24_help() {
    // S is an arc like A, but starts a part of its own. The first runs from -30 up to 300 degrees
    // and leaves a gap at the lower right, where the lines through 21, 3 make the tail. D takes a
    // single point, the dot below the question mark.
    return lineIcon(24, "S12 12 9 -30 300 L21 3 Z S12 14.25 2.75 170 -45 C13.2 11.6 12 11.4 12 10 D12 7.25");
}

VectorDrawing ic_24_info() {
    return lineIcon(24, "S12 12 9 0 -360 Z M12 7.5 V12.5 M12 15.5 V16.5");
}

VectorDrawing ic_24_link_external() {
    return lineIcon(24, "M10 19 H4 F2 V4 F2 H19 F2 V10 M11 11 L20 20 M14 20 H20 V14");
}

// In fractions of the square: the body reaches from .16667 to .83333, which is 4 to 20 on 24
// points. Keep the order of the points when editing, since it gives each part its direction.
VectorDrawing ic_24_lock_filled() {
    // The opening of the shackle and the keyhole run against the outline, which leaves them unfilled.
    return {
        VectorDrawing::fractions,
        {{{{"M.29167 .66604 V.58333 H.25 C.20399 .58333 .16667 .54601 .16667 .5 V.20833 "
            "C.16667 .16232 .20399 .125 .25 .125 H.75 C.79601 .125 .83333 .16232 .83333 .20833 V.5 "
            "C.83333 .54601 .79601 .58333 .75 .58333 H.70833 V.66604 C.70833 .78072 .61468 .87438 .5 .87438 "
            "C.38532 .87438 .29167 .78072 .29167 .66604 Z "
            "M.625 .66604 V.58333 H.375 V.66604 C.375 .7347 .43135 .79104 .5 .79104 "
            "C.56865 .79104 .625 .7347 .625 .66604 Z "
            "M.45833 .3125 V.41667 C.45833 .43968 .47699 .45833 .5 .45833 C.52301 .45833 .54167 .43968 .54167 .41667 "
            "V.3125 C.54167 .28949 .52301 .27083 .5 .27083 C.47699 .27083 .45833 .28949 .45833 .3125 Z"}},
          standardFill}}};
}

VectorDrawing ic_24_malware() {
    // A draws a line from 4, 3 up to the arc's start at 4, 13. The lower edge then zigzags back in
    // six equal steps of 16 / 6 = 2.67.
    return lineIcon(24, "M4 3 A12 13 8 180 0 V3 L17.33 5.5 14.67 3 12 5.5 9.33 3 6.67 5.5 Z O9 13 1.4 O15 13 1.4");
}

VectorDrawing ic_24_menu() {
    return lineIcon(24, "M4 17 H20 M4 12 H20 M4 7 H20");
}

VectorDrawing ic_24_more_horiz() {
    // Both circles are centred on 0, 0 with a radius of 2 and are moved into place below; they
    // differ only in the point where they start. The 1.1 is about 0.55 of the radius, which makes
    // four curves look like a circle.
    constexpr auto fromRight = "M2 0 C2 1.1 1.1 2 0 2 C-1.1 2 -2 1.1 -2 0 C-2 -1.1 -1.1 -2 0 -2 C1.1 -2 2 -1.1 2 0 Z";
    constexpr auto fromLeft = "M-2 0 C-2 -1.1 -1.1 -2 0 -2 C1.1 -2 2 -1.1 2 0 C2 1.1 1.1 2 0 2 C-1.1 2 -2 1.1 -2 0 Z";
    return {{24, 24},
            {{{{fromRight, {18, 12}}}, standardFill},
             {{{fromLeft, {12, 12}}}, standardFill},
             {{{fromLeft, {6, 12}}}, standardFill}}};
}

VectorDrawing ic_24_notification() {
    return lineIcon(24, "M4 7 C5.3 8.3 6 9.8 6 12 A12 15 6 180 0 V12 C18 9.8 18.7 8.3 20 7 Z S12 5.3 2.3 215 325");
}

VectorDrawing ic_24_notification_off() {
    // The slash holds the points where x + y = 24. The base starts on it at 17, 7 and the left
    // side ends on it at 156 degrees, about 6.5, 17.4. The bell goes on only from 122 degrees, so
    // there is a gap on the upper side of the slash.
    return lineIcon(24, "M17 7 H4 C5.3 8.3 6 9.8 6 12 A12 15 6 180 156 S12 15 6 122 0 V12 "
                        "C18 11.4 18.1 10.9 18.2 10.4 S12 5.3 2.3 215 325 M3 21 L21 3");
}

VectorDrawing ic_24_pin_location() {
    return {{24, 24},
            {{{{"O12 14 2.75"}}, standardStroke},
             {{{"M12 2.5 C9 5 4.5 9.3 4.5 14 A12 14 7.5 180 0 C19.5 9.3 15 5 12 2.5 Z"}}, standardStroke}}};
}

VectorDrawing ic_24_plus() {
    return lineIcon(24, "M12 4 V12 H20 M12 20 V12 H4");
}

VectorDrawing ic_24_privacy_sensitive() {
    // Cut like ic_24_notification_off: 6.7, 17.3 and 17.3, 6.7 lie on the slash, as do the ends of
    // the half circle at 135 and 315 degrees. The upper part of the eye keeps its distance.
    return lineIcon(24, "M6.7 17.3 C4.6 16 3 14.1 2 12 C4 7.8 7.5 5.3 12 5.3 C14 5.3 15.8 5.8 17.3 6.7 "
                        "M10.2 18.55 C10.8 18.65 11.4 18.7 12 18.7 C16.5 18.7 20 16.2 22 12 "
                        "C21.5 11 20.9 10 20.2 9.2 S12 12 3 135 315 M3 21 L21 3");
}

VectorDrawing ic_24_product_faxon() {
    // The sides end at 15.85 because that is where x = 8 meets the circle: 9.5 + sqrt(7.5 * 7.5 -
    // 4 * 4) is about 15.84.
    return lineIcon(24, "O12 9.5 7.5 M8 15.85 A12 18 4 180 0 V15.85 O12 11.25 2.25 S12 1.5 5 146 34");
}

VectorDrawing ic_24_product_vpn() {
    return lineIcon(24, "R4 2.5 16 13 2 M8 15.5 A12 17.5 4 180 0 V15.5 S12 5.75 6.5 132 48 S12 5.75 3.5 130 50 "
                        "D12 5.9");
}

VectorDrawing ic_24_profile() {
    return lineIcon(24, "O12 16 4 M4.5 4 C4.5 7.3 7.5 9 12 9 C16.5 9 19.5 7.3 19.5 4");
}

VectorDrawing ic_24_reload() {
    return lineIcon(24, "S12 12 8 172 35 L20 14.5 M20 19.5 V14.5 H15 S12 12 8 -8 -145 L4 9.5 M4 4.5 V9.5 H9");
}

VectorDrawing ic_24_settings() {
    // The outline is symmetric about 12, 12: a value v has its partner at 24 - v, such as 13.81
    // and 10.19. Change a tooth and its mirror images together.
    return lineIcon(24, "M13.81 18.76 "
                        "L13.49 21.38 10.51 21.38 10.19 18.76 8.5 18.06 6.42 19.69 4.31 17.58 5.94 15.5 5.24 13.81 "
                        "2.62 13.49 2.62 10.51 5.24 10.19 5.94 8.5 4.31 6.42 6.42 4.31 8.5 5.94 10.19 5.24 10.51 "
                        "2.62 13.49 2.62 13.81 5.24 15.5 5.94 17.58 4.31 19.69 6.42 18.06 8.5 18.76 10.19 21.38 "
                        "10.51 21.38 13.49 18.76 13.81 18.06 15.5 19.69 17.58 17.58 19.69 15.5 18.06 "
                        "Z O12 12 3");
}

VectorDrawing ic_24_sign_in() {
    return lineIcon(24, "M14 20 H20 F2 V4 F2 H14 M4 12 H15 M11 16 L15 12 11 8");
}

VectorDrawing ic_24_sign_out() {
    return lineIcon(24, "M10 20 H4 F2 V4 F2 H10 M9 12 H20 M16 16 L20 12 16 8");
}

VectorDrawing ic_24_sort_ascend() {
    return lineIcon(24, "M3 15 H6 M3 10 H9 M3 5 H12 M17 5 V19 M13 15 L17 19 21 15");
}

VectorDrawing ic_24_sort_descend() {
    return lineIcon(24, "M3 19 H12 M3 14 H9 M3 9 H6 M17 19 V5 M13 9 L17 5 21 9");
}

VectorDrawing ic_24_store() {
    // The butt caps end the lines exactly at their last points.
    return lineIcon(24, "M2 20 H5 L8 8 H18.5 L21 16.5 H5.9 O9.5 4.5 1.4 O17 4.5 1.4", bevelled(CGLineCap::butt));
}

VectorDrawing ic_24_time() {
    return lineIcon(24, "O12 12 9 M12 17.5 V12 H16.5");
}

VectorDrawing ic_24_time_limit() {
    // The left half is one arc from 270 to 90 degrees, going on into the arrow at the top. The
    // right half is four short arcs of about 15 degrees, which read as dashes.
    return lineIcon(24, "S12 11 8.5 270 90 H13.5 M11 22 L13.5 19.5 11 17 S12 11 8.5 56 42 S12 11 8.5 20 5 "
                        "S12 11 8.5 -17 -32 S12 11 8.5 -54 -68 M12 14.5 V11 L15 8.5");
}

VectorDrawing ic_24_video() {
    return lineIcon(24, "R3 7 18 13 2 M10 16.5 L15 13.5 10 10.5 Z M12 7 V3.5 M8 3.5 H16");
}

VectorDrawing ic_24_vpn_protection() {
    // The arc ends at 365 and not at 5, so that it runs the long way round, 285 degrees; from 80
    // to 5 it would be only the short piece. The gap at the upper right holds the padlock.
    return lineIcon(24, "S10.5 10.5 8 80 365 M2.5 10.5 H18.5 M10.5 18.5 C5.8 14 5.8 7 10.5 2.5 "
                        "C12.8 4.7 14 7.6 14 10.5 R14.5 14 7.5 5 1 M16.25 19 A18.25 20.25 2 180 0 V19");
}

VectorDrawing ic_24_website() {
    return lineIcon(24, "M9 5 H2.5 F2 V20.5 F2 H21.5 F2 V12.5 M2.5 15 H21.5 D5.75 17.75 D8.75 17.75 M15 9.5 "
                        "A14 6.75 2.75 90 270 H15 M18.5 9.5 A19.5 6.75 2.75 90 -90 H18.5 M15 6.75 H18.5");
}

VectorDrawing ic_24_wifi_home() {
    // The stem goes down from the floor at 7.5 to 4.5, the top of the small box, and the lines
    // beside the box stop at its edges, 10 and 14.
    return lineIcon(24, "M12 22.5 L4.5 17 V7.5 F1.5 H19.5 F1.5 V17 Z S12 10 6 130 50 S12 10 3 135 45 M12 7.5 V4.5 "
                        "R10 1.5 4 3 0.75 M3 3 H10 M14 3 H21");
}

VectorDrawing ic_24_wifi_off() {
    // The two outer arcs break where the slash crosses them; on the one of radius 14 that is near
    // 111 degrees, inside the gap from 120 to 97. The arc of radius 5 stays whole, because the
    // slash passes about 5.66 from its centre.
    return lineIcon(24, "S12 4.5 14 135 120 S12 4.5 14 97 45 S12 4.5 9.5 135 100 S12 4.5 9.5 58 45 "
                        "S12 4.5 5 135 45 D12 4.75 M3.5 21 L20.5 4");
}

VectorDrawing ic_24_wifi_unknown() {
    // The arcs stop at 88 and 78 degrees, just past the top, to leave the right side to the
    // question mark.
    return lineIcon(24, "S12 5 14 135 88 S12 5 9.5 135 88 S12 5 5 135 78 S18.75 14.5 3 170 -45 "
                        "C20 11.5 18.75 11.2 18.75 9.5 D18.75 6");
}

VectorDrawing ic_48_apps_overview() {
    // The window behind is offset by 6 both ways, to 42 and 40, and shows only its top and right
    // edges.
    return lineIcon(48, "M6 8 H36 V34 H6 Z M6 28 H36 M12 22.5 H30 M12 18 H30 M12 13.5 H23 M12 40 H42 V14",
                    bevelled(CGLineCap::round));
}

VectorDrawing ic_48_pelloric() {
    // Arcs from 132 to 48 degrees are centred, since the two angles add up to 180.
    return lineIcon(48, "M24 44 L9 32.5 V14 F2 H39 F2 V32.5 Z S24 21 11.5 132 48 S24 21 7 132 48 O24 21 2.5 "
                        "M24 14 V10 O24 7 3 M6 7 H21 M27 7 H42");
}

VectorDrawing ic_48_parent() {
    return lineIcon(48, "M16 31 A24 34 8 180 0 V31 C32 26 28.5 22 24 22 C19.5 22 16 26 16 31 Z M16 33 "
                        "C20.5 33 24.5 34.5 27 37.5 C28 35.3 29.8 33.8 32 33 M20 23.2 V19 L11.5 16 "
                        "C8.5 15 7 12.5 7 9.5 V6 M28 23.2 V19 L36.5 16 C39.5 15 41 12.5 41 9.5 V6 M20 19 "
                        "L24 12.5 28 19 M16.2 17.6 L19.5 10.5 24 12.5 28.5 10.5 31.8 17.6");
}

VectorDrawing ic_48_product_br_zenlo() {
    // Each link breaks twice, where it passes under the other.
    return lineIcon(
        48,
        "M32.1 22.2 L17.9 8 A12.95 12.95 7 315 135 L12.3 22.2 M15.9 25.8 L30.1 40 A35.05 35.05 7 135 -45 L35.7 25.8 "
        "M22.2 15.9 L8 30.1 A12.95 35.05 7 225 45 L22.2 35.7 M25.8 32.1 L40 17.9 "
        "A35.05 12.95 7 45 -135 L25.8 12.3");
}

VectorDrawing ic_48_product_vpn() {
    // The shackle starts at 29, the top edge of the body, which is 6 + 23.
    return lineIcon(48, "R9 6 30 23 3 M16 29 A24 34 8 180 0 V29 S24 11.5 12 132 48 S24 11.5 7 132 48 M24 11 V13.5",
                    bevelled(CGLineCap::round));
}

} // namespace orvane::drawings
