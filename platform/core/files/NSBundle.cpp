/*
 * Finds files inside a bundle directory and looks up localised texts in them. String tables and
 * localised info are located through `urlForResource`, while the main info file is read directly
 * from its fixed place. `localizedString` walks the user's languages and reads each table on first
 * need, keeping it in a cache guarded by the mutex.
 */
#include "platform/core/files/NSBundle.h"

#include "platform/core/JSON.h"
#include "platform/core/files/private/PropertyList.h"
#include "platform/core/text/Locale.h"
#include "platform/core/text/StringFormat.h"
#include "platform/core/text/Strings.h"

#include <dlfcn.h>

#include <algorithm>

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* infoFile = "Contents/Info.plist";

bool hasInfoFile(const fs::path& directory) {
    std::error_code error;
    return fs::is_regular_file(directory / infoFile, error);
}

bool isPlainName(std::string_view name) {
    // The explicit length of 3 keeps the NUL in the set, since a view made from the bare literal
    // would end before it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

/// Each of the user's languages followed by its more general forms ("pt-BR", then "pt"), and English last.
std::vector<std::string> languagesToTry() {
    std::vector<std::string> languages;
    for (std::string tag : Locale::preferredLanguages()) {
        std::ranges::replace(tag, '_', '-');
        // "zh-Hant-TW" yields itself, "zh-Hant" and "zh"; the loop ends when no hyphen is left.
        // Languages can repeat, as "pt" does for "pt-BR" and "pt-PT".
        for (std::size_t length = tag.size(); length != std::string::npos; length = tag.rfind('-')) {
            tag.resize(length);
            languages.push_back(tag);
        }
    }
    languages.emplace_back("en");
    return languages;
}

/// None for an entry that is neither a text nor a set of wordings with one for "other".
std::optional<std::string> textOfEntry(const JSON& entry, const std::string& language) {
    // A text under "other" marks a set of plural wordings; members that are not texts are left out
    // of it.
    if (!entry["other"].string())
        return entry.string();
    std::map<std::string, std::string> wordings;
    for (const auto& [category, wording] : entry.members()) {
        if (const auto text = wording.string())
            wordings.emplace(category, *text);
    }
    return pluralFormat(language, wordings);
}

} // namespace

Ref<NSBundle> NSBundle::withURL(const URL& url) {
    const std::string path = url.path();
    // The NUL test comes before the file lookup, because the system would read the path only as
    // far as the NUL.
    return url.isFileURL() && path.find('\0') == std::string::npos && hasInfoFile(path) ? make<NSBundle>(path)
                                                                                        : nullptr;
}

fs::path NSBundle::directoryForClass(const std::type_info& type) {
    // The type's `type_info` lies inside a loaded library, so its address leads to that library's
    // file.
    Dl_info library{};
    if (!dladdr(&type, &library))
        fatalError("No library defines " + unqualifiedName(type));
    const fs::path file = library.dli_fname;
    std::string name = file.filename();
    // "libPlayer.so.2" is cut at its first dot to "libPlayer" and then loses "lib", which gives
    // "Player.bundle" beside the library.
    name = name.substr(0, name.find('.')).substr(name.starts_with("lib") ? 3 : 0);
    return file.parent_path() / (name + ".bundle");
}

NSBundle::NSBundle(const fs::path& directory) {
    std::error_code error;
    // Links are resolved here because `urlForResource` compares this path with resolved ones. A
    // failure leaves it empty, and then no resource is found.
    directory_ = fs::weakly_canonical(fs::absolute(directory, error), error);
    resources_ = hasInfoFile(directory_) ? directory_ / "Contents/Resources" : directory_;
}

std::optional<URL> NSBundle::urlForResource(std::string_view name, std::string_view extension,
                                            std::string_view subdirectory) const {
    const std::string file = extension.empty() ? std::string(name) : formatted("%@.%@", name, extension);
    if (directory_.empty() || name.empty() || !isPlainName(file) || !isPlainName(subdirectory))
        return std::nullopt;
    std::error_code error;
    const fs::path found = fs::canonical(resources_ / subdirectory / file, error);
    // The added separator stops "/a/One.bundle" from matching "/a/One.bundle2/x". Since links are
    // resolved first, one that leads out of the bundle yields none.
    if (error || !found.native().starts_with((directory_ / "").native()))
        return std::nullopt;
    return URL::fileURLWithPath(found.native());
}

std::string NSBundle::localizedString(std::string_view key, std::string_view value) const {
    const std::lock_guard lock(mutex_);
    for (const std::string& language : languagesToTry()) {
        const auto [table, isNew] = stringTables_.try_emplace(language);
        // A language without a table gets an empty one, so its file is looked for only once.
        if (isNew)
            table->second = readStringTable(language);
        if (const auto entry = table->second.find(key); entry != table->second.end())
            return entry->second;
    }
    return std::string(value.empty() ? key : value);
}

// Runs with `mutex_` held by `localizedString`, which caches the result, so the warnings are not
// repeated at every lookup.
NSBundle::StringTable NSBundle::readStringTable(const std::string& language) const {
    StringTable table;
    const auto url = urlForResource(language, "json", "strings");
    if (!url)
        return table;
    std::string problem = "it is not an object";
    const auto json = JSON::read(url->path(), JSON::defaultSizeLimit, &problem);
    if (!json || !json->isObject()) {
        logWarning(formatted("The string table %@ is ignored: %@", quotedLiteral(url->path()), quotedLiteral(problem)));
        return table;
    }
    for (const auto& [key, entry] : json->members()) {
        if (const auto text = textOfEntry(entry, language))
            table.emplace(key, *text);
        else
            logWarning(formatted("The entry %@ of %@ is ignored: it is no text", quotedLiteral(key),
                                 quotedLiteral(url->path())));
    }
    return table;
}

std::optional<NSBundle::InfoDictionary> NSBundle::infoDictionary() const {
    return readPropertyList(directory_ / infoFile);
}

std::optional<NSBundle::InfoDictionary> NSBundle::localizedInfoDictionary() const {
    // The first language with a file supplies the whole dictionary; keys it lacks are not sought
    // in the next.
    for (const std::string& language : languagesToTry()) {
        if (const auto url = urlForResource("InfoPlist", "strings", language + ".lproj"))
            return readStringsFile(url->path());
    }
    return std::nullopt;
}

std::optional<std::string> NSBundle::bundleIdentifier() const {
    return infoDictionary().value_or(InfoDictionary())["CFBundleIdentifier"];
}

} // namespace orvane
