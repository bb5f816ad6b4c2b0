/*
 * Times a text field that gets a new HTML text in each round and is then painted, without a
 * runtime frame in between.
 */
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextField.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace tessarune {
namespace {

// A countdown's tick with warm glyphs: parsing, layout and batching, shadow included.
void changingAShortText(benchmark::State& state)
{
    Runtime runtime;
    Stage& stage = runtime.displayStage();
    auto& field = stage.add<TextField>(300, 40);
    field.setFilter(TextFilter::dropShadow());

    Painter painter;
    int tick = 0;
    for ([[maybe_unused]] auto round : state) {
        // Counts 01 to 59, then 00 and on again, so no round sets the text that the field already
        // has.
        field.setHtmlText(
            fmt::format("剩余时间 <font size='22' color='#38D720'>00:{:02}</font>", ++tick % 60));
        painter.begin(stage.size());
        runtime.paint(painter);
    }
}
BENCHMARK(changingAShortText)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tessarune
