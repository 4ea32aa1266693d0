// Formats such as "%1$@ of %2$d" and plural formats, which come from string tables.

#include "fuzz/Expect.h"
#include "platform/core/text/StringFormat.h"
#include "platform/core/text/Strings.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace orvane::fuzzing {
namespace {

// Fills arbitrary formats with zero to three arguments, directly and by way of plural formats, and
// compares results where the right one is known. One set of arguments serves every call for an
// input, so two results can differ only through their formats.
struct Arguments {
    std::string text;
    std::int64_t integer;
    std::string secondText;
};

// The order of types changes with the count, so one placeholder meets different arguments: the
// first is the integer for a count of 1 or 3, but the text for 2.
std::string formatWith(std::string_view format, std::size_t count, const Arguments& with) {
    switch (count) {
    case 0: return formatted(format);
    case 1: return formatted(format, with.integer);
    case 2: return formatted(format, with.text, with.integer);
    default: return formatted(format, with.integer, with.text, with.secondText);
    }
}

} // namespace
} // namespace orvane::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using fuzzing::expect;
    FuzzedDataProvider input(data, size);
    const auto count = input.ConsumeIntegralInRange<std::size_t>(0, 3);
    const fuzzing::Arguments arguments{.text = input.ConsumeRandomLengthString(64),
                                       .integer = input.ConsumeIntegral<std::int64_t>(),
                                       .secondText = input.ConsumeRandomLengthString(64)};
    const std::string language = input.ConsumeRandomLengthString(32);
    // As every text of a string table is.
    const std::string wording = repairedUTF8(input.ConsumeRandomLengthString(256));
    // Taken last, since it uses up the input. Unlike the wording, it is not repaired and may be
    // invalid UTF-8.
    const std::string format = input.ConsumeRemainingBytesAsString();

    const std::string result = fuzzing::formatWith(format, count, arguments);
    if (format.find('%') == format.npos)
        expect(result == format, "a format without placeholders stands as it is");

    // A plural format with a single wording always chooses it, whatever its language.
    const std::string plural = pluralFormat(language, {{"other", wording}});
    // Compares the formatted results, not the formats, so the plural format may be written in any
    // form that formats alike.
    expect(fuzzing::formatWith(plural, count, arguments) == fuzzing::formatWith(wording, count, arguments),
           "the only wording of a plural format is chosen");
    // Which wording is chosen depends on the language, so the result is not checked; the call only
    // has to return.
    fuzzing::formatWith(pluralFormat(language, {{"one", format}, {"few", wording}, {"other", format}}), count,
                        arguments);
    return 0;
}
