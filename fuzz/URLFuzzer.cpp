// Addresses that reach the library from links, the browser and the host.

#include "fuzz/Expect.h"
#include "platform/core/files/PercentEncoding.h"
#include "platform/core/files/URLComponents.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using fuzzing::expect;
    FuzzedDataProvider input(data, size);
    // Taken first, because the next call uses up whatever input is left.
    const std::string component = input.ConsumeRandomLengthString(64);
    const std::string text = input.ConsumeRemainingBytesAsString();

    for (const auto allowed : {URLCharacters::path, URLCharacters::queryItem})
        expect(removingPercentEncoding(addingPercentEncoding(text, allowed)) == text, "escaping can be undone");
    // Only a path in its plainest form has to come back unchanged: "/a/b" is checked, while "a",
    // "/a/" and "/a//b" are not. "/" is let through by name because it also ends in a slash.
    if (text.starts_with('/') && text.find("//") == text.npos && (text == "/" || !text.ends_with('/')))
        expect(URL::fileURLWithPath(text).path() == text, "a file URL gives back its path");

    const auto url = URL::fromString(text);
    if (!url)
        return 0;
    expect(url->absoluteString() == text, "a URL keeps its text");
    URLComponents components(*url);
    expect(components.url() == url, "the components of a URL put together give it again");
    // A query that is present but empty, as in "x:?", is left out of this round trip.
    if (components.percentEncodedQuery && !components.percentEncodedQuery->empty()) {
        const auto items = components.queryItems();
        components.setQueryItems(items);
        expect(components.url() == url, "the query items of a URL put back give it again");
        for (const URLQueryItem& item : items)
            expect(URLQueryItem(item.name(), item.value()).name() == item.name(), "a query item keeps its name");
    }
    // The results are dropped. These calls only have to return for any text that parses.
    url->path();
    url->scheme();
    url->isFileURL();
    url->pathExtension();
    const auto appended = url->appendingPathComponent(component);
    // With a slash inside, the last component would be just a part: "a/b" ends in "b".
    if (!component.empty() && component.find('/') == component.npos)
        expect(appended.lastPathComponent() == component, "an appended component comes last");
    return 0;
}
