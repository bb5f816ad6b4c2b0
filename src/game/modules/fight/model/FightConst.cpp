/*
 * Turns attribute keys and buff ids into the names of word pictures, and gives the scale, hit
 * frame and height for an avatar or effect id, with defaults where no row or special case applies.
 * It also keeps two pieces of shared state: the auto-fight switch, held in the data proxy, and the
 * shadow frames, held in a service and fetched on first use.
 */
#include "game/modules/fight/model/FightConst.h"

#include "game/global/common/Constants.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "platform/formats/Convert.h"

#include <algorithm>

namespace tessarune::FightConst {

namespace {

struct DebutWord {
    int key;
    const char* word;
};

// The keys are not those of `BUFF_WORDS`: 13 is "jiarenxing" here but "jiamingzhong" there, so a
// key must not be looked up in the other table.
constexpr DebutWord DEBUT_WORDS[] = {
    {1, "jiawugong"},   {2, "jiafagong"},  {3, "jiawukang"},    {4, "jiafakang"},
    {5, "jiabaoji"},    {6, "jiashanbi"},  {7, "jiamingzhong"}, {12, "jiashengming"},
    {13, "jiarenxing"}, {14, "jiafantan"}, {15, "jiaxixue"},    {21, "jiawuchuan"},
    {22, "jiafachuan"}, {23, "jiajiyun"},  {24, "jiakangyun"},  {25, "jiashengminggongji"},
};

struct BuffWords {
    std::string_view code;
    const char* up;
    const char* down;
};

// A bar separates words that are shown together, one picture below the other.
constexpr BuffWords BUFF_WORDS[] = {
    {"1", "jiawugong", "jianwugong"},
    {"2", "jiafagong", "jianfagong"},
    {"3", "jiawufang", "jianwufang"},
    {"4", "jiafafang", "jianfafang"},
    {"5", "jiabaoji", "jiangbaoji"},
    {"6", "jiashanbi", "jianshanbi"},
    {"12", "jiashengming", "jianshengming"},
    {"13", "jiamingzhong", "jianmingzhong"},
    {"14", "jiagedang", "jiangedang"},
    {"15", "jiapofang", "jianpofang"},
    {"16", "jiawufang|jiafafang", "jianwufang|jianfafang"},
    {"17", "jiasudu", "jiansudu"},
};

struct AutoFight {
    bool isOn = false;
};

struct Shadows : Service<Shadows> {
    std::vector<Texture> frames;
};

} // namespace

Words getDebutZi(int key)
{
    const auto found = std::ranges::find(DEBUT_WORDS, key, &DebutWord::key);
    return found == std::end(DEBUT_WORDS) ? Words() : Words{found->word};
}

// The attribute code is the text before the first colon in the second field of "parseStr". With
// "|16:5|" the code is "16", and a raising buff yields "jiawufang" and "jiafafang". A missing row
// leaves the type at 0 and so gives no answer.
std::optional<Words> getBuffZiIcon(int buffId)
{
    const StaticRow row = resources().getStaticData("buffer", buffId);
    const int type = row ? row.integer("buffType") : 0;
    if (type != BUFF_RAISES && type != BUFF_LOWERS)
        return std::nullopt;
    const std::string code = part(part(row.text("parseStr"), "|", 1), ":", 0);
    if (code.empty())
        return std::nullopt;
    const auto found = std::ranges::find(BUFF_WORDS, code, &BuffWords::code);
    if (found == std::end(BUFF_WORDS))
        return Words();
    return split(type == BUFF_RAISES ? found->up : found->down, "|");
}

// A configured row wins over both the magnify list and `isFloor`. Its scale is a percentage, so
// 150 becomes 1.5.
double getSkillAvatarSacle(int avatarId, bool isFloor)
{
    if (const StaticRow row = resources().findStaticData("skilleffectconfig", avatarId))
        return row.real("scale") / 100;
    if (std::ranges::count(constants().SKILL_MAGNIFY_ARR, avatarId) > 0)
        return 2;
    return isFloor ? 1.5 : 1.2;
}

int getFrameShowHit(int avatarId)
{
    const StaticRow row = resources().findStaticData("skilleffectconfig", avatarId);
    return row ? row.integer("frameShowHit") : 3;
}

int getAvatarHeight(int avatarId)
{
    return avatarId == 3703 ? 170 : 0;
}

bool isAutoFightBoss()
{
    return dataProxy().model<AutoFight>().isOn;
}

void setAutoFightBoss(bool automatic)
{
    dataProxy().model<AutoFight>().isOn = automatic;
}

// The reference is to the service's own vector, so `clearYingziList` empties it for whoever still
// holds it. The next call here fetches the texture again.
const std::vector<Texture>& yingziList()
{
    std::vector<Texture>& frames = Shadows::getInstance().frames;
    if (frames.empty())
        frames.push_back(resources().getTexture("yingzi"));
    return frames;
}

void clearYingziList()
{
    Shadows::getInstance().frames.clear();
}

} // namespace tessarune::FightConst
