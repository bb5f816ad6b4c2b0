/*
 * Builds the five-elements screen and runs its upgrades. Choosing a hero stores the role and
 * selects the first element; selecting an element finds its item, refreshes the badges and texts,
 * and works out the next level's price. That price, needSilver_, is what lets upgrade() send a
 * request. The request changes nothing here: the screen is redrawn when showUpgraded is called
 * with the item's id.
 */
#include "game/modules/wuxing/view/WuxingzPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/utils/PropsKeyUtil.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/heros/view/RoleIconList.h"
#include "game/modules/roleinfo/model/ItemUtil.h"
#include "game/modules/roleinfo/model/ItemVo.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "protocol/growth.h"

namespace tessarune {

namespace {

constexpr Point LIST{10, 66};
constexpr Rect FRAME{304, 66, 754, 464};
constexpr Point RING{540, 310};
constexpr Rect BODY{RING.x - 110, RING.y - 140, 220, 250};
constexpr Point FLAG_OFFSET{32, 30};
constexpr Rect PRESENT_BOX{780, 96, 262, 168};
constexpr Rect NEXT_BOX{780, 284, 262, 216};
constexpr double LINE_HEIGHT = 48;
constexpr Point BUTTON{465, 538};
constexpr Rect HINT{700, 549, 342, 36};

constexpr std::int64_t PRESS_GUARD_MILLIS = 200;
constexpr double PULSE_STEP = 0.02;
constexpr double EFFECT_FPS = 12;

struct Element {
    int equipType;
    std::string_view skin;
    std::string_view description;
    Rgb color;
    /// Of its button, from the middle of the ring.
    Point offset;
    /// Of the upgrade effect, from the middle of the button.
    Point effectOffset;
};

// Clockwise from the top, 72 degrees apart on a circle of radius 180. An element's number
// elsewhere in this class is its index here, not its equipType: index 1 has type 4. The length
// must stay equal to ELEMENT_COUNT.
constexpr Element ELEMENTS[] = {
    {1, "btnJin", "金，表示锋芒", 0xFFFF22, {0, -180}, {-2, -10}},
    {4, "btnShui", "水，表示智慧", 0x30DEFB, {171, -56}, {5, -5}},
    {3, "btnMu", "木，表示生机", 0x07EE62, {106, 146}, {5, -3}},
    {5, "btnHuo", "火，表示升腾", 0xF64609, {-106, 146}, {-3, -1}},
    {2, "btnTu", "土，表示承载", 0xE9B94E, {-171, -56}, {-5, -4}},
};

// Indexes into lines_, which has room for these seven. addLines fills each box with a consecutive
// run, so the order here is also the order on screen.
enum Line { DESCRIPTION, LEVEL, EFFECT, NEXT_LEVEL, NEXT_EFFECT, COST, SILVER };

/// The item's first property above 0.
std::string effectOf(const ItemVo& item)
{
    // Properties before COMMON_ATK are skipped, and an item with none above 0 gives an empty text.
    for (int index = ItemUtil::COMMON_ATK; index < std::ssize(item.props); ++index) {
        if (item.props[index] > 0)
            return fmt::format("{}+{}", PropsKeyUtil::ItemPropNames(index), item.props[index]);
    }
    return {};
}

std::shared_ptr<ItemVo> successorOf(const ItemVo& item)
{
    // A shengjie above 0 is the model id of the item that follows, which starts at level 1.
    // Otherwise the model stays and the level rises by one, for example from 4 to 5.
    return item.shengjie > 0 ? ItemUtil::makeItemVo(std::to_string(item.shengjie), 1)
                             : ItemUtil::makeItemVo(item.modelId, item.level + 1);
}

} // namespace

LvFlag::LvFlag()
{
    // The badge lies over its button and must not take the touches meant for it.
    setTouchable(false);
    level_ = &createTf(*this, add<Icon>("lv_quan_wx").bounds(), "99", {.size = 20});
}

void LvFlag::setLevel(int level)
{
    level_->setText(std::to_string(level));
}

void WuxingzPanel::initUi()
{
    resources().hold(*this, {"ui_wuxing", Constants::EFFECT_EQUIP_UP});
    BasePanel::initUi();
    const Rect inside = FRAME.inflated(-4);
    place<ScaleIcon>(inside.origin(), "panel_heidi", inside.width, inside.height);
    place<ScaleIcon>(FRAME.origin(), "panel_box", FRAME.width, FRAME.height);
    addRing();
    addLines();
    registerGuideTarget("BTN_WU_XING_UP", makePanelBtn(*this, BUTTON, "升级", [this] { upgrade(); }));
    createTf(*this, HINT, "五行等级不能超过角色等级",
             {.color = 0xCCCCCC, .hAlign = HAlign::Right, .isFilter = true});

    RoleIconList& list = place<RoleIconList>(LIST, false);
    list.update();
    list.select(0);
    // The list's first selection is made before this handler is attached, so showHero is called
    // directly below. That call needs the ring and the lines to exist already, since it writes to
    // both.
    list.on(RoleIconList::SELECT, *this, [this](const std::string& uid) { showHero(uid); });
    showHero(globals().mainRoleUid());
}

void WuxingzPanel::addRing()
{
    add<Icon>("wx_quan").centerAt(RING);
    body_ = &add<Icon>();
    // All under the light stays while it pulses.
    body_->setLayer(true);
    highlight_ = &add<Icon>("di_light_huang");
    highlight_->setAlpha(0);
    // Alpha climbs by 0.02 a frame until it passes 0.66, then falls until it is below 0.02, about
    // 34 frames each way. The step lives in the lambda, so the direction lasts from one frame to
    // the next.
    highlight_->onFrame([this, step = PULSE_STEP](double) mutable {
        if (highlight_->alpha() > 0.66)
            step = -PULSE_STEP;
        else if (highlight_->alpha() < 0.02)
            step = PULSE_STEP;
        highlight_->setAlpha(highlight_->alpha() + step);
    });

    for (int element = 0; element < ELEMENT_COUNT; ++element) {
        const Point center = RING + ELEMENTS[element].offset;
        makeIconBtn(*this, {}, ELEMENTS[element].skin, [this, element] { select(element); }).centerAt(center);
        // Added after the button so that the badge is drawn over it.
        flags_[element] = &add<LvFlag>();
        flags_[element]->centerAt(center + FLAG_OFFSET);
    }
}

void WuxingzPanel::addLines()
{
    const auto addBox = [this](const Rect& box, Line first, Line last) {
        place<ScaleIcon>(box.origin(), "textdi_wx", box.width, box.height);
        // Rows are counted from the box's first line: SILVER is the fourth row of NEXT_BOX, so its
        // y is 284 + 12 + 48 * 3 = 440.
        for (int line = first; line <= last; ++line) {
            const Rect place{box.x + 20, box.y + 12 + LINE_HEIGHT * (line - first), box.width - 32,
                             LINE_HEIGHT};
            lines_[line] =
                &createTf(*this, place, {}, {.hAlign = HAlign::Left, .isFilter = line == DESCRIPTION});
        }
    };
    addBox(PRESENT_BOX, DESCRIPTION, EFFECT);
    addBox(NEXT_BOX, NEXT_LEVEL, SILVER);
    lines_[EFFECT]->setColor(GameDefaultTheme::YELLOW_NORMAL);
    lines_[NEXT_LEVEL]->setColor(GameDefaultTheme::GREEN_NORAML);
    lines_[NEXT_EFFECT]->setColor(GameDefaultTheme::GREEN_NORAML);
}

void WuxingzPanel::showHero(const std::string& uid)
{
    const auto role = dataProxy().heroMap.getValue(uid);
    // An unknown uid leaves the previous hero on display.
    if (!role)
        return;
    role_ = role;
    body_->reset(CommonUtil::getRoleBodayImage(*role_));
    body_->fitInto(BODY);
    select(0);
}

// Null while no hero is shown or when the hero has no item of that element's type.
std::shared_ptr<ItemVo> WuxingzPanel::itemOf(int element) const
{
    return role_ ? role_->itemEquipTypeMap.getValue(ELEMENTS[element].equipType) : nullptr;
}

void WuxingzPanel::select(int element)
{
    selected_ = element;
    highlight_->centerAt(RING + ELEMENTS[element].offset);
    // All five badges are refreshed, not just the selected one, because this also runs after a
    // change of hero and after an upgrade.
    for (int each = 0; each < ELEMENT_COUNT; ++each) {
        const auto item = itemOf(each);
        flags_[each]->setVisible(item != nullptr);
        if (item)
            flags_[each]->setLevel(item->levelLimit);
    }

    item_ = itemOf(element);
    // Cleared before the early return below, so that a price is set only while item_ and role_ are
    // too. upgrade() relies on this when it dereferences them.
    needSilver_.reset();
    for (TextField* line : lines_)
        line->setText({});
    if (!item_)
        return;
    lines_[DESCRIPTION]->setText(getFont(ELEMENTS[element].description, 26, ELEMENTS[element].color));
    lines_[LEVEL]->setText(fmt::format("等级：{}", item_->levelLimit));
    lines_[EFFECT]->setText("效果：" + effectOf(*item_));
    showNextLevel();
    lines_[SILVER]->setText(fmt::format("拥有银两：{}", dataProxy().mainRoleVo->getSilver()));
}

void WuxingzPanel::showNextLevel()
{
    const auto next = successorOf(*item_);
    // The row is looked up by the level to be reached, not the present one. Without a row the
    // price stays unset, the lines about the next level stay blank and upgrade() does nothing.
    const StaticRow step = ItemUtil::getEquipUp(next->equipType, next->levelLimit);
    if (!step)
        return;
    needSilver_ = step.integer("money");
    lines_[NEXT_LEVEL]->setText(fmt::format("下一等级：{}", next->levelLimit));
    lines_[NEXT_EFFECT]->setText("效果：" + effectOf(*next));
    lines_[COST]->setText("需要银两：" + CommonUtil::moneyFormat(*needSilver_));
}

void WuxingzPanel::upgrade()
{
    // Each press restarts the guard, even one that is turned away: of presses at 0, 150 and 300 ms
    // only the first passes, as the third comes 150 ms after the second.
    const std::optional<std::int64_t> previous = std::exchange(lastPressMillis_, millis());
    if ((previous && millis() - *previous < PRESS_GUARD_MILLIS) || !needSilver_)
        return;
    if (dataProxy().mainRoleVo->getSilver() < *needSilver_)
        return simpleTip("银两不足");
    // The item may reach the hero's level but not pass it: with a hero of level 30, an item at 29
    // can be upgraded and one at 30 cannot.
    if (item_->levelLimit >= role_->getLevel())
        return simpleTip("五行等级不能超过人物的等级");
    connection().send(protocol::UpgradeElement{item_->id});
}

void WuxingzPanel::showUpgraded(const std::string& itemId)
{
    if (!role_ || !role_->itemBag || !role_->itemBag->containsKey(itemId))
        return;
    // Selecting the same element again reads its item, level and price anew.
    select(selected_);
    playUpgradeEffect();
    resources().playEffectSound(Constants::SOUND_STRENTH);
}

void WuxingzPanel::playUpgradeEffect()
{
    if (!effect_) {
        effect_ = makeNode<FrameClip>(resources().getTextures(Constants::EFFECT_EQUIP_UP, "a00"), EFFECT_FPS);
        effect_->setLoop(false);
        effect_->setTouchable(false);
        // A finished clip leaves the tree, while effect_ keeps it alive for the next upgrade.
        effect_->on(events::COMPLETE, *this, [this] {
            effect_->setVisible(false);
            effect_->removeFromParent();
        });
    }
    effect_->setCurrentFrame(0);
    effect_->setVisible(true);
    // Added anew on each run, because the clip took itself out when it last ended.
    addChild(*effect_);
    effect_->centerAt(RING + ELEMENTS[selected_].offset + ELEMENTS[selected_].effectOffset);
    effect_->play();
}

void WuxingzPanel::onDispose()
{
    // Disposed here because a clip that has finished is no longer a child of the panel.
    if (effect_)
        effect_->dispose();
    BasePanel::onDispose();
}

} // namespace tessarune
