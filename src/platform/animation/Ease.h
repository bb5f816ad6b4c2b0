#pragma once

namespace tessarune {

/// How a tween spreads its way over its time.
enum class Ease { Linear, In, Out, InOut, InBack, OutBack, OutElastic, OutBounce, InOutBounce };

/// Maps time (0 to 1) to the way gone, which overshoots for the back and elastic kinds.
double eased(Ease ease, double time);

} // namespace tessarune
