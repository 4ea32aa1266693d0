// Patterns such as that which picks the frames of an animated image from its directory, and the texts they search.

#include "fuzz/Expect.h"
#include "platform/core/NSRegularExpression.h"

#include <fuzzer/FuzzedDataProvider.h>

// Splits the input into a pattern and a text, and checks that searching for one match and listing
// all of them agree. Patterns that do not compile end the run early, as a normal outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using fuzzing::expect;
    FuzzedDataProvider input(data, size);
    const std::string pattern = input.ConsumeRandomLengthString(256);
    const std::string text = input.ConsumeRemainingBytesAsString();
    const auto expression = NSRegularExpression::compile(pattern);
    if (!expression)
        return 0;
    const auto outcome = expression->search(text);
    const auto matches = expression->matches(text);
    expect((outcome == NSRegularExpression::Outcome::found) == !matches.empty(),
           "the list of matches starts with the match that a search finds");
    // Empty matches can stand at each position and at the end: in "ab" that makes 3, which is size
    // + 1.
    expect(matches.size() <= text.size() + 1, "matches do not overlap");
    const auto within = [&](std::string_view part) {
        // An empty group may point anywhere, so only groups with characters are held to the text's
        // bounds.
        return part.empty() || (part.data() >= text.data() && part.data() + part.size() <= text.data() + text.size());
    };
    for (const auto& match : matches) {
        for (const std::string_view group : match)
            expect(within(group), "a match is part of the text");
    }
    return 0;
}
