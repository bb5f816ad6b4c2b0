#pragma once

#include "platform/formats/Csv.h"
#include "platform/runtime/Random.h"
#include "server/world/Refusal.h"

#include <vector>

namespace tessarune::server {

/// One of the rows, each as likely as its column "weight" says; refuses when there are none.
inline const Row& drawLot(Random& random, const std::vector<const Row*>& rows)
{
    int total = 0;
    for (const Row* row : rows)
        total += row->integer("weight");
    int lot = random.between(1, total);
    for (const Row* row : rows) {
        if ((lot -= row->integer("weight")) <= 0)
            return *row;
    }
    throw errors::NOT_FOUND;
}

} // namespace tessarune::server
