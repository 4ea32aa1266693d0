// A bundle's string table, "strings/en.json", which a translator writes: a text or a set of plural wordings a key.

#include "fuzz/Expect.h"
#include "fuzz/ScratchDirectory.h"
#include "platform/core/JSON.h"
#include "platform/core/files/NSBundle.h"
#include "platform/core/text/StringFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using fuzzing::expect;
    const std::string_view table(reinterpret_cast<const char*>(data), size);
    const auto directory = fuzzing::scratchDirectory() / "Table.bundle";
    fuzzing::writeScratchFile(directory / "strings/en.json", table);

    // Each time a new bundle, which reads its table afresh.
    const NSBundle bundle(directory);
    const std::string missing = "a key that no table has";
    expect(bundle.localizedString(missing, "") == missing, "a key without an entry stands for itself");
    const auto json = JSON::parse(table);
    for (const auto& [key, entry] : json ? json->members() : JSON::Members()) {
        const std::string text = bundle.localizedString(key, "fallback");
        if (const auto string = entry.string())
            expect(text == *string, "a text entry is the key's text");
        for (const std::int64_t count : {0, 1, 2, 5, -1, 1000000})
            formatted(text, count, "name", count);
    }
    return 0;
}
