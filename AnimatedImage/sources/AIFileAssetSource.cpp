/*
 * Turns a directory of pictures and its metadata file into a source of textures. fromURL reads the
 * metadata, lists and sorts the entries that match its pattern, and makes a source only if both
 * steps succeed. The order is then fixed: a frame's index is its place in both urls_ and
 * failures_. loadFrame looks at failures_ before it asks the renderer for a texture, and the
 * renderer's completion brings that record up to date.
 */
#include "AnimatedImage/sources/AIFileAssetSource.h"

#include "platform/core/NSRegularExpression.h"
#include "platform/core/text/Strings.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace orvane {
namespace {

constexpr std::size_t largestMetadataFile = 1 << 20;

/// Writes the text as a string literal, so that it is one line whatever the directory put in it.
void printQuoted(std::string_view text) {
    const std::string line = quotedLiteral(text) + '\n';
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

std::optional<AIFileAssetInfo> readInfo(const std::filesystem::path& file) {
    std::string error;
    const auto json = JSON::read(file, largestMetadataFile, &error);
    auto info = json ? AIFileAssetInfo::decode(*json, &error) : std::nullopt;
    if (!info)
        printQuoted(error);
    return info;
}

/// Whether the entry is the directory's own: a link that leads out of it is not, as it is not among a bundle's
/// resources.
bool staysInside(const std::filesystem::directory_entry& entry, const std::filesystem::path& directory) {
    std::error_code failure;
    // An entry that is no link passes without being resolved. One whose type can't be read is left
    // out.
    if (!entry.is_symlink(failure))
        return !failure;
    const auto target = std::filesystem::canonical(entry.path(), failure);
    const auto root = std::filesystem::canonical(directory, failure);
    if (failure)
        return false;
    // The comparison goes by path element, not by character. With the root /a/b, the target /a/b/x
    // is accepted, /a/bc/x differs at the third name part, and /a/b itself has nothing left after
    // the root. A broken link gives an empty target, which is refused too.
    const auto [rootEnd, targetAt] = std::ranges::mismatch(root, target);
    return rootEnd == root.end() && targetAt != target.end();
}

// A pattern that fits no entry gives an empty list, while a bad pattern or an unreadable directory
// gives none.
std::optional<std::vector<URL>> listFrames(const std::filesystem::path& directory, const std::string& pattern) {
    const auto rejectPattern = [&] {
        printQuoted("Invalid regex " + pattern);
        return std::nullopt;
    };
    const auto expression = NSRegularExpression::compile(pattern);
    if (!expression)
        return rejectPattern();

    struct Frame {
        std::size_t length;
        std::string composedPath, path;
    };
    std::vector<Frame> frames;
    std::error_code failure;
    for (std::filesystem::directory_iterator entry(directory, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const std::string path = entry->path();
        if (!staysInside(*entry, directory))
            continue;
        const auto outcome = expression->search(path);
        // Skipping just this path could drop a frame unnoticed, so the whole pattern is refused.
        if (outcome == NSRegularExpression::Outcome::gaveUp)
            return rejectPattern();
        if (outcome == NSRegularExpression::Outcome::found)
            frames.push_back({graphemes(path).size(), precomposed(path), path});
    }
    // A listing that broke off could lack frames and shift the indices of the rest, so it is
    // discarded.
    if (failure)
        return std::nullopt;

    // Length decides first: /d/f2.png has 9 characters and /d/f10.png has 10, so frame 2 precedes
    // frame 10. Equal lengths are ordered by composed text, and the raw path separates names that
    // differ only in how their accents are composed.
    std::ranges::sort(frames, {},
                      [](const Frame& frame) { return std::tie(frame.length, frame.composedPath, frame.path); });
    std::vector<URL> urls;
    urls.reserve(frames.size());
    for (const Frame& frame : frames)
        urls.push_back(URL::fileURLWithPath(frame.path));
    return urls;
}

} // namespace

Ref<AIFileAssetSource> AIFileAssetSource::fromURL(const URL& url) {
    const std::filesystem::path directory = url.path();
    if (std::error_code ignored; !url.isFileURL() || !std::filesystem::is_directory(directory, ignored))
        return nullptr;
    const auto info = readInfo(directory / metadataFile);
    const auto urls = info ? listFrames(directory, info->pattern) : std::nullopt;
    return urls ? make<AIFileAssetSource>(url, *info, *urls) : nullptr;
}

// The base takes the count before the list is moved away. failures_ gets its size from urls_, so
// urls_ must stay declared before it.
AIFileAssetSource::AIFileAssetSource(URL url, AIFileAssetInfo info, std::vector<URL> urls)
    : AIAssetSource(std::ssize(urls)), url_(std::move(url)), info_(std::move(info)), urls_(std::move(urls)),
      failures_(urls_.size()) {}

AIFileAssetSource::FileState AIFileAssetSource::fileState(const URL& url) {
    std::error_code failure;
    const std::filesystem::path path = url.path();
    const auto time = std::filesystem::last_write_time(path, failure);
    // Missing files all compare equal, so a failure recorded for one holds until the file appears.
    if (failure)
        return {};
    const auto size = std::filesystem::file_size(path, failure);
    return {.modified = time, .size = failure ? 0 : size, .exists = true};
}

void AIFileAssetSource::loadFrame(std::int64_t index, AITextureCompletion completion) {
    // A frame that failed is decoded again only once its file has changed, not on every pass of an animation.
    const auto slot = static_cast<std::size_t>(index);
    // Taken before the load, so that a file rewritten during decoding no longer matches a recorded
    // failure and is tried again.
    const FileState state = fileState(urls_[slot]);
    if (const auto& failure = failures_[slot]; failure && failure->state == state)
        return completion(nullptr, failure->error);
    AIRenderer::shared()->loadTexture(
        urls_[slot], [source = Weak<AIFileAssetSource>(this), slot, state,
                      completion = std::move(completion)](Ref<MTLTexture> texture, std::optional<std::string> error) {
            // A result with neither texture nor error says nothing about the file, so the record
            // stays as it was. The completion runs even if the source has gone.
            if (const auto held = source.lock(); held && (texture || error))
                held->failures_[slot] = texture ? std::nullopt : std::optional(Failure{state, *error});
            completion(std::move(texture), std::move(error));
        });
}

} // namespace orvane
