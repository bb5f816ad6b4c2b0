/*
 * Loads the stages from their table once, on construction, and answers questions about chapters
 * from them. file indexes each stage by id and sorts ordinary ones into normal or elite chapters;
 * the chapter queries all start from getChapterAllFuben. setStarMap later writes the server's
 * stars into the same shared stage objects, so the lists need no rebuilding.
 */
#include "game/modules/instance/model/GuanKaModel.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"

#include <algorithm>

namespace tessarune {

GuanKaModel& DataModelProxy::guankaModel()
{
    return model<GuanKaModel>();
}

GuanKaModel::GuanKaModel()
{
    for (const StaticRow& row : resources().getStaticData("scencebase").rows()) {
        if (const auto stage = makeGuankaVo(row))
            file(stage);
    }
}

void GuanKaModel::file(const std::shared_ptr<GuankaVo>& stage)
{
    stages_.put(stage->id, stage);
    // Other types can be found by id but belong to no chapter list, so they never count towards a
    // perfect chapter.
    if (stage->type != 0)
        return;
    if (!stage->isElite)
        chapterNames_.put(stage->chapter(), stage->chapterName);
    GuankaList& list = (stage->isElite ? eliteChapters_ : normalChapters_)[stage->chapter()];
    // Keeps the list sorted by index whatever the row order: 2 goes between 1 and 3, and an equal
    // index goes after those already there.
    list.insert(std::ranges::upper_bound(list, stage->index, {}, &GuankaVo::index), stage);
}

// Returns null for an empty row or one without a chapter, and the constructor skips it.
std::shared_ptr<GuankaVo> GuanKaModel::makeGuankaVo(const StaticRow& row)
{
    if (!row || !row.find("chapter"))
        return nullptr;
    auto stage = std::make_shared<GuankaVo>();
    stage->id = row.integer("id");
    stage->name = row.text("name");
    stage->setChapter(row.integer("chapter"));
    stage->chapterName = row.text("iconDi");
    stage->subIndex = row.integer("subIndex");
    stage->defaultIcon = row.integer("defaultIcon");
    stage->bg = row.text("bg");
    stage->monsterIcon = row.find("monsterIcon").value_or("");
    stage->index = row.integer("index");
    stage->stamina = row.integer("stamina");
    stage->fightMax = stage->group = row.integer("group");
    stage->winStory = row.text("winStory");
    stage->failStory = row.text("failStory");
    stage->isElite = row.integer("iconXY") == 1;
    stage->type = row.integer("type");
    if (stage->type == 0)
        stage->rewardVo =
            RewardVo::makeRewardVo(resources().getStaticData("monstergroup", row.text("config")));
    return stage;
}

StaticRow GuanKaModel::getChapterThreeStarReward(int rawChapter)
{
    const StaticRow chapter = resources().findStaticData("chapterthreestar", rawChapter);
    return chapter ? resources().getStaticData("reward", chapter.integer("rewardId")) : StaticRow();
}

GuankaList GuanKaModel::getChapterAllFuben(int chapter, bool isElite) const
{
    const Chapters& chapters = chaptersOf(isElite);
    const auto found = chapters.find(chapter);
    return found == chapters.end() ? GuankaList() : found->second;
}

GuankaList GuanKaModel::getChapterPassedGuankaArr(int chapter, bool isElite) const
{
    GuankaList stages = getChapterAllFuben(chapter, isElite);
    std::erase_if(stages, [](const auto& stage) { return !stage->isPassed(); });
    return stages;
}

GuankaList GuanKaModel::getChapterCanFightGuankaArr(int chapter, bool isElite) const
{
    const GuankaList all = getChapterAllFuben(chapter, isElite);
    GuankaList offered = getChapterPassedGuankaArr(chapter, isElite);
    // Adds only the first unpassed stage. With stages 1 and 2 passed and 3 and 4 not, the result
    // is 1, 2 and 3.
    if (const auto next = std::ranges::find(all, false, &GuankaVo::isPassed); next != all.end())
        offered.push_back(*next);
    return offered;
}

int GuanKaModel::getChapterThreeStarNum(int chapter, bool isElite) const
{
    const auto isPerfect = [](const auto& stage) { return stage->stars >= GuankaVo::FULL_STARS; };
    return static_cast<int>(std::ranges::count_if(getChapterAllFuben(chapter, isElite), isPerfect));
}

bool GuanKaModel::canGetStarReward(int chapter, bool isElite) const
{
    const auto count = std::ssize(getChapterAllFuben(chapter, isElite));
    // Without the count check an unknown chapter would pass as perfect, since 0 equals 0.
    return count > 0 && getChapterThreeStarNum(chapter, isElite) == count;
}

int GuanKaModel::getCurrentGetedChapter(bool isElite) const
{
    const Chapters& chapters = chaptersOf(isElite);
    int arrived = 1;
    for (const auto& [chapter, stages] : chapters) {
        // The last fully passed chapter decides, and the one after it is the answer, capped at the
        // last that exists. With chapters 1 to 3, passing 1 and 2 gives 3, and passing all three
        // still gives 3.
        if (chapter >= 1 && std::ranges::all_of(stages, &GuankaVo::isPassed))
            arrived = std::min(chapter + 1, chapters.rbegin()->first);
    }
    return arrived;
}

void GuanKaModel::setStarMap(HashMap<int, int> stars)
{
    starMap_ = std::move(stars);
    for (const auto& [id, count] : starMap_) {
        // Ids without a stage are skipped, and stages missing from the map keep the stars they
        // had.
        if (const auto stage = getGuanKaVoById(id))
            stage->stars = count;
    }
}

} // namespace tessarune
