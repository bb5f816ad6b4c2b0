/*
 * Times one frame of a battle with six heroes a side. The server's battle code plays the fight
 * first and gives a JSON report, which names textures to make and holds the rounds that the scene
 * replays. All this setup precedes the timed loop, which advances a manual clock, runs the
 * runtime's frame and paints into a painter whose batches are counted as draw calls.
 */
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/modules/fight/model/FightReport.h"
#include "game/modules/fight/view/FightSceneWindow.h"
#include "game/modules/fight/view/LandscapeScene.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/formats/Files.h"
#include "platform/formats/Zip.h"
#include "platform/runtime/Runtime.h"
#include "server/battle/Battle.h"

#include <benchmark/benchmark.h>

namespace tessarune {
namespace {

/// Twelve different heroes who outlast ten rounds, so that the field stays full.
Json longBattle()
{
    const server::Tables tables(runtime().installDirectory());
    // Declared outside the loop, so that the second team goes on from the seventh hero; the table
    // must hold at least twelve.
    auto hero = tables["heros"].begin();
    server::Team teams[2];
    for (server::Team& team : teams) {
        std::vector<server::Monster> line;
        for (const int place : {1, 2, 4, 5, 7, 8})
            line.push_back({(hero++)->integer("avatarId"), 60, place});
        team = teamOf(tables, line);
        for (server::Fighter& fighter : team.fighters) {
            fighter.uid = fighter.name;
            fighter.attributes.multiply(server::Attribute::Hp, 40);
        }
    }
    return Json::parse(server::Battle(tables, runtime().random(), teams[0], teams[1]).report());
}

void startBattle()
{
    for (const char* archive : {"info/uixml.zip", "info/const_data.zip"}) {
        for (const ZipEntry& entry : readZip(readFile(runtime().installDirectory() / archive).value()))
            resources().parseData(entry.name, entry.content);
    }
    const FightReport report(longBattle());
    std::set<std::string> atlases = report.assetMap();
    atlases.insert({"ui_base_atlas", "ui_fight", "beAttacked"});
    for (const std::string& name : atlases)
        resources().makeTexture(name);

    FightSceneWindow& scene = layers().getPopUiLayer().add<FightSceneWindow>();
    scene.landScene().setup(scene, "jingjichang");
    scene.initScene(*report.initRoleArr);
    scene.showRoundPanel();
    scene.initRun();
    scene.start(report.roundArray);
}

// Our own work for one frame of six against six: the replay, the animations, and batching.
void sixAgainstSix(benchmark::State& state)
{
    // The runtime gets a pointer to this clock, so the clock comes first and is destroyed last.
    ManualClock clock;
    Runtime runtime({.clock = &clock});
    startBattle();

    Painter painter;
    std::size_t drawCalls = 0;
    std::size_t mostDrawCalls = 0;
    for ([[maybe_unused]] auto round : state) {
        clock.advance(1.0s / Runtime::FRAME_RATE);
        runtime.frame();
        painter.begin(runtime.displayStage().size());
        runtime.paint(painter);
        drawCalls += painter.batches().size();
        mostDrawCalls = std::max(mostDrawCalls, painter.batches().size());
    }
    // Averaged over the iterations: 3000 batches in 100 frames show as 30. The most in one frame
    // is reported as it is.
    state.counters["drawCalls"] = {static_cast<double>(drawCalls), benchmark::Counter::kAvgIterations};
    state.counters["mostDrawCalls"] = static_cast<double>(mostDrawCalls);
}
// Each iteration advances the clock by one frame's time, so this fixed count covers 120 seconds on
// that clock.
BENCHMARK(sixAgainstSix)->Iterations(120 * Runtime::FRAME_RATE)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessarune
