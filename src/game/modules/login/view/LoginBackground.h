#pragma once

#include "game/global/ui/Icon.h"

namespace tessarune {

/// The welcome picture, which stays behind the login and role-creation screens. Disposing it frees it.
class LoginBackground : public Icon {
public:
    LoginBackground();

    /// From its beginning, fading in.
    static void playTitleMusic();
    static void playTitleMusicUnlessPlaying();
    /// Whether the scene layer has one.
    static bool isShown();
};

} // namespace tessarune
