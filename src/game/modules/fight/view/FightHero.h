#pragma once

#include "game/modules/fight/model/FightConst.h"
#include "game/modules/fight/model/FightRoleVo.h"
#include "game/modules/fight/view/BaseHero.h"
#include "platform/runtime/Clock.h"

namespace tessarune {

class HeadTiao;
class Icon;

/// One combatant: its figure, shadow and bars, and all that it can be seen to do or suffer. It also works
/// outside a battle: `place<FightHero>({100, 360}, record, "L")`.
///
/// It raises `events::COMPLETE` when an action or a walk ends, `events::CLOSE` when it has faded in death,
/// and the two events of EffectClip.h for a skill effect on it.
class FightHero : public PrevHero {
public:
    /// The moment of a cast at which the spell leaves.
    static constexpr Event<> MAGIC_SHOW_HIT{"MAGIC_SHOW_HIT"};
    static constexpr int STUN_MARK = 6512;

    explicit FightHero(std::shared_ptr<FightRoleVo> role, std::string_view direction = "R",
                       bool isShowName = true);

    FightRoleVo& getFightRoleVo() const { return static_cast<FightRoleVo&>(*roleVo); }
    /// Refreshes nothing.
    void setFightRoleVo(std::shared_ptr<FightRoleVo> role) { roleVo = std::move(role); }

    // Bars.

    int getHp() const { return roleVo->hp; }
    /// Leaves the bar as it is.
    void setHp(int value) { roleVo->hp = value; }
    void updateHpBar();
    void setQi(int qi, int qiMax = 100);

    // Actions.

    void moveToTileInFight(FightConst::Tile tile, Seconds time);
    /// Ignored while it walks.
    void stand();
    /// With `isCallCplt` it stands again afterwards.
    void attack(bool isMagic = false, bool isCallCplt = true);
    void doMagicAction();
    void finishAction();

    // Being hit. A direction is 1 to the right and -1 to the left.

    /// The flash of a blow, 0.35 s from now, when a normal attack's weapon arrives.
    void beAttacEffect(int direction = 1);
    /// The same at once, with a shake of the body.
    void _beAttacEffect(int direction = 1, std::string_view atlas = "beAttacked");
    void beBack(int direction = 1, double distance = 5);
    /// Floats a number over the bars, `offY` lower than usual.
    void showHpModify(int num, bool isMagicHit, int state, double offY = 0);
    /// Sets the hit points and shows the change; at 0 it dies 0.4 s later.
    void delayHpModify(int thp, bool isMagicHit, int state);
    /// The word for a dodge or a block.
    void showAcctackState(int state);
    /// Fades out; only the first call counts.
    void dieHanld();
    /// From the fatal blow on.
    bool isDie() const { return isDie_; }

    // Effects. The head, the body and the foot each show one looping clip at a time.

    void skilEffect(int effectId, int direction = 1);
    void showBuffEffect(int buffId);
    /// A burst of light, by default that of a gain, and words that rise or sink at the bars.
    void showBuffZiEffect(std::string_view light, bool isUp, const FightConst::Words& words);
    void removeBuff(const std::vector<int>& buffIds);
    void clearBuffs();
    void showHeadBuffMc(int effectId = STUN_MARK);
    void clearHeadBuffMc() { headBuff_.clear(); }
    void clearBodyBuffMc() { bodyBuff_.clear(); }
    void clearFootBuffMc() { footBuff_.clear(); }
    virtual void showFootEffect(std::string_view atlas);

protected:
    void onCreated() override;
    void onDispose() override;
    virtual void initHpbar();
    void initNameLabel() override;
    void updateAvatar() override;
    void updateLabelY() override;

    void addFootClip(std::string_view atlas, double drop);

    HeadTiao* headTiao = nullptr;

private:
    struct BuffSlot {
        /// Empties the slot for `newId`; false when there is nothing new to show.
        bool changeTo(int newId);
        void clear() { changeTo(0); }

        int id = 0;
        Ref<Node> clip;
    };

    void moveToPixel(Point target, Seconds time);
    void shock();
    void showRageEffect();
    void showShanbi(const Rect& bars);
    void showGedang(const Rect& bars);
    void showBodyBuffMc(int buffId, std::string_view atlas);
    void showFootBuffMc(int buffId, std::string_view atlas);
    /// Where the bars are on the tips layer; none while they are off the display.
    std::optional<Rect> barsOnScreen() const;
    void hideRageEffect();

    bool showName_;
    bool isBoss_;
    bool isRuning_ = false;
    bool isDie_ = false;
    bool isFading_ = false;
    Node* shadow_ = nullptr;
    /// What it puts on the tips layer leaves by itself, when its animation is over.
    Ref<Node> currentHpShow_;
    /// Built once, and taken off and put back from then on.
    std::shared_ptr<Icon> acctackStateImg_;
    Handle dodgeWordCall_;
    std::shared_ptr<FrameClip> nvpiMc_;
    BuffSlot headBuff_;
    BuffSlot bodyBuff_;
    BuffSlot footBuff_;
    /// Owns the listeners of the present attack or cast.
    Scope acting_;
    Handle rageCall_;
};

/// The maid: the divine beast beside a formation, without bars and always named.
class NvpuHero : public FightHero {
public:
    explicit NvpuHero(std::shared_ptr<FightRoleVo> role, std::string_view direction = "R");

    void showFootEffect(std::string_view atlas) override;

protected:
    void initHpbar() override;
    void updateLabelY() override;
};

} // namespace tessarune
