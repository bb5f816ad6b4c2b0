/*
 * Draws one card of the board, either its back or its prize, and animates its turns and slides.
 * The background stays and takes the taps, while `face_` is emptied and filled again whenever the
 * side changes. `card_` is the last record given and `isFan_` the side the card is heading for,
 * which during a turn can differ from what is visible. A tap only sends a request; the card turns
 * when it is handed a record.
 */
#include "game/modules/reward/view/ShengBingCard.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/reward/model/ShengBingModel.h"
#include "game/modules/reward/view/PrizeLook.h"
#include "protocol/lottery.h"

namespace tessarune {

namespace {

constexpr Seconds TURN_TIME = 0.5s;
constexpr Seconds LEG_TIME = 0.3s;
constexpr double BACK_SCALE = 1.1;
/// Puts an equipment icon 53 points from the top, and a currency's 55.
constexpr double ICON_MIDDLE = 97;
constexpr double LABEL_TOP = 172;
/// How near the edge-on the face changes.
constexpr double EDGE_ON = 0.09;

} // namespace

ShengBingCard::ShengBingCard()
{
    bg_ = &add<Icon>("pai_bg");
    bg_->onTap(*this, [this] { onTapped(); });
    face_ = &add();
    centerPivot();
}

void ShengBingCard::showItem(const ShengBingItemVo& card)
{
    card_ = card;
    showRecord();
    // Face down rests at -1, where trunToFan() ends and trunFresh() starts; face up rests at 1, so
    // the prize is not mirrored.
    setScaleX(isFan_ ? -1 : 1);
}

void ShengBingCard::trunFresh(const ShengBingItemVo& card)
{
    card_ = card;
    // Cleared at once, so the card no longer counts as face down; showRecord() decides the side
    // again at mid-turn.
    isFan_ = false;
    turn(-1, [this] { showRecord(); });
}

void ShengBingCard::trunToFan()
{
    isFan_ = true;
    turn(1, [this] { showBack(); });
}

void ShengBingCard::moves(std::vector<double> points, const ShengBingItemVo& card)
{
    card_ = card;
    points_ = std::move(points);
    // Without this, the end of the old leg would also call moveOn() and use up points of the new
    // path.
    move_.cancel();
    moveOn();
}

void ShengBingCard::showRecord()
{
    // Both conditions are needed: before a draw the prizes lie open, and during one the won cards
    // stay open.
    isFan_ = dataProxy().shengbingModel().state == ShengBingModel::BAOKU_STATE_DRAW_ING &&
             card_.state == ShengBingModel::BAOKU_CARD_CLOSE;
    if (isFan_)
        showBack();
    else
        showPrize();
}

void ShengBingCard::showBack()
{
    face_->disposeChildren();
    Icon& back = face_->add<Icon>("pai_bei_di");
    back.setScale(BACK_SCALE);
    back.centerAt(bg_->bounds().center());
    // The back covers `bg_`, which has the tap handler, so it must let touches through.
    back.setTouchable(false);
}

void ShengBingCard::showPrize()
{
    face_->disposeChildren();
    const Rect card = bg_->bounds();
    if (const PrizeLook look = PrizeLook::onCard(card_); look.object) {
        face_->addChild(look.object)
            .centerAt({card.center().x, look.label.empty() ? card.center().y : ICON_MIDDLE});
        createTf(*face_, {0, LABEL_TOP, card.width, 30}, look.label, {.color = look.color, .isFilter = true});
    }
    if (card_.state == ShengBingModel::BAOKU_CARD_GOT) {
        Icon& badge = face_->add<Icon>("flag_geted");
        badge.setX(card.width - badge.width());
        badge.setTouchable(false);
        // isShowFlagGet() answers from this reference, and the panel's shuffle uses it to leave
        // won cards face up.
        wonBadge_ = badge;
    }
}

void ShengBingCard::turn(double fromScale, std::function<void()> swapFace)
{
    // The face changes near the edge-on, or once it has been passed, however few frames the turn gets.
    const auto step = [this, fromScale, swapFace = std::move(swapFace)](double scale) mutable {
        setScaleX(scale);
        // Turning from 1, a scale of 0.05 changes the face; so does a jump from 0.3 to -0.4, as
        // -0.4 * 1 is below 0. The exchange empties the function, so it runs once per turn.
        if ((std::abs(scale) <= EDGE_ON || scale * fromScale <= 0) && swapFace)
            std::exchange(swapFace, nullptr)();
    };
    // A turn replaced before its middle loses its change of face, so the new turn must bring its
    // own.
    turn_.cancel();
    turn_ = tween(*this, TURN_TIME).value(fromScale, -fromScale, step).handle();
}

void ShengBingCard::moveOn()
{
    if (points_.empty())
        return;
    // Each leg starts the next when it ends, and an empty list ends the chain.
    move_ = tween(*this, LEG_TIME).xTo(points_.front()).onComplete([this] { moveOn(); }).handle();
    points_.erase(points_.begin());
}

void ShengBingCard::onTapped()
{
    // A card that is turning or sliding ignores taps.
    if (isFan_ && card_.state == ShengBingModel::BAOKU_CARD_CLOSE && !getIsTruning())
        connection().send(protocol::OpenLotteryCard{card_.key});
}

} // namespace tessarune
