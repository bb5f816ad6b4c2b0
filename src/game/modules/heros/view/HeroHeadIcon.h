#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class Image;
class RoleVo;
class StaticRow;

/// A hero's head on the ground and in the frame of its quality. It is empty until it is first fed.
class HeroHeadIcon : public Node {
public:
    void showRole(const RoleVo& role);
    /// From a row of "heros", at grade 0.
    void showModel(const StaticRow& hero);
    /// `qualityIndex` is the quality plus one for each ten grades, 0 to 7.
    void showModel(std::string_view headId, int qualityIndex);
    /// Adds or removes the fragment badge.
    void isChip(bool chip);

    /// The ground, for hit tests and layout; null while it is empty.
    Icon* getBg() const { return ground_; }

private:
    Icon* ground_ = nullptr;
    Image* head_ = nullptr;
    Icon* frame_ = nullptr;
    Ref<Icon> badge_;
};

} // namespace tessarune
