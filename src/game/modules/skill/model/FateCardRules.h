#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessarune {

class SkillVo;

using CardRecords = std::vector<std::shared_ptr<SkillVo>>;

/// Which of the player's cards each fate-card list shows, and in what order.
namespace FateCardRules {

inline constexpr std::size_t MAX_CHOICES = 50;
inline constexpr std::size_t MAX_MATERIALS = 20;

bool isMaxLevel(const SkillVo& card);

/// The card bag's two lists: the idle cards best first, the worn ones by wearer.
CardRecords idleCards();
CardRecords wornCards();

/// The best cards that a hero may put into a slot whose present card has `repelTag` (0 for an empty slot).
CardRecords choicesFor(const std::string& heroUid, int repelTag);

/// What the feeding panel offers to `target`, the poorest first.
CardRecords materialsFor(const SkillVo& target);
/// The experience that eating `material` brings.
std::int64_t feedValue(const SkillVo& material);

struct QuickCombine {
    std::shared_ptr<SkillVo> target;
    std::vector<std::string> materialUids;
};

/// The best idle card and those it can eat short of its highest level; none when there is nothing to do.
std::optional<QuickCombine> planQuickCombine();

} // namespace FateCardRules

} // namespace tessarune
