/*
 * Reads two formats, XML property lists and strings files, into the same kind of dictionary, each
 * from bytes loaded whole up to a size limit. The XML reader is strict: any error discards all
 * that was read. The strings reader picks out the entries it recognises and passes over the rest,
 * so a file without any gives an empty dictionary.
 */
#include "platform/core/files/private/PropertyList.h"

#include "platform/core/RegularFile.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace orvane {
namespace {

constexpr std::size_t sizeLimit = 1 << 20;

} // namespace

std::optional<NSBundle::InfoDictionary> readPropertyList(const std::filesystem::path& file) {
    const auto bytes = readRegularFile(file, sizeLimit);
    if (!bytes)
        return std::nullopt;
    QXmlStreamReader xml(QByteArray::fromStdString(*bytes));
    const auto enters = [&xml](QStringView name) { return xml.readNextStartElement() && xml.name() == name; };
    if (!enters(u"plist") || !enters(u"dict"))
        return std::nullopt;

    NSBundle::InfoDictionary dictionary;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"key")
            return std::nullopt;
        // The entry is made before its value is seen, so a key whose value is a number or an array
        // is still listed, without a text.
        auto& value = dictionary[xml.readElementText().toStdString()];
        if (!xml.readNextStartElement())
            return std::nullopt;
        if (xml.name() == u"string")
            value = xml.readElementText().toStdString();
        else
            xml.skipCurrentElement();
    }
    // The loop above stops at the end of the dictionary or at an error. Reading on to the end lets
    // damage after the dictionary count too.
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? std::nullopt : std::optional(dictionary);
}

std::optional<NSBundle::InfoDictionary> readStringsFile(const std::filesystem::path& file) {
    const auto bytes = readRegularFile(file, sizeLimit);
    if (!bytes)
        return std::nullopt;
    // The encoding is told by the byte order mark; without one the text is taken as UTF-8.
    const QString text = QStringDecoder(QStringConverter::encodingForData(*bytes).value_or(QStringConverter::Utf8))
                             .decode(QByteArrayView(*bytes));
    // Comments are matched too, so that an entry inside one is passed over.
    static const QRegularExpression commentOrEntry(
        R"re(/\*(?s:.*?)(?:\*/|\z)|//.*+|"?\b([\w.]++)"?\s*+=\s*+"((?:[^"\\]++|\\.)*+)"\s*+;)re");
    // Other escapes, such as "\n", keep their backslash.
    static const QRegularExpression escape(R"(\\(["\\]))");

    NSBundle::InfoDictionary dictionary;
    for (const QRegularExpressionMatch& match : commentOrEntry.globalMatch(text)) {
        // Only an entry sets the first group; a comment leaves it unset.
        if (match.hasCaptured(1))
            dictionary[match.captured(1).toStdString()] = match.captured(2).replace(escape, "\\1").toStdString();
    }
    return dictionary;
}

} // namespace orvane
