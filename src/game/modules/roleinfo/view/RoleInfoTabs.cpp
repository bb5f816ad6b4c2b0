/*
 * Shows one hero through two views: the first three tabs share one, the skills tab has its own.
 * Both show overloads and the tab bar end in draw, which reads role_ and the bar's current tab.
 */
#include "game/modules/roleinfo/view/RoleInfoTabs.h"

#include "game/global/Kit.h"
#include "game/modules/roleinfo/view/RoleInfoBasicPanel.h"
#include "game/modules/roleinfo/view/RoleInfoUpgradePanel.h"

namespace tessarune {

namespace {

constexpr Point TAB_BAR{10, -53};

} // namespace

RoleInfoTabs::RoleInfoTabs(bool isTip) : isTip_(isTip)
{
    resources().hold(*this, "ui_role_panel");
    bar_ = &place<TabButtonBar>(TAB_BAR);
    bar_->reset({"基础", "天命", "属性", "技能"});
    bar_->on(TabButtonBar::CHANGE, *this, [this](int) { draw(); });
    basicView_ = &add<RoleInfoBasicPanel>(isTip);
}

void RoleInfoTabs::show(std::shared_ptr<RoleVo> role)
{
    role_ = std::move(role);
    draw();
}

void RoleInfoTabs::show(std::shared_ptr<RoleVo> role, Position position)
{
    // A draw set off by this change still uses the former record; the call below draws the new
    // one.
    bar_->changeTo(position);
    show(std::move(role));
}

void RoleInfoTabs::draw()
{
    const bool showsSkills = bar_->current() == SKILLS;
    if (showsSkills && !skillsView_)
        skillsView_ = &add<RoleInfoUpgradePanel>(isTip_);
    if (skillsView_)
        skillsView_->setVisible(showsSkills);
    basicView_->setVisible(!showsSkills);

    // Tabs count from 0 and Type from 1, so tab 2 becomes Type 3, Attributes.
    if (!showsSkills)
        basicView_->updateByVo(role_, RoleInfoBasicPanel::Type{bar_->current() + 1});
    else if (role_)
        skillsView_->resetByVo(*role_);
}

} // namespace tessarune
