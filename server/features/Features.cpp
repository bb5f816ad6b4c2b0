#include "server/world/Rules.h"

namespace tessarune::server {

// Each is defined in the file of its name.
void addBasics(Rules& rules);

Rules gameRules()
{
    Rules rules;
    addBasics(rules);
    return rules;
}

} // namespace tessarune::server
