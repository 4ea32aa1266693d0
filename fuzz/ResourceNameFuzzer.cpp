// The names by which a host asks a bundle for a resource, such as that of a picture, which may come from outside.

#include "fuzz/Expect.h"
#include "fuzz/ScratchDirectory.h"
#include "platform/core/files/NSBundle.h"

#include <fuzzer/FuzzedDataProvider.h>

// Asks one small bundle for resources under arbitrary names, extensions and subdirectories, and
// checks that whatever is found exists and lies inside the bundle. Finding nothing is always
// accepted. The bundle and the files round it are made at the first input and shared by all later
// ones.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using fuzzing::expect;
    namespace fs = std::filesystem;
    const fs::path& outside = fuzzing::scratchDirectory();
    const fs::path directory = outside / "Names.bundle";
    // Runs once because creating a link that already exists throws, and before the bundle below is
    // opened on these files.
    static const bool once = [&] {
        // Lies beside the bundle, as a real file that a name with ".." or a link could reach.
        fuzzing::writeScratchFile("secret.svg", "<svg/>");
        fuzzing::writeScratchFile(directory / "Contents/Info.plist", "<plist><dict></dict></plist>");
        fuzzing::writeScratchFile(directory / "Contents/Resources/images/a.svg", "<svg/>");
        fuzzing::writeScratchFile(directory / "Contents/Resources/en.lproj/InfoPlist.strings", "");
        // Links that lead out of the bundle.
        fs::create_directory_symlink(outside, directory / "Contents/Resources/images/up");
        fs::create_symlink(outside / "secret.svg", directory / "Contents/Resources/images/out.svg");
        return true;
    }();
    (void)once;

    FuzzedDataProvider input(data, size);
    const std::string extension = input.ConsumeRandomLengthString(16);
    const std::string subdirectory = input.ConsumeRandomLengthString(32);
    const std::string name = input.ConsumeRemainingBytesAsString();
    static const auto bundle = NSBundle::withURL(URL::fileURLWithPath(directory.native()));
    expect(bundle != nullptr, "the directory is a bundle");
    const auto found = bundle->urlForResource(name, extension, subdirectory);
    if (found) {
        const fs::path path = found->path();
        // The closing slash keeps out neighbours that share the prefix, such as "Names.bundle2".
        expect(path.native().starts_with(fs::canonical(directory).native() + "/"), "a resource is inside its bundle");
        expect(fs::exists(path), "a resource is found only where it is");
    }
    return 0;
}
