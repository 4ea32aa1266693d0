#pragma once

#include "platform/views/NSViewController.h"

namespace orvane::gallery {

/// One page of the gallery. A page lives in a file of its own under pages/, and registers itself there:
///
///     const PageRegistration<StacksPage> registration("platform/stacks");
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
};

struct PageEntry {
    /// As "area/name".
    std::string name;
    std::function<Ref<GalleryPage>()> make;
};

/// Sorted by name.
const std::vector<PageEntry>& allPages();
const PageEntry* findPage(std::string_view name);
void registerPage(PageEntry entry);

template <class Page>
struct PageRegistration {
    /// The page is constructed with `arguments`.
    template <class... Arguments>
    explicit PageRegistration(std::string name, Arguments... arguments) {
        registerPage({std::move(name), [=] { return make<Page>(arguments...); }});
    }
};

} // namespace orvane::gallery
