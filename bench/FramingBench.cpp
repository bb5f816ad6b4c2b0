#include "protocol/framing.h"

#include <benchmark/benchmark.h>

namespace tessarune::protocol {
namespace {

// Cuts a stream of `packets` packets, with bodies of `body` bytes, that arrives `arrival` bytes at a time.
void framing(benchmark::State& state)
{
    const Body packet = frame(4002, Body(state.range(1)));
    Body stream;
    for (int count = 0; count < state.range(0); ++count)
        stream.insert(stream.end(), packet.begin(), packet.end());
    const std::size_t arrival = state.range(2);

    PacketFramer framer;
    for ([[maybe_unused]] auto round : state) {
        for (std::size_t offset = 0; offset < stream.size(); offset += arrival) {
            framer.append(BodyView(stream).subspan(offset, std::min(arrival, stream.size() - offset)));
            while (auto next = framer.next())
                benchmark::DoNotOptimize(next);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * std::ssize(stream));
}

BENCHMARK(framing)
    ->ArgNames({"packets", "body", "arrival"})
    ->Args({10'000, 8, 1460})
    ->Args({10'000, 8, 1})
    // The bytes per second stay level within each pair: the cost is linear however the bytes are split.
    ->Args({1'000, 8, 1 << 20})
    ->Args({80'000, 8, 1 << 20})
    ->Args({1, 4'000, 1})
    ->Args({1, 64'000, 1});

} // namespace
} // namespace tessarune::protocol
