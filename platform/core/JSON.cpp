/*
 * Wraps Qt's JSON reader and writer around an immutable tree of the program's own values. Parsing
 * lets Qt build a document, then Storage::from copies it level by level into JSON values; text
 * goes the other way through toQt. Null is simply a JSON without storage, so each query starts by
 * looking for the wanted type in storage that may be absent.
 */
#include "platform/core/JSON.h"

#include "platform/core/RegularFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <variant>

namespace orvane {

// The shared content of every value but null, which has no alternative here. It is only held as
// const, so copies of a JSON can share it without seeing changes.
struct JSON::Storage {
    std::variant<bool, double, std::string, Array, Members> value;

    template <class T>
    static JSON holding(T value) {
        // Starts from the default constructor, since the public ones call this method and would
        // recurse.
        JSON json;
        json.storage_ = std::make_shared<const Storage>(Storage{std::move(value)});
        return json;
    }

    template <class T>
    static const T* find(const JSON& json) {
        // The pointer is into the shared storage, so it lasts only while some JSON holds on to
        // that.
        return json.storage_ ? std::get_if<T>(&json.storage_->value) : nullptr;
    }

    template <class T>
    static std::optional<T> copy(const JSON& json) {
        const T* value = find<T>(json);
        return value ? std::optional(*value) : std::nullopt;
    }

    // Qt's parser limits the nesting, and with it this recursion.
    static JSON from(const QJsonValue& value) {
        if (value.isBool())
            return holding(value.toBool());
        // Numbers are kept as doubles, so whole numbers beyond 2^53 may be rounded.
        if (value.isDouble())
            return holding(value.toDouble());
        if (value.isString())
            return holding(value.toString().toStdString());
        if (value.isArray()) {
            Array array;
            for (const QJsonValue element : value.toArray())
                array.push_back(from(element));
            return holding(std::move(array));
        }
        if (value.isObject()) {
            // Kept in a local so that begin and end come from the same object.
            const QJsonObject object = value.toObject();
            Members members;
            for (auto member = object.begin(); member != object.end(); ++member)
                members.emplace(member.key().toStdString(), from(member.value()));
            return holding(std::move(members));
        }
        // Null ends up here and becomes a JSON without storage.
        return {};
    }
};

namespace {

QJsonValue toQt(const JSON& json) {
    // The tests ask whether the optional is filled, not what it holds, so false, 0 and "" are
    // written as themselves.
    if (const auto boolean = json.boolean())
        return *boolean;
    if (const auto number = json.number())
        return *number;
    if (const auto string = json.string())
        return QString::fromStdString(*string);
    if (json.isArray()) {
        QJsonArray array;
        for (const JSON& element : json.array())
            array.append(toQt(element));
        return array;
    }
    if (json.isObject()) {
        QJsonObject object;
        for (const auto& [key, value] : json.members())
            object.insert(QString::fromStdString(key), toQt(value));
        return object;
    }
    return {};
}

} // namespace

std::optional<JSON> JSON::parse(std::string_view text, std::string* error) {
    QJsonParseError failure;
    // The bytes are read in place, without a copy, and needn't end in a zero.
    const auto document = QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), std::ssize(text)), &failure);
    if (document.isNull()) {
        if (error)
            *error =
                "Not valid JSON: " + failure.errorString().toStdString() + " at byte " + std::to_string(failure.offset);
        return std::nullopt;
    }
    return document.isArray() ? Storage::from(document.array()) : Storage::from(document.object());
}

std::optional<JSON> JSON::read(const std::filesystem::path& file, std::size_t sizeLimit, std::string* error) {
    const auto text = readRegularFile(file, sizeLimit, error);
    // The tree owns copies of its strings, so the file's text may go when this returns.
    return text ? parse(*text, error) : std::nullopt;
}

JSON::JSON(double number) : JSON(Storage::holding(number)) {}

JSON::JSON(std::string string) : JSON(Storage::holding(std::move(string))) {}

JSON::JSON(Array array) : JSON(Storage::holding(std::move(array))) {}

JSON::JSON(Members members) : JSON(Storage::holding(std::move(members))) {}

bool JSON::isArray() const {
    return Storage::find<Array>(*this);
}

bool JSON::isObject() const {
    return Storage::find<Members>(*this);
}

std::optional<bool> JSON::boolean() const {
    return Storage::copy<bool>(*this);
}

std::optional<double> JSON::number() const {
    return Storage::copy<double>(*this);
}

std::optional<std::string> JSON::string() const {
    return Storage::copy<std::string>(*this);
}

const JSON::Array& JSON::array() const {
    // Gives the empty answer something to refer to that outlives the call.
    static const Array none;
    return isArray() ? *Storage::find<Array>(*this) : none;
}

const JSON::Members& JSON::members() const {
    static const Members none;
    return isObject() ? *Storage::find<Members>(*this) : none;
}

const JSON& JSON::operator[](std::string_view key) const {
    static const JSON null;
    const auto member = members().find(key);
    // With {"size": 3}, json["size"]["width"] looks in the empty members of the number 3 and gives
    // null, which can be indexed again in the same way.
    return member == members().end() ? null : member->second;
}

std::string JSON::text() const {
    // Qt writes only objects and arrays, so the value goes into an array whose brackets are then cut off.
    QJsonArray wrapper;
    wrapper.append(toQt(*this));
    // The string a becomes ["a"], and cutting one byte from each end leaves "a" with its quotes.
    return QJsonDocument(wrapper).toJson(QJsonDocument::Compact).sliced(1).chopped(1).toStdString();
}

} // namespace orvane
