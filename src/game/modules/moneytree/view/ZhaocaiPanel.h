#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class TextField;
class YuanbaoTiao;

/// The money tree (zhaocai, "summon wealth"): each shake turns gold into silver.
class ZhaocaiPanel : public BasePanel {
public:
    void updateNum(bool withEffect);

protected:
    std::string titleTextureStr() const override { return "zi_zhaocai"; }
    void initUi() override;
    void disposeTexture() override;

private:
    void shake();
    void dropCoins();
    void setButtonsTouchable(bool touchable);

    YuanbaoTiao* gold_ = nullptr;
    YuanbaoTiao* silver_ = nullptr;
    TextField* gain_ = nullptr;
    TextField* cost_ = nullptr;
    TextField* shakesLeft_ = nullptr;
    SingleButton* shake_ = nullptr;
    Ref<Node> coins_;
};

} // namespace tessarune
