/*
 * Centres the welcome picture and offers the title music separately, as static functions that need
 * no picture. Whether a picture is up is read from the scene layer itself, so there is no flag to
 * keep in step.
 */
#include "game/modules/login/view/LoginBackground.h"

#include "game/global/common/Config.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/utils/CommonUtil.h"

#include <algorithm>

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

void LoginBackground::playTitleMusicUnlessPlaying()
{
    // Starting again would take a running piece back to its beginning.
    if (!CommonUtil::isChapterMusicPlaying(TITLE_MUSIC))
        playTitleMusic();
}

bool LoginBackground::isShown()
{
    // Only direct children of the layer are examined.
    return std::ranges::any_of(layers().getSceneLayer().children(), [](const std::shared_ptr<Node>& child) {
        return dynamic_cast<const LoginBackground*>(child.get()) != nullptr;
    });
}

} // namespace tessarune
