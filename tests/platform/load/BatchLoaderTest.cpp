/*
 * Loads small files in batches and records the order of the events. Each file contains its own
 * name, so a loaded item's content tells which one it was. Listeners are attached before the
 * start, and results arrive only as frames pass.
 */
#include "platform/load/BatchLoader.h"

#include "platform/formats/Files.h"
#include "tests/support/RuntimeTest.h"

namespace tessarune {
namespace {

using testing::ElementsAre;

class Batch : public RuntimeTest {
protected:
    LoadItem& add(const std::string& name, int priority = 0)
    {
        EXPECT_TRUE(writeFileAtomically(data_.path() / name, name));
        LoadItem& item = batch_->add(data_.path() / name, priority);
        // The item is captured by reference: the batch owns it, so it must still exist when the
        // event comes.
        item.on(BatchLoader::COMPLETE, scope_, [this, &item] { events_.push_back(item.content()); });
        return item;
    }

    void start()
    {
        batch_->on(BatchLoader::COMPLETE, scope_, [this] { events_.push_back("complete"); });
        batch_->on(BatchLoader::FAILED, scope_, [this] { events_.push_back("failed"); });
        batch_->start();
    }

    Scope scope_;
    std::unique_ptr<BatchLoader> batch_ = std::make_unique<BatchLoader>("batch", 2);
    std::vector<std::string> events_;
};

TEST_F(Batch, LoadsByPriorityAFewEachFrame)
{
    add("first");
    add("second");
    add("urgent", 5);
    start();
    EXPECT_TRUE(events_.empty());
    slowFrame(20ms);
    // One frame loads two items, the number given to the batch. The higher priority goes first,
    // and equals keep the order in which they were added.
    EXPECT_THAT(events_, ElementsAre("urgent", "first"));
    wait(1s);
    EXPECT_THAT(events_, ElementsAre("urgent", "first", "second", "complete"));
}

TEST_F(Batch, AFailedItemHoldsCompletionBackUntilItIsRemoved)
{
    batch_->add("no/such/file");
    add("good");
    start();
    wait(1s);
    EXPECT_THAT(events_, ElementsAre("failed", "good"));
    // The good item is done, but completion still waits for the failed one. Removing that lets the
    // batch complete without a new start.
    batch_->removeFailedItems();
    wait(1s);
    EXPECT_EQ(events_.back(), "complete");
}

TEST_F(Batch, AListenerMayDestroyTheBatch)
{
    // The listener that add attached has already recorded \"first\" when this one destroys the
    // batch in the middle of its frame. The second item would fit in the same frame, but must not
    // be loaded any more.
    add("first").on(BatchLoader::COMPLETE, scope_, [this] { batch_.reset(); });
    add("second");
    start();
    wait(1s);
    EXPECT_THAT(events_, ElementsAre("first"));
}

} // namespace
} // namespace tessarune
