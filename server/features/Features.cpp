#include "server/world/Rules.h"

namespace tessarune::server {

// Each is defined in the file of its name.
void addBasics(Rules& rules);
void addFormation(Rules& rules);
void addStamina(Rules& rules);
void addNews(Rules& rules);

Rules gameRules()
{
    Rules rules;
    addBasics(rules);
    addFormation(rules);
    addStamina(rules);
    addNews(rules);
    return rules;
}

} // namespace tessarune::server
