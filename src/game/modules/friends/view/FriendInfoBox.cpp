/*
 * Shows one player's portrait, name, level and main character, with a button that asks for more
 * about them. The constructor builds the parts once, and update refills or hides them. The
 * button's handler reads the current player when tapped, so it need not be replaced at each
 * update.
 */
#include "game/modules/friends/view/FriendInfoBox.h"

#include "game/global/Kit.h"
#include "game/modules/friends/model/FriendVo.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/otherinfo/Notifications.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/bus/Facade.h"

namespace tessarune {

namespace {

constexpr Point HEAD{32, 28};
constexpr Rect NAME{148, 32, 340, 44};
constexpr Rect LEVEL{148, 82, 340, 34};
constexpr Rect DESCRIPTION{40, 154, 300, 136};
constexpr int DESCRIPTION_LEADING = 14;
constexpr Point VIEW_BUTTON{346, 226};

} // namespace

FriendInfoBox::FriendInfoBox()
{
    head_ = &place<HeroHeadIcon>(HEAD);
    // The name is set as plain text with HTML off, so markup characters in it are shown literally;
    // the description needs HTML for its line breaks.
    name_ = &createTf(*this, NAME, "",
                      {.size = 32,
                       .color = GameDefaultTheme::COLOR_GRADE,
                       .hAlign = HAlign::Left,
                       .isFilter = true,
                       .isHtml = false});
    level_ = &createTf(*this, LEVEL, "", {.size = 24, .hAlign = HAlign::Left, .isFilter = true});
    description_ = &createTf(*this, DESCRIPTION, "", {.size = 24, .hAlign = HAlign::Left, .isFilter = true});
    description_->setLeading(DESCRIPTION_LEADING);
    view_ = &makeSingleBtn(*this, VIEW_BUTTON, {.skin = "button_2_normal", .label = "查看"}, [this] {
        if (vo_)
            sendNotification(otherinfo::REQ_OTHER_INFOR, vo_->uuid);
    });
}

void FriendInfoBox::update(std::shared_ptr<FriendVo> vo)
{
    vo_ = std::move(vo);
    // The list type is spelled out because the members are pointers to different classes, from
    // which no common type would be deduced.
    for (Node* part : std::initializer_list<Node*>{head_, name_, level_, description_, view_})
        part->setVisible(vo_ != nullptr);
    if (!vo_)
        return;
    head_->showModel(vo_->masterIcon, RoleVo::MAIN_ROLE_QUALITY);
    name_->setText(vo_->name.plain());
    level_->setText(fmt::format("Lv：{}", vo_->level));
    // A masterSex of 1 gives the male label; any other value, the default 0 included, gives the
    // female one.
    description_->setText(fmt::format("主将：{}<br>性别：{}<br>职业：{}", vo_->masterName,
                                      vo_->masterSex == 1 ? "男" : "女",
                                      Constants::JOB_NAME_ARR(vo_->masterJob)));
}

} // namespace tessarune
