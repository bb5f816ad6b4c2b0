#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class RoleVo;
class StarTiao;
class TextField;

/// A role's name with its grade, over the stars of its quality.
class OtherRoleName : public Node {
public:
    explicit OtherRoleName(int fontSize);

    void update(const RoleVo& role);

private:
    int fontSize_;
    TextField* name_ = nullptr;
    StarTiao* stars_ = nullptr;
};

} // namespace tessarune
