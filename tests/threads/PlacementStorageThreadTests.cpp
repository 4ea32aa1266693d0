/*
 * Two threads edit one placement storage at the same time, and the tests then check that its final
 * contents show no lost or undone edit. Messages go in through a small helper and are read back as
 * a set of identifiers, the only thing that tells them apart here. Both tests run their threads
 * inside a block, whose closing brace joins them, so the checks after it see a finished state.
 */
#include "host/Halvex/ipm/IPMDisplayableContentPlacementStorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

namespace orvane {
namespace {

/// A message that only has an identifier, and the context a displayer keeps beside it.
class Message final : public Object, public MetadataProtocol, public DisplayedContext {
public:
    explicit Message(std::string identifier) : identifier_(std::move(identifier)) {}

    std::string identifier() const override { return identifier_; }
    IPMContent::Categories category() const override { return IPMContent::Categories::featureTip; }
    IPMContentPlacement placement() const override { return IPMContentPlacement::dashboard; }
    std::string title() const override { return {}; }
    IPMTitleHighlight titleHighlight() const override { return IPMTitleHighlight::neutral; }
    std::string subtitle() const override { return {}; }
    IPMCallToAction callToAction() const override { return {}; }
    bool showsSecondaryButton() const override { return false; }
    std::optional<std::string> illustrationName() const override { return std::nullopt; }

private:
    std::string identifier_;
};

void insert(IPMDisplayableContentPlacementStorage& storage, const std::string& identifier) {
    // The same object serves as content and as context, so one allocation fills both roles.
    const auto message = make<Message>(identifier);
    storage.insert(message, message);
}

// A set folds duplicates together, so comparing its size with that of contents() shows whether an
// identifier is held twice.
std::set<std::string> identifiers(const IPMDisplayableContentPlacementStorage& storage) {
    std::set<std::string> held;
    for (const auto& entry : storage.contents())
        held.insert(entry.content->identifier());
    return held;
}

TEST(PlacementStorageThreads, InsertsFromTwoThreadsAreNeverLost) {
    const auto storage = make<IPMDisplayableContentPlacementStorage>();
    std::atomic<int> heard = 0;
    const auto subscription = storage->changes().observe([&](const auto&) { ++heard; });
    {
        std::vector<std::jthread> threads;
        for (const auto* side : {"a", "b"}) {
            // The prefix keeps the two threads' identifiers apart: "a7" and "b7" are different
            // messages, which gives 2 * 2000 = 4000 in all.
            threads.emplace_back([&storage, side] {
                for (int index = 0; index < 2000; ++index)
                    insert(*storage, side + std::to_string(index));
            });
        }
    }
    EXPECT_EQ(storage->contents().size(), 4000U);
    EXPECT_EQ(identifiers(*storage).size(), 4000U);
    // This is a lower bound: more notifications than inserts would pass, fewer would not.
    EXPECT_GE(heard, 4000);
}

TEST(PlacementStorageThreads, AWithdrawnMessageNeverComesBack) {
    const auto storage = make<IPMDisplayableContentPlacementStorage>();
    for (int index = 0; index < 1000; ++index)
        insert(*storage, "old" + std::to_string(index));
    {
        // One thread withdraws the old messages while the other brings new ones, so that each edits what the other
        // has just changed.
        std::jthread withdrawing([&storage] {
            // The message passed here is a new object sharing just the identifier with the one
            // inserted, so the test relies on removal matching by identifier.
            for (int index = 0; index < 1000; ++index)
                storage->remove(Message("old" + std::to_string(index)));
        });
        std::jthread inserting([&storage] {
            for (int index = 0; index < 1000; ++index)
                insert(*storage, "new" + std::to_string(index));
        });
    }
    const auto held = identifiers(*storage);
    EXPECT_EQ(held.size(), 1000U);
    EXPECT_TRUE(std::ranges::all_of(held, [](const std::string& identifier) { return identifier.starts_with("new"); }));
}

} // namespace
} // namespace orvane
