/*
 * Brings the client from the login screen to the hub by looking at a fresh `Screen` again and
 * again and tapping what it shows. `enter` waits for the login button, picks the server, then
 * answers role creation and story pictures as they turn up, until the main UI's notification has
 * been delivered. `persist` is the loop behind both waits.
 */
#include "tools/drive/Entry.h"

#include "game/global/common/Config.h"
#include "game/modules/createrole/model/Leader.h"
#include "game/modules/mainui/Notifications.h"
#include "platform/bus/Facade.h"
#include "tools/drive/Driver.h"

#include <algorithm>

namespace tessarune::drive {

namespace {

constexpr Seconds GLANCE = 0.25s;
// 240 looks a quarter of a second apart make 60 seconds on the driver's clock.
constexpr int MAX_GLANCES = 240;
constexpr Seconds LOADING_FADE = 0.7s;
constexpr Point ON_STORY_BOX{533, 560};

/// Looks at the screen, and lets `act` answer it, until that reports that it is done.
void persist(Driver& driver, std::string_view goal, const std::function<bool(const Screen&)>& act)
{
    for (int glance = 0; glance < MAX_GLANCES; ++glance) {
        if (act(Screen()))
            return;
        driver.wait(GLANCE);
    }
    throw DriveError(fmt::format("the client never reached {}; {}", goal, Screen().describe()));
}

void chooseServer(Driver& driver, const std::string& id)
{
    const auto servers = config().serverList().value();
    const auto server = std::ranges::find(servers, id, &ServerEntry::id);
    if (server == servers.end())
        throw DriveError(fmt::format("the server list has no server \"{}\"", id));
    if (Screen().shows(server->name))
        return;
    driver.tap("di_input");
    driver.tap(Screen().containing(server->name).at(0));
}

/// Tried again when the name is taken.
void createRole(Driver& driver)
{
    driver.tap(LEADERS.front().image);
    driver.tap("随机");
    driver.tap("btn_enter_c");
}

} // namespace

void enter(Driver& driver, server::RealmKind realm)
{
    persist(driver, "the login screen", [](const Screen& screen) { return screen.shows("btnEntergame"); });
    chooseServer(driver, realm == server::RealmKind::Veteran ? "veteran" : "new");

    Scope listening;
    bool loaded = false;
    // Registered before the tap, so that the notification is not missed, and kept with `|=`, since
    // others that follow before the next look must not clear it.
    Facade::getInstance().on(Facade::DELIVERED, listening,
                             [&](std::string_view name) { loaded |= name == mainui::SHOWMAINUILAYER.name; });
    driver.tap("btnEntergame");

    persist(driver, "the end of loading", [&](const Screen& screen) {
        // Tested first, so that no further tap lands on the hub.
        if (loaded)
            return true;
        if (screen.shows("zi_kuang"))
            createRole(driver);
        else if (screen.shows("bg_jiangbian") || screen.shows("90102"))
            driver.tapAt(ON_STORY_BOX);
        return false;
    });
    driver.wait(LOADING_FADE);
}

} // namespace tessarune::drive
