#pragma once

#include "platform/display/Node.h"
#include "protocol/cards.h"

#include <map>
#include <vector>

namespace tessarune {

class HuntStageRow;
class SkillCard;
class TextField;

/// The card hunt (神迹猎命): the finds that wait to be sold or picked up, above the stages to explore.
class HuntMinggePanel : public Node {
public:
    HuntMinggePanel();

    /// Puts it on top of the main interface layer.
    void setup();
    void updateMoney();
    /// Redraws, with the effect of a sale or a pick-up if one is due.
    void updateCardShow();
    /// Names the new find, then redraws.
    void huntResultShow();

private:
    struct Drawn {
        protocol::HuntFind find;
        Ref<Node> picture;
    };

    void hunt(int stage);
    void askToSummon();
    void summon();
    void sellAll();
    void pickUpAll();
    /// The cards on show that the hunt space no longer holds.
    std::vector<SkillCard*> departedCards(bool failures) const;
    void flyToBag(SkillCard& card);
    void refreshCards();

    TextField* gold_;
    TextField* silver_;
    HuntStageRow* stages_;
    Node* exitButton_;
    Node* bagButton_;
    Node* found_;

    /// The stage of the last request.
    int oldIndex = 0;
    /// Place to id, of the finds at the last redraw.
    std::map<int, int> oldDataMap;
    std::vector<Drawn> cardList;
    bool reqSellAllEyun = false;
    bool reqGetAllMingge = false;
};

} // namespace tessarune
