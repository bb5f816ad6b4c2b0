#pragma once

#include "platform/display/Node.h"

#include <string>

namespace tessarune {

class SkillVo;

/// The details of a piece of equipment, a material or a box. A touch outside its frame closes it.
class EquipTip : public Node {
public:
    EquipTip();

    /// Any other kind of record leaves it empty.
    void show(const SkillVo& record);

private:
    void showEquip(const SkillVo& piece);
    void showItem(const SkillVo& item);
    void showPicture(const SkillVo& record);
    void fill(std::string name, std::string grade, std::string level, std::string properties,
              std::string story);
    void onTouch(const Touch& touch);

    Node* content_;
    Handle listening_;
};

} // namespace tessarune
