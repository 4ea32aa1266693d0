#include "examples/gallery/samples/host/SampleOutsideText.h"

namespace orvane::gallery {
namespace {

SampleData shownData = SampleData::friendly;

} // namespace

SampleData sampleData() {
    return shownData;
}

void setSampleData(SampleData data) {
    shownData = data;
}

std::string fromOutside(std::string friendly) {
    using namespace std::string_literals;
    if (shownData == SampleData::friendly)
        return friendly;
    // Chosen by the length, so that texts of a list get different variants.
    switch (friendly.size() % 8) {
    case 0: return friendly + "\u202Efdp.exe";
    case 1: return "Line one\nline two\nline three " + friendly;
    case 2: return friendly + " \0\a\x1b[2J\x1b]0;title\a"s;
    case 3: return "\xff\xfe" + friendly + "\xc0\x80";
    case 4: return "\u05D0\u05D1\u05D2 " + friendly + " \u202B\u2067";
    // Far more than fits anywhere; the event log has thousands of these, so not a megabyte each.
    case 5: return friendly + " " + std::string(1 << 14, 'x');
    case 6: return "\t\t" + friendly + "\u2028\u2029\u0085\u202C\u2069";
    default: return friendly;
    }
}

} // namespace orvane::gallery
