/*
 * Times one frame of a stage full of moving images. They show the two halves of one texture, and
 * each timed round shifts every sprite, runs the runtime's frame and paints the stage into
 * batches.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Runtime.h"

#include <benchmark/benchmark.h>

namespace tessarune {
namespace {

// Our own work for one frame: moving every sprite, the runtime's turn, and batching.
void movingSprites(benchmark::State& state)
{
    Runtime runtime;
    const TextureAtlas atlas(Texture::fromBitmap(Bitmap(128, 64, WHITE)),
                             {{"a", {0, 0, 64, 64}}, {"b", {64, 0, 64, 64}}});
    Stage& stage = runtime.displayStage();
    // Index 1500 lands at x 500, y 360 and shows "a".
    for (int index = 0; index < state.range(0); ++index)
        stage.place<Image>({index % 1000, index % 570}, atlas.getTexture(index % 2 ? "a" : "b"));

    Painter painter;
    double step = 1;
    for ([[maybe_unused]] auto round : state) {
        // Flips between -1 and 1, so every second round brings the sprites back to where they
        // began.
        step = -step;
        for (const auto& sprite : stage.children())
            sprite->setX(sprite->x() + step);
        runtime.frame();
        painter.begin(stage.size());
        runtime.paint(painter);
    }
    // The last round's batches only.
    state.counters["drawCalls"] = static_cast<double>(painter.batches().size());
}
BENCHMARK(movingSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessarune
