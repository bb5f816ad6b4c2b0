#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Service.h"

#include <optional>
#include <string>
#include <vector>

namespace tessarune {

/// One game server of the server list.
struct ServerEntry {
    std::string id;
    std::string name;
    std::string ip;
    int port = 0;
    int order = 0;
    int isnew = 0;
    int state = 0;
    int recommand = 0;
};

/// The screen's geometry, the player's switches, and what the server list and the role message settle.
/// Nothing here is reset at log-out.
class Config : public Service<Config> {
public:
    /// The design stage, on which every screen is laid out.
    static constexpr int DEFAULT_WIDTH = 1066;
    static constexpr int DEFAULT_HEIGHT = 640;
    static constexpr int GAME_MIN_WIDTH = 960;
    static constexpr int GAME_MAX_WIDTH = 1136;
    static constexpr int GAME_MIN_HEIGHT = 640;
    static constexpr int GAME_MAX_HEIGHT = 768;
    /// The screen's body with and without the bottom bar.
    static constexpr int BODY_ALL_HEIGHT = 581;
    static constexpr int BODY_MIDDLE_HEIGHT = 503;

    // The numbers of the hero attributes.
    static constexpr int KEY_PHY_ATK = 1;
    static constexpr int KEY_MGC_ATK = 2;
    static constexpr int KEY_PHY_DEF = 3;
    static constexpr int KEY_MGC_DEF = 4;
    static constexpr int KEY_CRIT = 5;
    static constexpr int KEY_DODGE = 6;
    static constexpr int KEY_HIT = 7;
    static constexpr int KEY_HP_MAX = 12;
    static constexpr int KEY_CRIT_DEF = 13;
    static constexpr int KEY_PARRY = 14;
    static constexpr int KEY_PARRY_DEF = 15;
    static constexpr int KEY_SPEED = 16;
    static constexpr int KEY_TREAT = 30;

    static constexpr bool isEmbedFont = true;

    int gameWidth() const { return gameWidth_; }
    int gameHeight() const { return gameHeight_; }
    /// Device pixels per design point.
    double gameScale() const { return gameScale_; }
    void setGameSize(int width, int height, double scale)
    {
        gameWidth_ = width;
        gameHeight_ = height;
        gameScale_ = scale;
    }

    /// A copy; none until the list has arrived.
    std::optional<std::vector<ServerEntry>> serverList() const { return serverList_; }
    void setServerList(std::vector<ServerEntry> list) { serverList_ = std::move(list); }

    /// Where the design stage lies on the device screen, in pixels: at first the stage itself, until the
    /// display is set up.
    Rect viewPort{0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT};

    bool musicIsOn = true;
    bool soundIsOn = true;
    /// The battle shows names over its units.
    bool fightShowName = true;

    /// The tables' traditional-Chinese columns are used.
    bool isFanti = false;
    bool isFacebook = false;
    /// Leaving the game schedules the world-boss reminders.
    bool fun_on = false;

    /// This version is the one under store review.
    bool isInReviewVersion = false;
    /// The oldest client version that the servers admit.
    std::string lowestVision;

    /// In gold.
    int drawOneHeroPrice = 400;
    int drawTenHeroPrice = 4000;

private:
    int gameWidth_ = 0;
    int gameHeight_ = 0;
    double gameScale_ = 1;
    std::optional<std::vector<ServerEntry>> serverList_;
};

inline Config& config()
{
    return Config::getInstance();
}

/// The design stage as a rectangle, for covers and for centring.
inline constexpr Rect SCREEN{0, 0, Config::DEFAULT_WIDTH, Config::DEFAULT_HEIGHT};

} // namespace tessarune
