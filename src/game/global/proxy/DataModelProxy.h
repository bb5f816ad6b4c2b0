#pragma once

#include "core/utils/HashMap.h"
#include "platform/bus/Proxy.h"

#include <string>
#include <typeindex>

namespace tessarune {

class AbyssModel;
class BagModel;
class BathModel;
class BountyModel;
class BreakCardModel;
class ChallengeModel;
class ChatModel;
class FragmentModel;
class FriendModel;
class GangModel;
class GuanKaModel;
class GuideModel;
class HougongData;
class JiuguanModel;
class LevelUpAwardModel;
class QihuopuModel;
class RechargeModel;
class RoleAssociateManager;
class RoleVo;
class ShengBingModel;
class SkillHuntModel;
class SkillModel;
class SkillVo;
class TaskModel;
class TreasurehuntModel;
class WorldBossModel;
class XiuxianModel;
class YuePaoModel;

/// Everything that belongs to one login. A log-out replaces the proxy, which drops it all at once.
///
/// Each model is made on first use. Its accessor is defined in the model's own source file, so that this
/// header depends on none of them:
///
///     BagModel& DataModelProxy::bagModel()
///     {
///         return model<BagModel>();
///     }
class DataModelProxy : public Proxy {
public:
    /// Null until the role message has arrived.
    std::shared_ptr<RoleVo> mainRoleVo;
    /// Every hero that the player owns, the main role included, by uid.
    HashMap<std::string, std::shared_ptr<RoleVo>> heroMap;
    /// Every card that the player owns: fate cards, equipment, skills, materials and boxes.
    std::vector<std::shared_ptr<SkillVo>> skillList;
    /// The line-up, from hero uid to slot; none until the server has sent one.
    std::optional<HashMap<std::string, int>> formation;
    /// The line-up the other way round, for the slots above 0.
    HashMap<int, std::string> roleUidPosMap;
    /// The players on the shared map, by uid.
    HashMap<std::string, std::shared_ptr<RoleVo>> sceneRoleMap;
    /// Shakes of the money tree today.
    int moneytree_usenum = 0;

    /// Empty when there is no main role.
    std::string mainRoleUid() const;

    TreasurehuntModel& xunbaoModel();
    BathModel& bathModel();
    JiuguanModel& jiuguanModel();
    GuanKaModel& guankaModel();
    SkillModel& skillcardModel();
    FragmentModel& fragmentModel();
    ChallengeModel& challengeModel();
    YuePaoModel& yuepaoModel();
    XiuxianModel& xiuxianModel();
    ChatModel& chatModel();
    FriendModel& friendModel();
    WorldBossModel& worldBossModel();
    BountyModel& bountyModel();
    SkillHuntModel& skillHuntModel();
    AbyssModel& abyssModel();
    RechargeModel& chargeModel();
    TaskModel& taskModel();
    GuideModel& guideModel();
    HougongData& beastModel();
    GangModel& gangModel();
    RoleAssociateManager& associateManager();
    BagModel& bagModel();
    BreakCardModel& breakCardModel();
    LevelUpAwardModel& levelAwardModel();
    QihuopuModel& qihuopuModel();
    ShengBingModel& shengbingModel();

    /// This login's one `Model`. Also serves a feature's own state that has no accessor above.
    template <class Model>
    Model& model()
    {
        std::shared_ptr<void>& slot = models_[typeid(Model)];
        if (!slot)
            slot = std::make_shared<Model>();
        return *static_cast<Model*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> models_;
};

/// The proxy of the present login.
DataModelProxy& dataProxy();

} // namespace tessarune
