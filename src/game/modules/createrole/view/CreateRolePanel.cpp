/*
 * Runs the role-creation screen in stages: the cover fades in, the name field and music start, the
 * cards drop, and then touches are accepted. Each stage starts the next from a tween or a delay,
 * and later ones use what earlier ones made, so their order matters. After that, every choice of a
 * card goes through `select`, which keeps the highlight, the description, the light and
 * `currentId_` in step. The OK button sends that id with the name and leaves the panel up.
 */
#include "game/modules/createrole/view/CreateRolePanel.h"

#include "game/global/common/Constants.h"
#include "game/global/common/GameDefaultTheme.h"
#include "game/global/common/Lang.h"
#include "game/global/device/MobilePayUtil.h"
#include "game/global/manager/ResManager.h"
#include "game/global/manager/WaitingManager.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/ui/Icon.h"
#include "game/global/ui/Veil.h"
#include "game/global/utils/ButtonUtils.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/HtmlTool.h"
#include "game/global/utils/TextFieldUtil.h"
#include "game/modules/createrole/view/RoleCreateCell.h"
#include "game/modules/login/model/LoginModel.h"
#include "platform/animation/FrameClip.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Sound.h"
#include "platform/controls/TextInput.h"
#include "platform/formats/Utf8.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Font.h"
#include "protocol/login.h"

namespace tessarune {

namespace {

constexpr Point TITLE_CENTER{SCREEN.center().x, 50};
constexpr double FIRST_CARD_X = 112;
constexpr double CARD_STEP = 214;
constexpr double CARD_START_Y = 50;
constexpr double CARD_REST_Y = 104;
constexpr Rect DESCRIPTION{0, 413, 310, 42};
// The label and the random button take their vertical place from this frame, so the row moves up
// or down as one; its centre is at 472 + 56 / 2 = 500.
constexpr Rect NAME_FRAME{403, 472, 260, 56};
constexpr Rect NAME_LABEL{243, NAME_FRAME.y, 146, NAME_FRAME.height};
constexpr Point RANDOM_CENTER{752, NAME_FRAME.center().y};
constexpr Point OK_CENTER{SCREEN.center().x, 586};

constexpr char LIGHT_ATLAS[] = "createrole_select_eff";
constexpr double LIGHT_FPS = 8;
constexpr double LIGHT_BELOW_CARD_TOP = 30;
constexpr std::int64_t LIGHT_PERIOD_MILLIS = 2500;

constexpr std::size_t MIN_NAME_LENGTH = 2;
constexpr int MAX_NAME_LENGTH = 7;
constexpr int MUSIC_LOOPS = 500;
constexpr double MUSIC_VOLUME = 0.5;

/// Where a card's frame lies once the card has come to rest.
Rect restingFrame(const RoleCreateCell& card)
{
    // Uses the resting height instead of the card's present one, so that touches and the
    // description's place are right while a card still bounces.
    return {{card.x(), CARD_REST_Y}, card.kuang->size()};
}

} // namespace

CreateRolePanel::CreateRolePanel()
{
    resources().hold(*this, "ui_create_role");
    auto& cover = add<Veil>(0);
    add<Icon>("zi_xuanzezhujiang").centerAt(TITLE_CENTER);
    addCards();
    addDescription();
    addNameRow();
    ButtonUtils::makeIconBtn(*this, {}, "btn_enter_c", [this] { onOk(); }).centerAt(OK_CENTER);

    // Keeps the buttons and cards dead until `becomeInteractive`. Before that `name_` may still be
    // null and `currentId_` is unset, and `onOk` checks neither.
    setTouchable(false);
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
    tween(cover, 0.3s).fadeTo(0.8).onComplete([this] { showInputAndMusic(); });
}

void CreateRolePanel::addCards()
{
    for (const Leader& leader : LEADERS) {
        // The index equals the card's position in `cards_`, which `select` relies on when it looks
        // the card up. With a step of 214 the four cards stand at x 112, 326, 540 and 754.
        const int index = static_cast<int>(cards_.size());
        auto& card = place<RoleCreateCell>({FIRST_CARD_X + CARD_STEP * index, CARD_START_Y}, leader);
        card.index = index;
        card.setIsSelected(false);
        card.setVisible(false);
        cards_.push_back(&card);
    }
}

void CreateRolePanel::addDescription()
{
    descriptionBox_ = &place(DESCRIPTION.origin());
    descriptionBox_->setVisible(false);
    descriptionBox_->add<Icon>("zi_kuang");
    description_ = &TextFieldUtil::createTf(*descriptionBox_, {{}, DESCRIPTION.size()});
    description_->setFilter(GameDefaultTheme::BLACK_FILTERS2);
}

void CreateRolePanel::addNameRow()
{
    TextFieldUtil::createTf(*this, NAME_LABEL, "主人昵称",
                            {.size = 28, .hAlign = HAlign::Right, .isFilter = true});
    place<Icon>(NAME_FRAME.origin(), "create_name_di");
    ButtonUtils::makeSingleBtn(*this, {}, {.skin = "button_2_normal", .label = "随机", .fontsize = 28},
                               [this] { fillRandomName(); })
        .centerAt(RANDOM_CENTER);
}

void CreateRolePanel::showInputAndMusic()
{
    name_ = &TextFieldUtil::getInputTf(*this, NAME_FRAME, 30);
    name_->setText("");
    name_->setMaxChars(MAX_NAME_LENGTH);

    CommonUtil::stopChapterMusic();
    music_ = resources().makeSound(Constants::SOUND_LOGIN)->play(0, MUSIC_LOOPS, MUSIC_VOLUME);
    delayCall(*this, 0.2s, [this] { dropCards(); });
}

void CreateRolePanel::dropCards()
{
    for (RoleCreateCell* card : cards_) {
        card->setVisible(true);
        // The random part gives each card its own duration, from 0.8 s up to about 1.8 s. Touches
        // open after 0.9 s, so some cards may still be moving then.
        tween(*card, 0.8s + runtime().random().real() * 1s).yTo(CARD_REST_Y).ease(Ease::OutElastic);
    }
    delayCall(*this, 0.9s, [this] { becomeInteractive(); });
}

void CreateRolePanel::becomeInteractive()
{
    descriptionBox_->setVisible(true);
    setTouchable(true);
    // A card is chosen at once, so `currentId_` holds a real leader before OK can be pressed.
    select(runtime().random().pick(cards_)->index);
    fillRandomName();
}

void CreateRolePanel::onTouch(const Touch& touch)
{
    if (!touch.ended())
        return;
    for (const RoleCreateCell* card : cards_) {
        // The cards take no touches themselves, so the panel compares the position with each
        // frame; a touch outside them all changes nothing.
        if (restingFrame(*card).contains(touch.position)) {
            resources().playsound(Constants::SOUND_CLICK);
            return select(card->index);
        }
    }
}

void CreateRolePanel::select(int index)
{
    for (RoleCreateCell* card : cards_)
        card->setIsSelected(card->index == index);

    const RoleCreateCell& chosen = *cards_[index];
    currentId_ = chosen.data.id;
    descriptionBox_->centerX(restingFrame(chosen).center().x);
    description_->setText(chosen.data.desc +
                          HtmlTool::getFont(chosen.data.strengths, 22, GameDefaultTheme::YELLOW_NORMAL_HTML));
    setLightIndex(index);
}

void CreateRolePanel::setLightIndex(int index)
{
    if (!light_) {
        // Without the atlas the choice still takes effect, only with no light. As `light_` stays
        // null, the next choice looks for the atlas again.
        if (!resources().hasPicture(LIGHT_ATLAS))
            return;
        light_ = &add<FrameClip>(resources().getTextures(LIGHT_ATLAS), LIGHT_FPS);
        light_->setTouchable(false);
        light_->on(events::COMPLETE, *this, [this] { light_->setVisible(false); });
        // Registered together with the clip, hence once per panel and not before `light_` exists,
        // which `flashLight` needs. The clip hides when it has played through, and flashes again
        // once more than 2500 ms have passed since its last start; a new choice restarts that
        // count.
        onFrame([this](double) {
            if (millis() - lightStartedMillis_ > LIGHT_PERIOD_MILLIS)
                flashLight();
        });
    }
    const RoleCreateCell& card = *cards_[index];
    light_->centerX(card.x() + card.di->width() / 2);
    light_->setY(card.y() + LIGHT_BELOW_CARD_TOP);
    light_->bringToFront();
    flashLight();
}

void CreateRolePanel::flashLight()
{
    lightStartedMillis_ = millis();
    light_->setVisible(true);
    light_->setCurrentFrame(0);
}

void CreateRolePanel::fillRandomName()
{
    name_->setText(CommonUtil::getRandomName());
}

void CreateRolePanel::onOk()
{
    const std::string name = name_->text();
    // Counts characters, not bytes: "武" takes three bytes in UTF-8 but counts as 1, so it is
    // refused. The upper limit of 7 is not checked here, as the field itself enforces it.
    if (utf8::length(name) < MIN_NAME_LENGTH)
        return simpleTip(Lang::jj("name_least_2_char"));
    // The server refuses it too: every screen would lose what the font cannot draw.
    if (!Font::getInstance().glyphs().drawsAll(name))
        return simpleTip(Lang::jj("name_wu_fa_xian_shi"));

    // Raised before the request leaves, so it already stands when the answer arrives. The story
    // command lowers it again, and so does the mediator when the screens are cleared.
    loginModel().isComeByCreateRole = true;
    connection().send(
        protocol::CreateRole{PlayerText(name), currentId_, MobilePayUtil::getInstance().create_flag()});
    waiting().showLazyLoading();
    stopMusic();
}

void CreateRolePanel::stopMusic()
{
    // Null if the panel is disposed of before the cover has finished fading, since the music
    // starts after that.
    if (music_)
        music_->stop();
}

void CreateRolePanel::onDispose()
{
    stopMusic();
    resources().removeTextureAtlas(LIGHT_ATLAS);
    Node::onDispose();
}

} // namespace tessarune
