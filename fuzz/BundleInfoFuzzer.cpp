// A bundle's metadata: "Contents/Info.plist", an XML property list, and the translations of its entries in
// "Contents/Resources/en.lproj/InfoPlist.strings". The first byte says which file the rest is.

#include "fuzz/Expect.h"
#include "fuzz/ScratchDirectory.h"
#include "platform/core/files/NSBundle.h"

// Rebuilds one scratch bundle for each input, with one of its two text files taken from the input
// and the other fixed, then opens it with NSBundle and checks what comes back. Both files are
// written before the bundle is opened. The fixed half makes the checks firm: whatever the strings
// file holds, the property list beside it is valid and has to be read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using fuzzing::expect;
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Only the lowest bit counts: 0x03 sends the rest to the property list, 0x02 to the strings
    // file.
    const bool isPropertyList = data[0] & 1;
    const auto directory = fuzzing::scratchDirectory() / "Info.bundle";
    fuzzing::writeScratchFile(directory / "Contents/Info.plist",
                              isPropertyList ? bytes
                                             : "<plist><dict><key>CFBundleIdentifier</key><string>a.b</string>"
                                               "</dict></plist>");
    fuzzing::writeScratchFile(directory / "Contents/Resources/en.lproj/InfoPlist.strings", isPropertyList ? "" : bytes);

    const auto bundle = NSBundle::withURL(URL::fileURLWithPath(directory.native()));
    expect(bundle != nullptr, "a directory with an information file is a bundle");
    const auto info = bundle->infoDictionary();
    expect(info.has_value() || isPropertyList, "a valid property list is read");
    // Without a dictionary this iterator belongs to no container, so the check below tests info
    // before it compares or dereferences it.
    const auto identifier = info ? info->find("CFBundleIdentifier") : NSBundle::InfoDictionary::const_iterator();
    expect(bundle->bundleIdentifier() == (info && identifier != info->end() ? identifier->second : std::nullopt),
           "the identifier is that of the property list");
    const auto translated = bundle->localizedInfoDictionary();
    expect(translated.has_value(), "a strings file of fitting size always gives a dictionary");
    return 0;
}
