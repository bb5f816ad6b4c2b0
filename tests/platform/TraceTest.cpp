#include "tests/support/RuntimeTest.h"

namespace tessarune {
namespace {

using TraceTest = RuntimeTest;

TEST_F(TraceTest, ALineCannotBeForgedOrGrowWithoutEnd)
{
    trace("name={}", "a\nb\x1b[2J");
    // A terminal's escape introducer from the C1 set, written properly and as a bare byte, and a separator.
    trace("name={}", "c\u009b2Jd\x9b"
                     "2J\u2028e");
    std::string flood;
    while (flood.size() < 60000)
        flood += "榜";
    trace("{}", flood);

    EXPECT_EQ(traceLines_.at(0), "name=a b [2J");
    EXPECT_EQ(traceLines_.at(1), "name=c 2Jd\uFFFD2J e");
    EXPECT_LT(traceLines_.at(2).size(), 2100U);
    EXPECT_THAT(traceLines_.at(2), testing::EndsWith("榜..."));
}

TEST_F(TraceTest, TheLogFileStaysUnderItsCap)
{
    const auto file = data_.path() / "logs/trace.log";
    setTraceSink(traceToFile(file, 1000));
    for (int line = 0; line < 500; ++line)
        trace("line {}", line);
    EXPECT_LE(std::filesystem::file_size(file), 1000U);
    EXPECT_GT(std::filesystem::file_size(file.string() + ".old"), 900U);
}

} // namespace
} // namespace tessarune
