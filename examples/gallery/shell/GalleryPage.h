#pragma once

#include "platform/views/NSViewController.h"

namespace orvane::gallery {

/// One page of the gallery. A page lives in a file of its own under pages/, and registers itself there, with the
/// title that the sidebar shows for it where the one made from its name would not do:
///
///     const PageRegistration<StacksPage> registration("platform/stacks");
///     const PageRegistration<SheetsPage> nested({.name = "platform/sheets-nested", .title = "Nested sheets"});
class GalleryPage : public NSViewController {
public:
    /// The room that a page has in the gallery's window as it opens: wide enough for the whole dashboard, whose
    /// message card and sidebar need 1106 points, not to scroll sideways.
    static constexpr CGSize standardSize{1120, 720};

    /// Runs once the page is in a window of `standardSize`. Returns the size that shows all of it.
    virtual CGSize screenshotSize() { return standardSize; }
    /// Puts the page in a state worth a picture, by opening its menu or sheet for one.
    virtual void prepareForScreenshot() {}
    /// The time that passes after `prepareForScreenshot`, long enough for what appears to have appeared.
    virtual TimeInterval screenshotDelay() const { return 1.2; }
    /// One sentence on what the page shows, as the catalogue of pages lists it.
    virtual std::string summary() const { return {}; }
    /// Whether the page is a whole screen of the product, under a screen header of its own. In the gallery's window
    /// that header's title-bar strip gives way to the window's, which holds the back button.
    virtual bool isProductScreen() const { return false; }
};

struct PageName {
    /// As "area/name", in lower case with dashes between words.
    std::string name;
    /// Made from the name when empty.
    std::string title;
};

struct PageEntry {
    /// As "area/name".
    std::string name;
    /// As the sidebar shows it.
    std::string title;
    std::function<Ref<GalleryPage>()> make;
};

/// The part of a page's name after its area, as words: "sheets-nested" is "Sheets nested".
std::string titleFromName(std::string_view name);

/// Sorted by name.
const std::vector<PageEntry>& allPages();
const PageEntry* findPage(std::string_view name);
/// The page that the gallery opens on: the dashboard of the sample product, from which its other screens are reached.
const PageEntry& homePage();
void registerPage(PageEntry entry);

template <class Page>
struct PageRegistration {
    /// The page is constructed with `arguments`.
    template <std::convertible_to<std::string> Name, class... Arguments>
    explicit PageRegistration(Name&& name, Arguments... arguments)
        : PageRegistration(PageName{.name = std::forward<Name>(name)}, std::move(arguments)...) {}

    template <class... Arguments>
    explicit PageRegistration(PageName name, Arguments... arguments) {
        std::string title = name.title.empty() ? titleFromName(name.name) : std::move(name.title);
        registerPage({std::move(name.name), std::move(title), [=] { return make<Page>(arguments...); }});
    }
};

} // namespace orvane::gallery
