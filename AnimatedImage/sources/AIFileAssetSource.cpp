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
        const auto outcome = expression->search(path);
        if (outcome == NSRegularExpression::Outcome::gaveUp)
            return rejectPattern();
        if (outcome == NSRegularExpression::Outcome::found)
            frames.push_back({graphemes(path).size(), precomposed(path), path});
    }
    if (failure)
        return std::nullopt;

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

AIFileAssetSource::AIFileAssetSource(URL url, AIFileAssetInfo info, std::vector<URL> urls)
    : AIAssetSource(std::ssize(urls)), url_(std::move(url)), info_(std::move(info)), urls_(std::move(urls)) {}

void AIFileAssetSource::loadFrame(std::int64_t index, AITextureCompletion completion) {
    AIRenderer::shared()->loadTexture(urls_[index], std::move(completion));
}

} // namespace orvane
