#pragma once

/// The battle's animations, each made of all the frames of one atlas.

#include "platform/animation/FrameClip.h"

namespace tessarune {

/// Puts a looping clip on top of `parent`, its middle at `center`; null when there is no such atlas. The
/// atlas stays loaded while any clip shows it.
FrameClip* addEffectClip(Node& parent, std::string_view atlas, double fps, Point center = {});
/// The same clip on no parent, to be put on and taken off again.
std::shared_ptr<FrameClip> makeEffectClip(std::string_view atlas, double fps, Point center = {});

/// A skill's effect, at 12 frames a second and mirrored when `facing` is -1, which plays once and disposes
/// itself. A missing one is traced after `complaint` and replaced by the default; null without that too.
FrameClip* addSkillClip(Node& parent, int effectId, int facing, double scale, std::string_view complaint);

/// A skill's effect has reached the frame at which its hits show, and has ended.
inline constexpr Event<> FRAME_SHOW_HIT{"FRAME_SHOW_HIT"};
inline constexpr Event<> SKILLEFFECTMC_END{"SKILLEFFECTMC_END"};

/// Has `source` raise those two events for the clip, each exactly once; at once when `clip` is null.
void announceSkillClip(EventDispatcher& source, FrameClip* clip, int effectId);

} // namespace tessarune
