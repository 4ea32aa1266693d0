#pragma once

// What must hold for any text from outside that a component shows on one line, and a stage to show components on.

#include "fuzz/Expect.h"
#include "platform/core/runloop/Clock.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSView.h"
#include "platform/views/NSWindow.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <memory>
#include <string>
#include <string_view>

namespace orvane::fuzzing {

/// Valid UTF-8, with no control character, line break or separator.
inline void expectOneLine(std::string_view shown, std::string_view what) {
    const auto size = static_cast<std::int32_t>(shown.size());
    for (std::int32_t offset = 0; offset < size;) {
        UChar32 character = 0;
        U8_NEXT(shown.data(), offset, size, character);
        expect(character >= 0, what);
        expect(character >= 0x20 && !(character >= 0x7F && character <= 0x9F), what);
        expect(character != 0x2028 && character != 0x2029, what);
    }
}

/// Between words of either direction, the text shown leaves the words and separators on both sides of it at the
/// paragraph's own level, so that nothing in it moves them: it reorders only itself.
inline void expectReordersNothingAround(std::string_view shown, std::string_view what) {
    for (const bool isRightToLeft : {false, true}) {
        const icu::UnicodeString before = icu::UnicodeString::fromUTF8(isRightToLeft ? "\u05D0 | " : "a | ");
        const icu::UnicodeString after = icu::UnicodeString::fromUTF8(isRightToLeft ? " | \u05D1" : " | b");
        icu::UnicodeString line = before;
        line += icu::UnicodeString::fromUTF8(icu::StringPiece(shown.data(), static_cast<std::int32_t>(shown.size())));
        line += after;
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), ubidi_close);
        ubidi_setPara(bidi.get(), line.getBuffer(), line.length(), isRightToLeft ? 1 : 0, nullptr, &status);
        expect(U_SUCCESS(status), "the bidirectional algorithm takes the line");
        const UBiDiLevel paragraph = isRightToLeft ? 1 : 0;
        for (std::int32_t index = 0; index < line.length(); ++index) {
            const bool isAround = index < before.length() || index >= line.length() - after.length();
            if (isAround)
                expect(ubidi_getLevelAt(bidi.get(), index) == paragraph, what);
        }
    }
}

/// No longer than `limit` characters, which a component never exceeds, however long the text given to it.
inline void expectBounded(std::string_view shown, std::size_t limit, std::string_view what) {
    // A character takes at most four bytes; an ellipsis, isolates and control pictures take three each.
    expect(shown.size() <= 4 * (limit + 3), what);
}

/// The checks for one line of text shown.
inline void expectShownOnOneLine(std::string_view shown, std::size_t limit) {
    expectOneLine(shown, "outside text shows on one line, with nothing unseen");
    expectReordersNothingAround(shown, "outside text reorders nothing around it");
    expectBounded(shown, limit, "what is shown of a long text is bounded");
}

/// An offscreen window on a clock of its own, kept from one input to the next as a host keeps its window.
class Stage {
public:
    Stage() {
        NSApplication::useOffscreenDisplay();
        window_ = make<NSWindow>(CGSize{900, 700});
    }

    NSWindow& window() { return *window_; }
    void show(Ref<NSView> content) {
        window_->setContentView(std::move(content));
        settle();
    }
    void settle() { clock_.advance(0); }
    void advance(TimeInterval seconds) { clock_.advance(seconds); }

private:
    ManualClock clock_;
    Ref<NSWindow> window_;
};

/// Text as it comes from outside: any bytes, and more often the characters that cause trouble.
inline std::string outsideText(FuzzedDataProvider& data, std::size_t maximumLength) {
    static constexpr std::string_view troublesome[] = {
        "\u202E", "\u202D", "\u202B", "\u202A", "\u202C", "\u2066",  "\u2067", "\u2068", "\u2069",   "\u200F",
        "\u061C", "\n",     "\r\n",   "\u2028", "\t",     {"\0", 1}, "\a",     "\x1b[",  "\xc2\x85", "\xff",
        "\u05D0", "\u0627", "\u0661", "1",      "[h]",    "[/h]",    " ",      "/",
    };
    // A few pieces each, so that every text given to a component gets some of the input.
    std::string text;
    const auto pieces = data.ConsumeIntegralInRange(0, 6);
    for (int piece = 0; piece < pieces && text.size() < maximumLength; ++piece) {
        if (data.ConsumeBool())
            text += troublesome[data.ConsumeIntegralInRange<std::size_t>(0, std::size(troublesome) - 1)];
        else
            text += data.ConsumeRandomLengthString(16);
    }
    // Now and then far longer than anything that fits.
    if (!text.empty() && data.ConsumeIntegralInRange(0, 15) == 0)
        text += std::string(1 << 20, text.back());
    return text;
}

} // namespace orvane::fuzzing
