#pragma once

#include <cstdint>

namespace tessarune::server {

/// Why a request cannot be met. Thrown, it undoes all that the request has done and answers with the
/// error message; content/documents/initialize.xml has a text for each code.
struct Refusal {
    std::int16_t code;
};

inline void require(bool condition, Refusal refusal)
{
    if (!condition)
        throw refusal;
}

template <class T>
T& need(T* found, Refusal refusal)
{
    require(found != nullptr, refusal);
    return *found;
}

/// The refusals that any feature may use. Each feature declares its own beside its rules.
namespace errors {

inline constexpr Refusal INTERNAL{1};
inline constexpr Refusal NOT_LOGGED_IN{2};
inline constexpr Refusal NOT_ALLOWED{3};
inline constexpr Refusal NOT_FOUND{4};
inline constexpr Refusal LEVEL_TOO_LOW{5};
inline constexpr Refusal NO_SILVER{6};
inline constexpr Refusal NO_GOLD{7};
inline constexpr Refusal NO_REPUTATION{8};
inline constexpr Refusal NO_STAMINA{9};
inline constexpr Refusal NO_LING_QI{10};
inline constexpr Refusal NO_POINTS{11};
inline constexpr Refusal NO_ITEM{12};
inline constexpr Refusal NO_SUCH_HERO{13};
inline constexpr Refusal NO_SUCH_CARD{14};
inline constexpr Refusal NO_SUCH_PLAYER{15};
inline constexpr Refusal BAG_FULL{16};
inline constexpr Refusal NO_TRIES_LEFT{17};
inline constexpr Refusal ALREADY_CLAIMED{18};
inline constexpr Refusal NOT_YET{19};
inline constexpr Refusal AT_MAXIMUM{20};

} // namespace errors
} // namespace tessarune::server
