/*
 * Builds slot keys such as "l4" and splits an entry talent into its numbers.
 */
#include "game/modules/fight/model/FightRoleVo.h"

#include "platform/formats/Convert.h"

namespace tessarune {

std::string FightRoleVo::culPoskey(bool attacker, int index)
{
    return fmt::format("{}{}", attacker ? 'l' : 'r', index);
}

void FightRoleVo::setDebut(std::string talent)
{
    debut_ = std::move(talent);
    // "|2:5:10|" gives target type 2 and attribute key 5. The short "0" has no effect text, so
    // both become 0.
    const std::string effect = debut_.size() > 3 ? part(debut_, "|", 1) : "";
    debutTargetType_ = toInt(part(effect, ":", 0));
    debutAttributKey_ = toInt(part(effect, ":", 1));
}

} // namespace tessarune
