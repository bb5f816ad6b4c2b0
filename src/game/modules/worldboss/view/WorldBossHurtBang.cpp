#include "game/modules/worldboss/view/WorldBossHurtBang.h"

#include "game/global/Kit.h"
#include "game/modules/worldboss/model/WorldBossModel.h"

namespace tessarune {

namespace {

constexpr double LINE_HEIGHT = 28;
constexpr double CELL_GAP = 10;
/// The list ends between two ranks: the three rewarded ranks of two lines and four more of one are whole
/// before it scrolls, where a frame cut through a line would read as a broken row.
constexpr Rect LIST{32, 62, 376, 3 * (2 * LINE_HEIGHT + CELL_GAP) + 4 * (LINE_HEIGHT + CELL_GAP)};
constexpr int SIZE = 20;

constexpr std::pair<std::string_view, std::string_view> RANK_REWARDS[] = {
    {"声望*3000,", "轩辕宝箱*4"}, {"声望*2000,", "轩辕宝箱*2"}, {"声望*1000,", "轩辕宝箱*1"}};

std::string rankLine(std::size_t rank, const HurtBangVo& row)
{
    return getFont(fmt::format("{}{}{}:", Lang::DI(), rank, Lang::MING()), SIZE, "#ffff00") +
           CommonUtil::GET_ROLE_NAME_STR(row.name, row.lv, SIZE) +
           getFont("(" + CommonUtil::moneyFormat(row.hurt) + Lang::jj("shang_hai") + ")", SIZE, "#0099ff");
}

std::string rewardLine(std::size_t rank)
{
    const auto& [reputation, boxes] = RANK_REWARDS[rank - 1];
    return getFont(Lang::REWARD() + ":", SIZE, "#ffff00") + getFont(reputation, SIZE, "#cd5dd4") +
           getFont(boxes, SIZE, "#ff7000");
}

} // namespace

WorldBossHurtBang::WorldBossHurtBang()
{
    add<Icon>("hurt_bang_di");
    list_ = &place<ScrollPanel>(LIST.origin(), ScrollPanel::VERTICAL_ONLY, LIST.width, LIST.height);
}

void WorldBossHurtBang::update()
{
    list_->disposeChildren();
    double y = 0;
    const auto addLine = [this, &y](std::string markup) {
        createTf(*list_, {0, y, LIST.width, LINE_HEIGHT}, std::move(markup),
                 {.size = SIZE, .hAlign = HAlign::Left});
        y += LINE_HEIGHT;
    };

    std::size_t rank = 0;
    for (const HurtBangVo& row : dataProxy().worldBossModel().hurtBang) {
        addLine(rankLine(++rank, row));
        if (rank <= std::size(RANK_REWARDS))
            addLine(rewardLine(rank));
        y += CELL_GAP;
    }
}

} // namespace tessarune
