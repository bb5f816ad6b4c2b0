#pragma once

#include <string_view>

/// The chapters: their battles, sweeps, stars and three-star rewards.
namespace tessarune::server {

class Turn;

// The kinds of `Deed` that the stages announce.
/// In a battle or by a sweep; the subject is the stage.
inline constexpr std::string_view STAGE_WON = "stage won";
/// The player is on the stage screen: it has opened, as after each of its battles, or a sweep was made.
inline constexpr std::string_view STAGES_VIEWED = "stages viewed";

bool hasPassedStage(Turn& turn, int stageId);
/// Marks a stage as passed, unless it already has more stars.
void recordStars(Turn& turn, int stageId, int stars);

} // namespace tessarune::server
