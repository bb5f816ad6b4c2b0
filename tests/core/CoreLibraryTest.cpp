/*
 * Checks the hash map, static tables, mediators and the batch loader through their public calls.
 * The map tests stand alone, while the others use the `CoreLibrary` fixture for its runtime,
 * diagnostics and trace lines. Order matters in several of them: silent lookups run before the
 * loud ones because misses add up, and the loader's callbacks append to one list whose sequence is
 * then compared.
 */
#include "core/load/LoaderManager.h"
#include "core/pattern/BaseMediator.h"
#include "core/utils/HashMap.h"
#include "core/utils/StaticTable.h"
#include "platform/bus/Facade.h"
#include "tests/support/RuntimeTest.h"

namespace tessarune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CoreLibrary = RuntimeTest;

TEST(HashMap, PutReturnsThePreviousValueAndANullRecordRemoves)
{
    HashMap<int, int> counts;
    EXPECT_EQ(counts.put(1, 0), std::nullopt);
    // The stored 0 comes back as a value, distinct from the `nullopt` above, which reports that
    // there was no entry.
    EXPECT_EQ(counts.put(1, 2), 0);
    EXPECT_EQ(counts.size(), 1);

    const auto record = std::make_shared<int>();
    HashMap<std::string, std::shared_ptr<int>> records{{"a", record}};
    const auto copy = records.clone();
    EXPECT_EQ(records.put("a", nullptr), record);
    EXPECT_TRUE(records.isEmpty());
    EXPECT_EQ(copy.getValue("a"), record);
}

TEST(HashMap, AWalkOverItsValuesOutlivesTheChangesMadeDuringIt)
{
    HashMap<int, int> counts{{1, 1}, {2, 2}};
    std::vector<int> walked;
    for (const int count : counts.values()) {
        walked.push_back(count);
        // Sorts first, so that a list refilled here would show it where the walk goes on.
        counts.put(-count, count * 100);
        // Keys are kept sorted: after the first pass -1 leads with 100, after the second -2 leads
        // with 200. A fresh `values()` shows this at once, while the loop keeps to 1 and 2.
        EXPECT_EQ(counts.values().front(), count * 100);
    }
    EXPECT_THAT(walked, ElementsAre(1, 2));
    EXPECT_EQ(counts.size(), 4);
}

TEST(HashMap, ItsTextListsEveryEntryUnderAHeading)
{
    // The extra parentheses keep the macro from splitting its arguments at the comma in
    // `<std::string, int>`.
    EXPECT_EQ((HashMap<std::string, int>{{"b", 0}, {"a", 7}}.toString()),
              "HashMap Content:\na -> 7\nb -> 0\n");
    EXPECT_EQ((HashMap<int, std::string>().toString()), "HashMap Content:\n");
}

TEST_F(CoreLibrary, OnlyTheLoudLookupsOfATableNoteAMiss)
{
    const auto table =
        StaticTable::parse("t", "id,hero,level,hp\r\n\r\n\r\n1,1,11,50\r\n2,11,1,60\r\n3,11,2\r\n");
    // Row 1 has hero 1 and level 11, so a lookup that ran the values together, 111 either way,
    // could mistake it for row 2. The number 11 and the text "1" both match cells.
    EXPECT_EQ(table.rowWhere({{"hero", 11}, {"level", "1"}}).integer("hp"), 60);
    EXPECT_EQ(table.findAllWhere({{"hero", 11}}).size(), 2u);
    EXPECT_EQ(table.rows().size(), 3u);
    EXPECT_TRUE(table.row("")) << "the line after the last CR LF";
    EXPECT_FALSE(table.find(9));
    EXPECT_FALSE(table.findWhere({{"hero", 9}}));
    EXPECT_FALSE(table.row(3).find("hp"));
    EXPECT_THAT(diagnostics().misses, IsEmpty());

    EXPECT_EQ(table.row(9).integer("hp"), 0);
    EXPECT_EQ(table.row(3).text("hp"), "");
    // Row 9 was asked for first but is listed last, so the misses are not in order of occurrence.
    // Reading `hp` from the absent row adds no second miss.
    EXPECT_THAT(diagnostics().misses, ElementsAre("table:t/3/hp", "table:t/9"));
    EXPECT_THAT(traceLines_, testing::IsSupersetOf(
                                 {"获得静态数据:t表 id=9不存在！", "获得静态数据:t表 id=3字段=hp不存在！"}));
}

TEST_F(CoreLibrary, AMediatorKeepsOneHandlerForEachName)
{
    static constexpr Notification<int, int> PAIR{"pair"};
    struct Adder : BaseMediator {
        int sum = 0;
        void regInerestsHandlers() override
        {
            addHandler(PAIR, [this] { sum = -100; });
            // Replaces the handler above: had both run, the sum would be -100 + 5 = -95.
            addHandler(PAIR, [this](int first, int second) { sum += first + second; });
        }
    };
    auto made = std::make_unique<Adder>();
    const Adder& adder = *made;
    Facade::getInstance().registerMediator(std::move(made));

    sendNotification(PAIR, 2, 3);
    EXPECT_EQ(adder.sum, 5);
    EXPECT_THAT(adder.listNotificationInterests(), ElementsAre("BaseMediator.UI_CLEAR", "pair"));
}

TEST_F(CoreLibrary, ABatchGoesOnWithoutAFailedFileAndIsClearedAfterItsCallers)
{
    std::vector<std::string> heard;
    const BatchCallbacks callbacks{.onComplete =
                                       [&](const BatchLoader& done) {
                                           heard.push_back(done.content("embed/guide.xml") ? "ok" : "gone");
                                       },
                                   .onError = [&](const std::string& url) { heard.push_back(url); }};
    LoaderManager& loader = LoaderManager::getInstance();
    // An empty list calls neither callback, since `heard` must end up with just the four entries
    // of the second batch.
    const auto empty = loader.loadList(runtime(), {}, callbacks);
    // The files are added last first, and so are loaded in that order.
    const auto batch = loader.loadList(
        runtime(),
        {{.url = "embed/guide.xml", .onComplete = [&] { heard.push_back("guide.xml loaded"); }},
         {.url = "absent", .onError = [&] { heard.push_back("absent failed"); }}},
        callbacks);
    wait(1s);

    // "absent failed" precedes "absent" because a file's own `onError` runs ahead of the batch's.
    EXPECT_THAT(heard, ElementsAre("absent failed", "absent", "guide.xml loaded", "ok"));
    // The contents were still there while `onComplete` ran, as "ok" shows, and are gone
    // afterwards.
    EXPECT_EQ(batch->size(), 0u);
    EXPECT_NE(batch->name(), empty->name());
}

} // namespace
} // namespace tessarune
