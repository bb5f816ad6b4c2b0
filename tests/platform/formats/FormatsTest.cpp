/*
 * Checks the readers and writers of text, numbers, JSON, XML, tables and zip archives on ordinary
 * and broken input. Two policies meet here: number conversion and lookups fall back to zero, empty
 * or null, while a malformed JSON, XML or zip document throws FormatError. The tests are plain
 * functions without a runtime, so they share no state and may run in any order.
 */
#include "platform/formats/Convert.h"
#include "platform/formats/Csv.h"
#include "platform/formats/Json.h"
#include "platform/formats/Utf8.h"
#include "platform/formats/Xml.h"
#include "platform/formats/Zip.h"

#include <gmock/gmock.h>

#include <climits>

namespace tessarune {
namespace {

using testing::ElementsAre;

TEST(Convert, AnyTextGivesANumberInRange)
{
    // Surrounding white space is ignored and fractions are cut towards zero. Letters after the
    // digits spoil the whole number, so \"12a\" gives 0 and not 12. Finite values out of range
    // stop at the nearest limit.
    const std::pair<const char*, int> cases[] = {{"", 0},    {"12", 12},        {" -7\r\n", -7},   {"+3", 3},
                                                 {"2.9", 2}, {"-2.9", -2},      {"12a", 0},        {"nan", 0},
                                                 {"inf", 0}, {"1e30", INT_MAX}, {"-1e30", INT_MIN}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(toInt(text), expected) << text;
    // This is 2 to the power 53, plus 1, which a double cannot hold: a conversion by way of double
    // would lose the last 1.
    EXPECT_EQ(toInt64("9007199254740993"), 9007199254740993);
}

TEST(Convert, SplittingKeepsEmptyPartsAndAListDropsThem)
{
    EXPECT_THAT(split("a||b|", "|"), ElementsAre("a", "", "b", ""));
    // The two empty parts vanish, but \"x\" is a part and counts as 0, so three numbers come out.
    EXPECT_THAT(splitInts("|3||x|5", "|"), ElementsAre(3, 0, 5));
    EXPECT_EQ(part("a#b", "#", 2), "");
    // The inserted text is not searched again, otherwise replacing \"a\" by \"aa\" would never
    // end.
    EXPECT_EQ(replaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(replaceFirst("zs_zs_hit", "zs_", ""), "zs_hit");
}

TEST(Utf8, CountsCharactersAndSurvivesBrokenBytes)
{
    EXPECT_EQ(utf8::decode("aé封😀"), U"aé封😀");
    // Positions and lengths count characters, not bytes: the three taken here are 2, 3 and 4 bytes
    // long.
    EXPECT_EQ(utf8::substr("aé封😀榜", 1, 3), "é封😀");
    // Cut short, over-long, a surrogate, beyond the last character, a stray continuation.
    for (const char* broken : {"\xE5\xB0", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
        EXPECT_FALSE(utf8::isValid(broken));
        // Decoding must pick up again after the damage: a sequence that was cut short may not
        // swallow the letter behind it.
        EXPECT_EQ(utf8::decode(std::string(broken) + "z").back(), U'z');
    }
}

TEST(Json, ReadingForgivesTypesAndAbsence)
{
    const Json value = Json::parse(R"({"b":"12","a":[1.5,true,{"big":9007199254740993}],"n":null})");
    EXPECT_EQ(value["b"].integer(), 12);
    EXPECT_EQ(value["a"][0].text(), "1.5");
    EXPECT_EQ(value["a"][1].integer(), 1);
    EXPECT_EQ(value["a"][2]["big"].int64(), 9007199254740993);
    // Index 3 is past the end of the array. Looking further into what is absent gives null again,
    // so a chain of lookups needs no checks between.
    EXPECT_TRUE(value["a"][3]["x"][0].isNull());
    // A member that is null is still present, unlike one that was never written.
    EXPECT_TRUE(value.has("n"));
    EXPECT_FALSE(value.has("z"));
    // Members keep the order of the text; sorted by name, \"a\" would come first.
    EXPECT_EQ(value.members().front().first, "b");
}

TEST(Json, WhatIsBuiltReadsBackTheSame)
{
    const Json built =
        Json::object({{"name", "哪\"吒\\\n"}, {"ids", Json::arrayOf(std::vector{1, 2})}, {"on", false}});
    EXPECT_EQ(built.dump(), R"({"name":"哪\"吒\\\u000a","ids":[1,2],"on":false})");
    EXPECT_EQ(Json::parse(built.dump()), built);
}

TEST(Json, MalformedOrDeepTextThrows)
{
    // In turn: nothing, an unclosed object, a trailing comma, text after the value, a byte that is
    // not UTF-8, and a number too large for a double.
    for (const char* text : {"", "{", "[1,]", "{} x", "\"\xFF\"", "1e999"})
        EXPECT_THROW(Json::parse(text), FormatError) << text;
    // The brackets balance, so the depth alone is the reason to refuse.
    EXPECT_THROW(Json::parse(std::string(30000, '[') + std::string(30000, ']')), FormatError);
}

TEST(Xml, ReadsAttributesTextAndChildren)
{
    // Holds the five characters that XML has named entities for. The attribute is in single
    // quotes, so an unescaped one would end it early.
    const std::string name = "<甲>&\"'";
    const Xml root = Xml::parse("<?xml version='1.0'?><r><u> a&amp;b </u><s id='7' name='" +
                                Xml::escape(name) + "'/><!-- no --><s/></r>");
    EXPECT_EQ(root.child("u").text(), "a&b");
    EXPECT_EQ(root.children("s").size(), 2u);
    EXPECT_EQ(root.child("s").attribute("name"), name);
    EXPECT_EQ(root.child("s").intAttribute("id"), 7);
    // A missing child acts as an empty element, so lookups can be chained.
    EXPECT_EQ(root.child("none").child("deeper").attribute("x"), "");
}

TEST(Xml, MalformedOrDeepTextThrows)
{
    for (const char* text : {"", "plain words", "<a><b></a>"})
        EXPECT_THROW(Xml::parse(text), FormatError) << text;
    const std::string levels(5000, 'x');
    EXPECT_THROW(Xml::parse(replaceAll(levels, "x", "<a>") + replaceAll(levels, "x", "</a>")), FormatError);
}

TEST(Table, FollowsTheLineAndCellRules)
{
    // Rows end at \r\n, and a bare \n belongs to its cell. Data starts after three heading lines.
    // The second row for 9 replaces the first, which leaves two rows. Quotes and spaces are kept
    // as they are, and a fourth cell has no column to go to.
    const Table table = Table::parse("\xEF\xBB\xBFid,name,cost\r\nint,string,int\r\n-,-,-\r\n"
                                     "9,old,1\r\n2,two\nlines,,extra\r\n9, \"new\"\r\n");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.rows()[0].integer("id"), 9);
    EXPECT_EQ(table.find(9)->text("name"), " \"new\"");
    // The later row for 9 stops after two cells, so it has no cost, while row 2 has an empty cell
    // there and counts as having one.
    EXPECT_FALSE(table.find(9)->has("cost"));
    EXPECT_EQ(table.find("2")->text("name"), "two\nlines");
    EXPECT_TRUE(table.find(2)->has("cost"));
    EXPECT_EQ(table.find(3), nullptr);
}

TEST(Table, AClosingLineEndGivesARowUnderTheEmptyKeyThatNoWalkMeets)
{
    const std::string csv = "id,name\r\n\r\n\r\n1,one";
    EXPECT_EQ(Table::parse(csv).find(""), nullptr);

    // The text after the last line end is one empty cell: it fills the id column and leaves none
    // for the name. Only a lookup by the empty key finds this row.
    const Table table = Table::parse(csv + "\r\n");
    ASSERT_NE(table.find(""), nullptr);
    EXPECT_TRUE(table.find("")->has("id"));
    EXPECT_FALSE(table.find("")->has("name"));
    EXPECT_EQ(table.rows().size(), 1u);
}

TEST(Table, TraditionalColumnsFillTheirTwinsOnlyWhenAsked)
{
    const char* csv = "id,nameFanti,name,tipFanti\r\n\r\n\r\n1,龍,龙,說";
    EXPECT_EQ(Table::parse(csv).find(1)->text("name"), "龙");
    EXPECT_FALSE(Table::parse(csv).find(1)->has("tip"));
    // When asked for, the traditional text wins even though the plain column comes later and has
    // its own value. The tip column exists only through its twin.
    EXPECT_EQ(Table::parse(csv, true).find(1)->text("name"), "龍");
    EXPECT_EQ(Table::parse(csv, true).find(1)->text("tip"), "說");
}

TEST(Zip, UnpacksWithinItsBoundAndRefusesDamage)
{
    // One deflated entry, "a.csv", of a thousand letters x.
    const auto bytes = fromHex("504b030414000000080000002100e6c9413b0b000000e803000005000000612e637376aba818"
                               "05a360140c770000504b0102140314000000080000002100e6c9413b0b000000e80300000500"
                               "00000000000000000000800100000000612e637376504b05060000000001000100330000002e"
                               "0000000000");
    std::string archive(bytes.begin(), bytes.end());
    const auto entries = readZip(archive);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "a.csv");
    EXPECT_EQ(entries[0].content, std::string(1000, 'x'));

    // The content is exactly 1,000 bytes, so a bound of 999 is the largest that must fail.
    EXPECT_THROW(readZip(archive, 999), FormatError);
    EXPECT_THROW(readZip(archive.substr(0, 60)), FormatError);
    EXPECT_THROW(readZip(""), FormatError);
    // Changed in place, so this has to follow the reads of the intact archive. The length stays
    // the same, and the damage shows only in the contents.
    archive[36] ^= 1;
    EXPECT_THROW(readZip(archive), FormatError);
}

} // namespace
} // namespace tessarune
