#include "game/modules/login/view/LoginBackground.h"

#include "game/global/common/Config.h"
#include "game/global/utils/CommonUtil.h"

namespace tessarune {

namespace {

constexpr int TITLE_MUSIC = 0;

} // namespace

LoginBackground::LoginBackground() : Icon("login_bg")
{
    centerAt(SCREEN.center());
}

void LoginBackground::playTitleMusic()
{
    CommonUtil::playChapterMusic(TITLE_MUSIC, true, true);
}

} // namespace tessarune
