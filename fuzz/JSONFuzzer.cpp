// JSON as the string tables, the animated images' metadata and plural formats give it.

#include "fuzz/Expect.h"
#include "platform/core/JSON.h"

#include <cstdint>

namespace orvane::fuzzing {
namespace {

/// Goes everywhere a reader could, and counts the values.
std::size_t walk(const JSON& json) {
    std::size_t count = 1;
    for (const JSON& element : json.array())
        count += walk(element);
    for (const auto& [key, member] : json.members()) {
        expect(&json[key] == &member, "a member is found by its key");
        count += walk(member);
    }
    expect(json["no such key"].isNull() || json.isObject(), "only an object has members");
    return count;
}

} // namespace
} // namespace orvane::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using fuzzing::expect;
    std::string error;
    const auto json = JSON::parse({reinterpret_cast<const char*>(data), size}, &error);
    expect(json.has_value() == error.empty(), "a failure, and only a failure, says why");
    if (!json)
        return 0;
    expect(json->isArray() || json->isObject(), "the document is an object or an array");
    fuzzing::walk(*json);

    // Written out, the value reads back as itself.
    const std::string text = json->text();
    const auto again = JSON::parse(text);
    expect(again.has_value(), "what is written can be read");
    expect(again->text() == text, "writing what was read back gives the same text");
    return 0;
}
