#pragma once

#include "game/modules/createrole/model/Leader.h"
#include "platform/display/Node.h"

namespace tessarune {

/// A leader's card on the role-creation screen. It takes no touches: the screen tests its frame.
class RoleCreateCell : public Node {
public:
    explicit RoleCreateCell(const Leader& leader);

    /// A chosen card is lit and named; the others are dimmed.
    void setIsSelected(bool isSelected);

    const Leader data;
    /// Its place in the row.
    int index = 0;
    /// The picture behind the leader, and the frame.
    Node* di = nullptr;
    Node* kuang = nullptr;

private:
    void addPicture();
    void addNamePlate();
    void addCamp();

    Node* shade_ = nullptr;
    Node* namePlate_ = nullptr;
    Node* ring_ = nullptr;
    Node* campName_ = nullptr;
    Node* selection_ = nullptr;
};

} // namespace tessarune
