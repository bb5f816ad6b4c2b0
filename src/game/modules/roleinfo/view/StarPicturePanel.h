#pragma once

#include "game/global/ui/BasePanel.h"
#include "platform/runtime/Clock.h"

#include <map>

namespace tessarune {

class RoleNamePlate;
class RoleVo;
class ScrollPanel;
class StarPicture;
class TextField;
struct XianluPointVo;

/// The star map (xingtu) of one character: the pages lit so far, their totals, and the next point's award
/// and costs.
class StarPicturePanel : public BasePanel {
public:
    /// Asks for that character's map.
    void setupByRoleUid(const std::string& uid);
    /// Shows the state that the model holds.
    void updateCurrent();
    /// Plays the lighting of the last lit point, and then shows the state.
    void updateRunto();
    void updateLingQiHaveShow();
    void updateReputation();

protected:
    std::string titleTextureStr() const override { return "zi_xingtu"; }
    void initUi() override;
    void onDispose() override;

private:
    void addCounters();
    void addMap();
    void addNextPoint();
    void makeLight();

    void updateAchieve();
    void updatePicture(const XianluPointVo& point);
    StarPicture& pictureOf(int page);
    void activate();
    void coolDownFor(Seconds span);
    void endLighting();

    std::shared_ptr<RoleVo> role_;
    Handle coolDown_;
    Handle pageTurn_;
    Ref<Node> clip_;

    /// Made when first needed and kept, on the strip or off it.
    std::map<int, std::shared_ptr<StarPicture>> pictures_;
    /// Blinks on the next point.
    std::shared_ptr<Node> light_;

    RoleNamePlate* name_ = nullptr;
    ScrollPanel* strip_ = nullptr;
    Node* totals_ = nullptr;
    TextField* pointName_ = nullptr;
    TextField* award_ = nullptr;
    TextField* needCaption_ = nullptr;
    TextField* costs_ = nullptr;
    SingleButton* button_ = nullptr;
    TextField* reputation_ = nullptr;
    TextField* lingQi_ = nullptr;
    /// Swallows touches while a point is being lit.
    Node* touchLock_ = nullptr;
};

} // namespace tessarune
