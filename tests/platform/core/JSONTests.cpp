/*
 * Checks that JSON text comes through parsing and writing unchanged, and that reading a file fails
 * with an error text when its content is too large, too deep or incomplete, or when the path is no
 * regular file.
 */
#include "platform/core/JSON.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace orvane {
namespace {

TEST(JSON, ReadsEveryKindOfValueAndWritesItBack) {
    const std::string text = R"({"list":[1,2.5,true,null],"name":"Zoë \"Z\"","size":{"width":100}})";
    const JSON json = JSON::parse(text).value();

    EXPECT_EQ(json["name"].string(), "Zoë \"Z\"");
    EXPECT_EQ(json["size"]["width"].number(), 100);
    EXPECT_EQ(json["list"].array().at(2).boolean(), true);
    EXPECT_EQ(json["name"].number(), std::nullopt);
    // Keys are matched by case, so "Name" finds null, and looking inside null gives null again; a
    // chain of lookups needs no checks between.
    EXPECT_TRUE(json["Name"]["deeper"].isNull());
    EXPECT_EQ(json.text(), text);
}

TEST(JSON, RefusesMalformedTextAndFilesThatAreNotSafeToRead) {
    const TemporaryDirectory directory;
    ASSERT_EQ(mkfifo((directory.path() / "pipe").c_str(), 0600), 0);
    // The text is three bytes long, so the limit itself is still allowed.
    EXPECT_TRUE(JSON::read(directory.write("fits", "[1]"), 3));
    EXPECT_FALSE(JSON::read(directory.path() / "fits", 2));

    for (const auto& file : {directory.path(), directory.path() / "pipe", directory.path() / "missing",
                             directory.write("empty", ""), directory.write("cut", R"({"a":)"),
                             directory.write("deep", std::string(50'000, '[') + std::string(50'000, ']'))}) {
        std::string error;
        EXPECT_FALSE(JSON::read(file, JSON::defaultSizeLimit, &error)) << file;
        EXPECT_NE(error, "") << file;
    }
}

} // namespace
} // namespace orvane
