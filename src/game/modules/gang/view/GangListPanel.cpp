/*
 * Shows one page of guilds from GangModel, with the means to apply, turn pages and open the
 * founding dialog. Turning a page only sends a request; the rows stay until resetList runs after
 * the new page has reached the model. A player who has a guild sees neither the apply cells nor
 * the founding button.
 */
#include "game/modules/gang/view/GangListPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/gang/model/GangModel.h"
#include "game/modules/gang/view/GangCreatePanel.h"
#include "game/modules/gang/view/GangLayout.h"
#include "game/modules/gang/view/GangTextTiao.h"
#include "game/modules/gang/view/PageButtonGroup.h"

namespace tessarune {

namespace {

using Text = GangTextTiao::Text;

constexpr Rect TABLE = gang::BACKDROP;
constexpr double ROW_HEIGHT = 69;
// Rows are 69 high but start 72 apart, at 0, 72 and 144, which leaves a gap of 3.
constexpr double ROW_PITCH = 72;
/// Below the header strip.
constexpr double FIRST_ROW_TOP = 4;
constexpr Rect NO_GUILD_TEXT{405, 200, 256, 36};

constexpr double NAME_X = 52;
constexpr double LEVEL_X = 264;
constexpr double MASTER_X = 420;
constexpr double MEMBERS_X = 615;
constexpr double APPLY_BUTTON_X = 802;
constexpr double APPLY_TEXT_X = 840;

GangTextTiao::Cell applyCell(const GangModel& model, const protocol::GuildEntry& guild)
{
    // Being full is tested first, so a full guild reads as full even if the player has applied to
    // it.
    if (guild.memberNum >= protocol::MAX_GUILD_MEMBERS)
        return Text{Lang::jj("be_full"), APPLY_TEXT_X};
    if (model.hasAppliedTo(guild.gid))
        return Text{Lang::jj("had_apply"), APPLY_TEXT_X};
    // The handler keeps its own copy of the id, because the model's page can be replaced while the
    // button exists.
    return GangTextTiao::Button{Lang::jj("apply"), APPLY_BUTTON_X,
                                [gid = guild.gid] { connection().send(protocol::ApplyToGuild{gid}); }};
}

std::vector<GangTextTiao::Cell> cellsOf(const GangModel& model, const protocol::GuildEntry& guild)
{
    std::vector<GangTextTiao::Cell> cells{
        Text{guild.name.plain(), NAME_X, 178},
        Text{std::to_string(guild.lv), LEVEL_X, 93},
        Text{guild.masterName.plain(), MASTER_X, 128},
        Text{fmt::format("{}/20", guild.memberNum), MEMBERS_X, 100},
    };
    if (!model.isHaveGang())
        cells.push_back(applyCell(model, guild));
    return cells;
}

// Rounds up so that a partly filled page counts. With 7 guilds to a page, say, 15 guilds give (15
// + 6) / 7 = 3 pages and 14 give 2.
int pageCount(std::int64_t guilds)
{
    return static_cast<int>((guilds + protocol::GUILDS_PER_PAGE - 1) / protocol::GUILDS_PER_PAGE);
}

} // namespace

void GangListPanel::initUi()
{
    resources().hold(*this, "ui_banghui");
    BasePanel::initUi();
    gang::addWindow(*this);
    gang::addTable(*this, TABLE,
                   {{"帮会名称", NAME_X},
                    {"等级", LEVEL_X},
                    {"帮主", MASTER_X},
                    {"成员数量", MEMBERS_X},
                    {"申请", APPLY_TEXT_X}});
    rows_ = &place({TABLE.x, TABLE.y + gang::HEADER_HEIGHT + FIRST_ROW_TOP});
    noGuildText_ = &createTf(*this, NO_GUILD_TEXT, Lang::jj("now_no_gang"), {.isFilter = true});

    pages_ = &add<PageButtonGroup>();
    // The group is centred by its computed width, which is known only after its constructor has
    // placed the arrows.
    pages_->setX((SCREEN.width - pages_->groupWidth()) / 2);
    pages_->centerY(gang::BUTTON_ROW_Y);
    pages_->on(PageButtonGroup::CHANGE, *this,
               [](int page) { connection().send(protocol::AskGuildPage{page}); });

    btnCreate_ = &makeIconBtn(*this, {}, "btn_gang_create", [this] { createPanel_.open(); });
    btnCreate_->centerAt({gang::WINDOW.right() - btnCreate_->width() / 2, gang::BUTTON_ROW_Y});
}

void GangListPanel::onDispose()
{
    // The founding dialog goes on the tips layer, not under this panel, so it is closed before the
    // panel itself goes.
    createPanel_.close();
    BasePanel::onDispose();
}

void GangListPanel::resetList()
{
    const GangModel& model = dataProxy().gangModel();
    const auto& guilds = model.curPageGangList;
    // Old rows go first, because each new row's position comes from the number of rows already
    // there.
    rows_->disposeChildren();
    for (const protocol::GuildEntry& guild : guilds) {
        const Point position{0, ROW_PITCH * rows_->childCount()};
        rows_->place<GangTextTiao>(position, ROW_HEIGHT, &guild != &guilds.back(), TABLE.width - 10)
            .reset(cellsOf(model, guild));
    }

    btnCreate_->setVisible(!model.isHaveGang());
    noGuildText_->setVisible(guilds.empty());
    // An empty page shows 0/0 and disables both arrows, whatever page number the model holds.
    if (guilds.empty())
        pages_->reset(0, 0);
    else
        pages_->reset(model.currentPage, pageCount(model.totalGangNum));
}

} // namespace tessarune
