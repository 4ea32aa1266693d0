/*
 * Reads the command line into a GalleryOptions and applies the part of it that concerns the look.
 * parse walks the arguments once, throws UsageError at the first it can't accept, and checks how
 * options fit together only after the last. It looks names up among the registered pages, so
 * registration has to be complete before it runs. apply then changes application-wide state, while
 * the other options are left as fields for the caller to read.
 */
#include "examples/gallery/shell/GalleryOptions.h"

#include "examples/gallery/samples/host/SampleBrands.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "platform/views/NSApplication.h"

#include <charconv>

namespace orvane::gallery {
namespace {

using UsageError = GalleryOptions::UsageError;

/// Returns whether it is the second.
bool chooseBetween(const std::string& option, const std::string& value, const std::string& first,
                   const std::string& second) {
    // Any third value is refused here, so callers can read false as the first choice and true as
    // the second.
    if (value != first && value != second)
        throw UsageError(option + " is " + first + " or " + second + ", not '" + value + "'");
    return value == second;
}

CGFloat parseScale(const std::string& text) {
    // Stays 0, which is outside the range, when from_chars stores nothing. That matters for
    // "1e999": the whole text is read, so the pointer reaches the end, and only the range check
    // refuses it. "2x" fails on the pointer instead, which stops at the x.
    CGFloat scale = 0;
    const char* end = text.data() + text.size();
    // NOLINTNEXTLINE(readability-simplify-boolean-expr): so that NaN is refused too
    if (std::from_chars(text.data(), end, scale).ptr != end || !(scale >= 0.5 && scale <= 4))
        throw UsageError("--scale is a number from 0.5 to 4, not '" + text + "'");
    return scale;
}

} // namespace

// The text is separate from parse, so an option added or changed there has to be written here too.
// The limits of --scale likewise stand here, in parseScale's condition and in its message.
std::string_view GalleryOptions::usage() {
    return R"(Usage: gallery [OPTION]...
Shows Orvane's components on sample data. Without a display it writes screenshots instead.
It opens on the dashboard of a sample product, which leads to its other screens; the button
"Catalogue" at the top shows the list of all pages.

  --list                   print the names of the pages, one a line
  --describe               print the name, title and summary of each page, one page a line, with tabs between
  --page NAME              open that page beside the catalogue, or take only its screenshot
  --brand brenva|quorl     whose theme to use; Brenva's if not given
  --appearance light|dark  instead of following the desktop
  --rtl                    lay out from right to left
  --scale N                pixels a point, from 0.5 to 4
  --screenshot DIR         write DIR/area/name.png for each page, without opening a window
  --window                 with --screenshot, write DIR/window.png of the whole window with the page
                           on show instead, and DIR/window-sliding.png half way to the next page
  --icons-only             the sidebar shows the icons of the pages without their names
  --samples friendly|hostile  names, paths and descriptions that are believable, or that try to mislead
                           and stall the components: bidirectional marks, controls, huge texts
  --help                   print this text
)";
}

GalleryOptions GalleryOptions::parse(std::span<const std::string_view> arguments) {
    GalleryOptions options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string option(*argument);
        // Moves the loop's own iterator on to the value, so that the loop continues with the
        // argument after it. The end is tested before the iterator is read. A following option
        // doesn't count as a value: "--page --rtl" throws instead of looking for a page named
        // "--rtl".
        const auto value = [&] {
            if (++argument == arguments.end() || argument->empty() || argument->starts_with("--"))
                throw UsageError(option + " needs a value");
            return std::string(*argument);
        };
        // Options match as whole arguments, so "--scale=2" is unknown and "--scale 2" is right. A
        // repeated option overwrites the earlier value, and --help doesn't end the loop, so a
        // mistake after it still throws.
        if (option == "--help" || option == "-h")
            options.showsHelp = true;
        else if (option == "--list")
            options.listsPages = true;
        else if (option == "--describe")
            options.describesPages = true;
        else if (option == "--page")
            options.page = value();
        else if (option == "--brand")
            options.brand = chooseBetween(option, value(), "brenva", "quorl") ? BRXBrand::quorl : BRXBrand::brenva;
        else if (option == "--appearance")
            options.appearance =
                chooseBetween(option, value(), "light", "dark") ? NSAppearance::dark : NSAppearance::light;
        else if (option == "--rtl")
            options.isRightToLeft = true;
        else if (option == "--scale")
            options.scale = parseScale(value());
        else if (option == "--screenshot")
            options.screenshotDirectory = value();
        else if (option == "--window")
            options.showsWindow = true;
        else if (option == "--icons-only")
            options.sidebarLayout = LeftSidebarLayout::small;
        else if (option == "--samples")
            options.samples =
                chooseBetween(option, value(), "friendly", "hostile") ? SampleData::hostile : SampleData::friendly;
        else
            throw UsageError("unknown option '" + option + "'");
    }
    // Checked after the loop so that the order of the options doesn't matter: "--window
    // --screenshot out" is as good as the reverse.
    if (options.showsWindow && !options.screenshotDirectory)
        throw UsageError("--window goes with --screenshot");
    if (options.page && !findPage(*options.page))
        throw UsageError("there is no page '" + *options.page + "'; --list names them all");
    return options;
}

// Sets brand, sample data, appearance and direction, and doesn't touch scale, page, sidebar layout
// or screenshot directory. An appearance that wasn't given is passed on empty, which stands for
// following the desktop.
void GalleryOptions::apply() const {
    auto& application = NSApplication::shared();
    setupBrand(brand);
    setSampleData(samples);
    application.setAppearance(appearance);
    application.setUserInterfaceLayoutDirection(isRightToLeft ? NSUserInterfaceLayoutDirection::rightToLeft
                                                              : NSUserInterfaceLayoutDirection::leftToRight);
}

} // namespace orvane::gallery
