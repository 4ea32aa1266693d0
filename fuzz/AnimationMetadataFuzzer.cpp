// The metadata file of an animated image's directory, "_anim.json": its size, frame rate and the pattern that picks its
// frames from the directory.

#include "AnimatedImage/sources/AIFileAssetSource.h"
#include "fuzz/Expect.h"
#include "fuzz/ScratchDirectory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using fuzzing::expect;
    const std::string_view metadata(reinterpret_cast<const char*>(data), size);
    const auto directory = fuzzing::scratchDirectory() / "animation";
    static const std::vector<std::string> frames{"frame_0001.png", "frame_0002.png", "frame_10.png", "a b.png",
                                                 "ünï.png",        "frame.jpg",      ".hidden"};
    static const bool once = [&] {
        for (const std::string& frame : frames)
            fuzzing::writeScratchFile(directory / frame, "");
        return true;
    }();
    (void)once;
    fuzzing::writeScratchFile(directory / AIFileAssetSource::metadataFile, metadata);

    const auto json = JSON::parse(metadata);
    const auto info = json ? AIFileAssetInfo::decode(*json) : std::nullopt;
    if (info)
        expect(AIFileAssetInfo::decode(info->encode()) == info, "metadata written out reads back the same");
    if (info)
        AIAnimationInfo::decode(*json);
    const auto source = AIFileAssetSource::fromURL(URL::fileURLWithPath(directory.native()));
    expect(!source || info, "only valid metadata gives a source");
    if (source) {
        // A pattern that matches any path also takes the metadata file for a frame.
        expect(source->frames().size() <= frames.size() + 1, "the frames are entries of the directory");
        // In the precision in which the animation view takes them.
        source->width();
        source->height();
        source->framerate();
    }
    return 0;
}
