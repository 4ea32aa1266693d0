#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace orvane {

/// A text that is searched many times, prepared for it once. It answers as `localizedStandardContains` does, but
/// turns away most texts that can't hold the searched one without comparing them in full. A value: copies share what
/// was prepared, and it may be searched on several threads at once.
class SearchableText {
public:
    SearchableText() = default;
    explicit SearchableText(std::string text);
    SearchableText(const SearchableText& other);
    SearchableText& operator=(const SearchableText& other);
    ~SearchableText();

    const std::string& text() const { return text_; }
    /// The same answer as `localizedStandardContains(text(), searched)`, in the current locale.
    bool contains(std::string_view searched) const;

    bool operator==(const SearchableText& other) const { return text_ == other.text_; }

    struct Prepared;

private:
    std::string text_;
    /// Made at the first search, and again when the locale has changed.
    mutable std::atomic<std::shared_ptr<const Prepared>> prepared_;
};

} // namespace orvane
