/*
 * Tests what the message layouts are built on: reading and writing fields, refusing bodies that
 * are too short or too long, framing packets and cutting them out of a stream. One made-up record
 * brings the kinds of field together, and a few real messages pin the agreed bytes. Reading and
 * writing share a single field list, so a body that is decoded and encoded again must come out the
 * same.
 */
#include "platform/formats/Convert.h"
#include "protocol/framing.h"
#include "protocol/guide.h"
#include "protocol/login.h"
#include "protocol/scene.h"
#include "tests/support/Hostile.h"

#include <gmock/gmock.h>

namespace tessarune::protocol {
namespace {

using testing::ElementsAre;

// Its one field list serves both directions. The flag has to come before the name because, when
// reading, it must be known by then whether a name follows, and the trailing field has to be last
// because it may be missing.
struct Sampler {
    std::int8_t small{};
    std::uint32_t large{};
    bool hasName{};
    PlayerText name;
    std::vector<SceneCell> cells;
    bool isBoss{};
    std::int16_t last = 99;
    void fields(auto& io)
    {
        io(small, large, hasName);
        if (hasName)
            io(name);
        io(count8(cells), intFlag(isBoss), trailing(last));
    }
};

TEST(Wire, ReadsAndWritesEveryKindOfField)
{
    const Body bytes = fromHex("ff fffffffe 01 0003616263 01 000cfff9 00000001 0005");
    const auto read = decode<Sampler>(bytes);
    EXPECT_EQ(read.small, -1);
    EXPECT_EQ(read.large, 0xFFFFFFFEu);
    EXPECT_EQ(read.name.plain(), "abc");
    EXPECT_EQ(read.cells.at(0).y, -7);
    EXPECT_TRUE(read.isBoss);
    EXPECT_EQ(read.last, 5);
    EXPECT_EQ(encode(read), bytes);
}

TEST(Wire, AbsentFieldsKeepTheirDefaultsAndANegativeCountIsNone)
{
    // The count ff is -1 and gives no cells. A 32-bit flag is true for 1 but not for this 2,
    // whereas the one-byte bool below takes 2 as true. The body ends there, so the last field
    // keeps its 99.
    const auto read = decode<Sampler>(fromHex("00 00000000 00 ff 00000002"));
    EXPECT_TRUE(read.cells.empty());
    EXPECT_FALSE(read.isBoss);
    EXPECT_EQ(read.last, 99);
    EXPECT_TRUE(decode<bool>(fromHex("02")));
}

TEST(Wire, AShortBodyIsRefusedAtItsOffset)
{
    try {
        decode<PlayerLeft>(fromHex("00000000 0005 6162"));
        FAIL();
    } catch (const DecodeError& error) {
        // Four bytes of number and two of length come first; the string at offset 6 wants five
        // bytes and finds two.
        EXPECT_EQ(error.offset(), 6u);
    }
    // A huge count with a single entry behind it must end in this error, not in an attempt to make
    // room for it.
    EXPECT_THROW(decode<OpenFeatures>(fromHex("7fffffff 00000001")), DecodeError);
}

TEST(Wire, WhatDoesNotFitItsLengthFieldIsRefusedNotWrapped)
{
    // The length covers itself and the code, so 65531 + 4 = 65535 is the most that 16 bits can
    // hold.
    EXPECT_EQ(frame(2047, Body(65531)).size(), 65535u);
    EXPECT_THROW(frame(2047, Body(65532)), EncodeError);
    EXPECT_THROW(encode(std::string(65536, 'x')), EncodeError);
    // The one-byte count is signed and ends at 127.
    EXPECT_THROW(encode(Sampler{.cells = std::vector<SceneCell>(128)}), EncodeError);
}

TEST(Wire, RequestsHaveTheirAgreedBytes)
{
    EXPECT_EQ(frame(2044), fromHex("0004 07fc"));
    EXPECT_EQ(frame(2400, encode(std::int32_t{7})), fromHex("0008 0960 00000007"));
    // The 2 before the guide's id is a default, and the length 000c is 2 + 2 + 8.
    EXPECT_EQ(frame(SaveGuide{.guideId = 9}), fromHex("000c 0a9b 00000002 00000009"));
    // Steps have a 16-bit count and 16-bit coordinates.
    EXPECT_EQ(frame(MoveRole{.steps = {{12, 8}}}), fromHex("000a 07e4 0001 000c 0008"));
}

TEST(PacketFramer, GivesTheSamePacketsWhereverTheStreamIsCut)
{
    const Body stream = fromHex("0006 0fa1 beef  0004 270f  0005 03e8 07");
    // The cuts include both ends, where one of the two arrivals is empty, and those inside a
    // length field.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        PacketFramer framer;
        std::vector<std::string> packets;
        for (const BodyView arrival : {BodyView(stream).first(cut), BodyView(stream).subspan(cut)}) {
            framer.append(arrival);
            // One arrival may complete several packets or none, so packets are taken until there
            // are none left.
            while (const auto packet = framer.next())
                packets.push_back(fmt::format("{}:{}", packet->code, toHex(packet->body)));
        }
        EXPECT_THAT(packets, ElementsAre("4001:beef", "9999:", "1000:07")) << cut;
        EXPECT_EQ(framer.pendingBytes(), 0u);
    }
}

TEST(PlayerText, IsEscapedForMarkup)
{
    EXPECT_EQ(PlayerText("<u>甲&\"").markup(), "&lt;u&gt;甲&amp;&quot;");
}

TEST(Layouts, TellWhetherABodyIsJustWhatItsLayoutWrites)
{
    const Body login = encode(Login{"甲", "secret"});
    const auto withExtraByte = [](Body body) {
        body.push_back(0);
        return body;
    };
    // One byte less and one byte more must both be noticed, and a message without fields accepts
    // only an empty body.
    const struct {
        MessageCode code;
        Body body;
        bool isWritten;
    } cases[] = {
        {Login::code, login, true},
        {Login::code, Body(login.begin(), login.end() - 1), false},
        {Login::code, withExtraByte(login), false},
        {Heartbeat::code, {}, true},
        {Heartbeat::code, {0}, false},
    };
    for (const auto& [code, body, isWritten] : cases)
        EXPECT_EQ(isWrittenByLayout(code, body), isWritten) << code << ' ' << toHex(body);
}

} // namespace
} // namespace tessarune::protocol
