#include "examples/gallery/shell/GalleryPage.h"

#include <algorithm>

namespace orvane::gallery {
namespace {

std::vector<PageEntry>& pages() {
    static std::vector<PageEntry> registered;
    return registered;
}

} // namespace

const std::vector<PageEntry>& allPages() {
    return pages();
}

const PageEntry* findPage(std::string_view name) {
    const auto found = std::ranges::find(pages(), name, &PageEntry::name);
    return found == pages().end() ? nullptr : &*found;
}

void registerPage(PageEntry entry) {
    if (findPage(entry.name))
        fatalError("Two pages are named " + entry.name);
    const auto place = std::ranges::upper_bound(pages(), entry.name, {}, &PageEntry::name);
    pages().insert(place, std::move(entry));
}

} // namespace orvane::gallery
