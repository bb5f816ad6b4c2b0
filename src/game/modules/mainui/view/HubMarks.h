#pragma once

#include "platform/display/Geometry.h"

namespace tessarune {

class MainScreen;
class SingleButton;

/// The counter balls, rings and pulses that tell the player where something waits. Each function brings
/// one button in line with its model.
namespace HubMarks {

void stages(MainScreen& screen);
void exploration(MainScreen& screen);
void welfare(MainScreen& screen);
void moneyTree(MainScreen& screen);
/// These two share the daily button.
void worldBoss(MainScreen& screen);
void dailyCount(MainScreen& screen);
void arena(MainScreen& screen);
void monthCard(MainScreen& screen);
/// The equipment and rob buttons.
void fragments(MainScreen& screen);
void friends(MainScreen& screen);
void chat(MainScreen& screen);
void bag(MainScreen& screen);

/// Shows or removes the ring of light that fits a medallion.
void showRing(SingleButton& button, bool shown, Point offset = {});

} // namespace HubMarks

} // namespace tessarune
