#pragma once

#include "platform/core/Ref.h"
#include "platform/core/files/URL.h"

#include <filesystem>
#include <map>
#include <mutex>

namespace orvane {

/// A directory of resources. Any thread.
///
/// An application's bundle has "Contents/Info.plist" and its resources in "Contents/Resources". A library's bundle is
/// a plain directory of resources.
///
/// The string tables are "strings/<language>.json", such as "en.json" or "pt-BR.json". Each is one object from keys to
/// texts, where a plural text is an object of wordings by plural category:
///
///     { "close": "Close", "files": { "one": "%d file", "other": "%d files" } }
class NSBundle final : public Object {
public:
    /// A value is absent when it is not a string.
    using InfoDictionary = std::map<std::string, std::optional<std::string>, std::less<>>;

    /// Null unless the URL is a directory with "Contents/Info.plist".
    static Ref<NSBundle> withURL(const URL& url);
    /// Where the bundle of the library that defines `type` lies: "Name.bundle" beside "libName.so". The type
    /// must be private to the library, or another binary's copy of it may be found.
    static std::filesystem::path directoryForClass(const std::type_info& type);

    /// A directory that doesn't exist is a bundle with nothing in it.
    explicit NSBundle(const std::filesystem::path& directory);

    /// The file or directory of that name, at the top of the resources or in `subdirectory`. A name may come from
    /// outside: one with a path separator, NUL or ".." finds nothing, nor does a link that leads out of the bundle.
    std::optional<URL> urlForResource(std::string_view name, std::string_view extension,
                                      std::string_view subdirectory = {}) const;

    /// The text in the first of the user's languages that has it, else in English, else `value`, or the key if that is
    /// empty. A plural text comes as a format for `formatted`.
    std::string localizedString(std::string_view key, std::string_view value) const;

    /// None when it is missing, malformed or huge.
    std::optional<InfoDictionary> infoDictionary() const;
    /// "<language>.lproj/InfoPlist.strings" for the first of the user's languages that has one.
    std::optional<InfoDictionary> localizedInfoDictionary() const;
    std::optional<std::string> bundleIdentifier() const;

private:
    using StringTable = std::map<std::string, std::string, std::less<>>;

    StringTable readStringTable(const std::string& language) const;

    std::filesystem::path directory_;
    std::filesystem::path resources_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, StringTable> stringTables_;
};

} // namespace orvane
