/*
 * Shows a character's star map and sends the request to light its next point. setupByRoleUid asks
 * for the map, and updateCurrent draws costs, awards, totals and pages from the shared
 * XiuxianModel. activate sends a request once its checks pass; updateRunto plays the flash over
 * the lit point and leads to endLighting, which redraws the map. One cooldown timer spaces the
 * requests, and the veil blocks touches during the flash.
 */
#include "game/modules/roleinfo/view/StarPicturePanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/roleinfo/model/XiuxianModel.h"
#include "game/modules/roleinfo/view/RoleNamePlate.h"
#include "game/modules/roleinfo/view/StarPicture.h"

namespace tessarune {

namespace {

constexpr Rect FRAME{116, 104, 834, 482};
constexpr Point REPUTATION{FRAME.right() - 460, 62};
constexpr Point LING_QI{FRAME.right() - 220, 62};
constexpr Size COUNTER{220, 34};

constexpr Point NAME{136, 114};
constexpr Rect STRIP{{136, 166}, StarPicture::SIZE};
constexpr Point TOTALS{STRIP.x, 446};
constexpr int TOTALS_PER_ROW = 3;

constexpr Rect COLUMN{628, 122, 304, 446};
constexpr Rect POINT_NAME{COLUMN.x, 134, COLUMN.width, 50};
constexpr Rect AWARD_CAPTION{COLUMN.x + 28, 204, 248, 34};
constexpr Rect AWARD{COLUMN.x + 68, 246, 208, 100};
constexpr Rect NEED_CAPTION{AWARD_CAPTION.x, 352, 248, 34};
constexpr Rect COSTS{AWARD.x, 394, 208, 80};
constexpr double BUTTON_TOP = 492;
constexpr int LEADING = 10;

constexpr std::string_view LIGHTING_ATLAS = "functionRoationIn";
constexpr Point LIGHTING_OFFSET{3, 4};
constexpr double BLINK_STEP = 0.02;

XiuxianModel& starMap()
{
    return dataProxy().xiuxianModel();
}

/// Of the character whose state the model holds.
int reportedModelId()
{
    // The model may name a character that heroMap does not hold; the id is then 0.
    const auto role = dataProxy().heroMap.getValue(starMap().currentUuid);
    return role ? role->modelId : 0;
}

void askForMap(const std::string& uid)
{
    using protocol::StarMapOwner;
    // The uid is sent in both cases; who only tells the main role from the other heroes.
    const int who = uid == globals().mainRoleUid() ? StarMapOwner::MAIN_ROLE : StarMapOwner::HERO;
    connection().send(protocol::AskStarMap{{who, uid}});
}

} // namespace

void StarPicturePanel::initUi()
{
    resources().hold(*this, {"ui_star", LIGHTING_ATLAS});
    BasePanel::initUi();
    const Rect inside = FRAME.inflated(-4);
    place<ScaleIcon>(inside.origin(), "panel_heidi", inside.width, inside.height);
    place<ScaleIcon>(FRAME.origin(), "panel_box", FRAME.width, FRAME.height);
    addCounters();
    addMap();
    addNextPoint();
    makeLight();
    touchLock_ = &add<Veil>(0);
    touchLock_->setVisible(false);

    // role_ stays null here, so although the main role's map is requested, activate does nothing
    // until setupByRoleUid has chosen a character.
    name_->show(*dataProxy().mainRoleVo, 0);
    askForMap(globals().mainRoleUid());
}

void StarPicturePanel::onDispose()
{
    // The flash is a child of the tips layer and not of this panel, so it has to be disposed
    // separately.
    clip_.dispose();
    BasePanel::onDispose();
}

void StarPicturePanel::addCounters()
{
    reputation_ = &createTf(*this, {REPUTATION, COUNTER}, {});
    place<Icon>(LING_QI, "small_ico_lingqi");
    lingQi_ = &createTf(*this, {LING_QI, COUNTER}, {});
    updateLingQiHaveShow();
}

void StarPicturePanel::addMap()
{
    name_ = &place<RoleNamePlate>(NAME, RoleNamePlate::Stars::Beside);
    strip_ = &place<ScrollPanel>(STRIP.origin(), ScrollPanel::HORIZONTAL_ONLY, STRIP.width, STRIP.height);
    strip_->isSnapPages(true);

    Node& box = place(TOTALS);
    createTf(box, {14, 6, 200, 32}, "总体加成：", {.hAlign = HAlign::Left});
    // The totals get a node of their own beside the caption, so updateAchieve can dispose all its
    // children and the caption stays.
    totals_ = &box.add();
}

void StarPicturePanel::addNextPoint()
{
    constexpr TextOptions CAPTION{.size = 24, .hAlign = HAlign::Left};
    const auto addLines = [this](const Rect& box, const char* text, Rgb color) {
        TextField& field = createTf(
            *this, box, text, {.size = 24, .color = color, .hAlign = HAlign::Left, .vAlign = VAlign::Top});
        field.setLeading(LEADING);
        return &field;
    };
    // The texts given here last until updateCurrent writes those of the model.
    pointName_ =
        &createTf(*this, POINT_NAME, "天狼一", {.size = 32, .color = GameDefaultTheme::YELLOW_NORMAL});
    createTf(*this, AWARD_CAPTION, "激活获得：", CAPTION);
    award_ = addLines(AWARD, "物攻+1000<br>物防+800", GameDefaultTheme::YELLOW_NORMAL);
    needCaption_ = &createTf(*this, NEED_CAPTION, "激活需要：", CAPTION);
    costs_ = addLines(COSTS, "灵气*300", GameDefaultTheme::GREEN_NORAML);
    button_ = &makePanelBtn(*this, {0, BUTTON_TOP}, "激活", [this] { activate(); });
    // Replaces the x of 0 given above: the column's middle is at 628 + 304 / 2 = 780.
    button_->centerX(COLUMN.center().x);
}

void StarPicturePanel::makeLight()
{
    // Belongs to no parent yet; updatePicture offers it to the pages, and the one holding the next
    // point takes it.
    light_ = makeNode<Node>();
    Icon& glow = light_->add<Icon>("point_light_3");
    glow.centerAt({});
    light_->add<Icon>("point_gray").centerAt({});
    // step keeps its sign from frame to frame inside the mutable closure. It turns down above 0.99
    // and up below 0.4, so one sweep takes about (0.99 - 0.4) / 0.02, or 30 frames.
    glow.onFrame([&glow, step = BLINK_STEP](double) mutable {
        if (glow.alpha() > 0.99)
            step = -BLINK_STEP;
        else if (glow.alpha() < 0.4)
            step = BLINK_STEP;
        glow.setAlpha(glow.alpha() + step);
    });
}

void StarPicturePanel::setupByRoleUid(const std::string& uid)
{
    role_ = dataProxy().heroMap.getValue(uid);
    starMap().isRuning = false;
    // The request goes out even when heroMap has no such hero; then the plate keeps its former
    // name and activate stays without effect.
    askForMap(uid);
    if (role_)
        name_->show(*role_, 0);
}

void StarPicturePanel::updateLingQiHaveShow()
{
    lingQi_->setText(fmt::format("灵气×{}", globals().lingQi));
}

void StarPicturePanel::updateReputation()
{
    reputation_->setText(fmt::format("声望×{}", globals().reputation));
}

void StarPicturePanel::updateCurrent()
{
    XiuxianModel& model = starMap();
    const XianluPointVo* next = model.nextPoint();
    // Full means either that there is no next point or that it has reached MAX_INDEX. Not being
    // full therefore implies a next point, which the block below relies on.
    const bool isFull = !next || next->index >= model.MAX_INDEX();
    if (!isFull) {
        costs_->setText(fmt::format("灵气×{}<br>声望×{}", next->expendLingqi, next->expendReputaion));
        award_->setText(model.getAwardStr(reportedModelId(), *next));
        updateLingQiHaveShow();
    }
    costs_->setVisible(!isFull);
    button_->setVisible(!isFull);
    needCaption_->setText(isFull ? "已经激活所有星图" : "激活需要：");
    updateAchieve();
    // A full map still names and shows a point, the one at MAX_INDEX; if the model has none, the
    // pages stay as they are.
    if (const XianluPointVo* shown = isFull ? model.getPositionObj(model.MAX_INDEX()) : next) {
        pointName_->setText(shown->secondName);
        updatePicture(*shown);
    }
}

void StarPicturePanel::updateAchieve()
{
    totals_->disposeChildren();
    for (const std::string& total : starMap().listAchieves(reportedModelId())) {
        // Three totals to a row: index 4 goes to column 1 of row 1, at x 14 + 140 = 154 and y 40 +
        // 33 = 73.
        const int index = totals_->childCount();
        const Rect box{14 + 140 * (index % TOTALS_PER_ROW), 40 + 33 * (index / TOTALS_PER_ROW), 140, 32};
        createTf(*totals_, box, total, {.color = GameDefaultTheme::YELLOW_NORMAL, .hAlign = HAlign::Left});
    }
    if (totals_->childCount() == 0)
        createTf(*totals_, {15, 44, 140, 32}, "暂无", {.hAlign = HAlign::Left});
}

void StarPicturePanel::updatePicture(const XianluPointVo& point)
{
    // The light is detached first, because no page takes it when the map is full and it would
    // otherwise stay on its old one. The pictures are only detached too, since pictures_ keeps
    // them for reuse.
    light_->removeFromParent();
    for (const auto& [page, picture] : pictures_)
        picture->removeFromParent();
    // Pages up to the point's own are shown. On the earlier ones the indices lie below
    // point.index, if the table numbers its pages in order, so they appear fully lit.
    for (int page = 1; page <= point.page; ++page) {
        StarPicture& picture = pictureOf(page);
        picture.update(point.index, point.index >= starMap().MAX_INDEX(), *light_);
        strip_->addChild(picture);
    }
    // Cancelling the former turn keeps a quick second update from being followed by a scroll to
    // the older page. The page number is copied into the callback, which runs after this call has
    // ended; pages count from 1 here but from 0 in the strip.
    pageTurn_.cancel();
    pageTurn_ = delayCall(*this, 0.3s, [this, page = point.page] { strip_->scrollToPage(page - 1); });
}

StarPicture& StarPicturePanel::pictureOf(int page)
{
    // The reference reaches into the map, so a first visit inserts an empty entry and the
    // assignment below fills it. Page 3 is placed at 473 * 2 = 946.
    std::shared_ptr<StarPicture>& picture = pictures_[page];
    if (!picture) {
        picture = makeNode<StarPicture>(page);
        picture->setX(STRIP.width * (page - 1));
    }
    return *picture;
}

void StarPicturePanel::activate()
{
    XiuxianModel& model = starMap();
    const XianluPointVo* next = model.nextPoint();
    // Until the chosen character's answer has come, the model holds someone else.
    if (!role_ || model.currentUuid != role_->uid || !next)
        return;
    if (globals().lingQi < next->expendLingqi)
        return simpleTip("灵气不足！");
    if (globals().reputation < next->expendReputaion)
        return simpleTip("声望不足！");
    // Active for up to 4 s after a request, or for 0.3 s after a flash has ended.
    if (coolDown_.active())
        return simpleTip("操作CD中...");
    if (role_->getLevel() < next->levelLimit)
        return simpleTip("人物等级不足，无法激活星图");
    model.isRuning = true;
    connection().send(protocol::LightStar{{model.isMain, model.currentUuid}});
    // Holds back a second request while the first is under way; endLighting replaces it with a
    // shorter one.
    coolDownFor(4s);
}

// The callback is empty because only active() is ever asked. The former timer is cancelled, so the
// latest span counts even when it is shorter.
void StarPicturePanel::coolDownFor(Seconds span)
{
    coolDown_.cancel();
    coolDown_ = delayCall(*this, span, [] {});
}

void StarPicturePanel::updateRunto()
{
    const XianluPointVo* lit = starMap().getPositionObj(starMap().currentPosition);
    if (!lit)
        return;
    StarPicture& picture = pictureOf(lit->page);
    const std::optional<Point> spot = picture.getPosPoint(lit->index);
    const auto clip = CommonUtil::makeFrameClip(LIGHTING_ATLAS, {}, 12, true);
    // Without a spot, a clip or a place in the strip nothing can be played, so the map is redrawn
    // at once. A picture that pictureOf has just made has no parent yet and ends here as well.
    if (!spot || !clip || !picture.parent())
        return endLighting();

    // The player may have leafed back to an earlier page.
    strip_->scrollToPage(lit->page - 1);
    touchLock_->setVisible(true);
    // The clip lies on another layer, so the point is converted to stage coordinates, which depend
    // on where the strip has been scrolled.
    clip->centerAt(picture.localToStage(*spot) + LIGHTING_OFFSET);
    clip->on(events::COMPLETE, *this, [this] { endLighting(); });
    clip->playOnceAndDispose();
    // Removes a flash left from an earlier point before clip_ takes the new one.
    clip_.dispose();
    clip_ = layers().getTipsLayer().addChild(clip);
    resources().playEffectSound(Constants::SOUND_STRENTH);
}

void StarPicturePanel::endLighting()
{
    // The lit point appears only now, after the flash, as the page was not redrawn while it
    // played.
    updateCurrent();
    touchLock_->setVisible(false);
    coolDownFor(0.3s);
}

} // namespace tessarune
