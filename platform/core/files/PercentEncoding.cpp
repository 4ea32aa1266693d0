/*
 * Turns bytes into percent escapes and back, one byte at a time and with no regard to UTF-8.
 */
#include "platform/core/files/PercentEncoding.h"

#include <QByteArray>

#include <cctype>

namespace orvane {

// A query item has "&" and "=" escaped, since they divide items and names from values: "a&b"
// becomes "a%26b".
std::string addingPercentEncoding(std::string_view bytes, URLCharacters allowed) {
    // A colon in the first component of a relative path would turn it into a scheme.
    const char* const unescaped = allowed == URLCharacters::path ? "!$&'()*+,=@/" : "!$'()*,:@/?";
    return QByteArray::fromRawData(bytes.data(), std::ssize(bytes)).toPercentEncoding(unescaped).toStdString();
}

std::string removingPercentEncoding(std::string_view text) {
    const auto isHexAt = [text](std::size_t index) {
        return index < text.size() && std::isxdigit(static_cast<unsigned char>(text[index]));
    };
    std::string bytes;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // Without two hex digits after it the sign is copied, as in "100%". What an escape gives
        // isn't decoded again, so "%2541" becomes "%41".
        if (text[index] == '%' && isHexAt(index + 1) && isHexAt(index + 2)) {
            bytes += static_cast<char>(std::stoi(std::string(text.substr(index + 1, 2)), nullptr, 16));
            index += 2;
        } else {
            bytes += text[index];
        }
    }
    return bytes;
}

} // namespace orvane
