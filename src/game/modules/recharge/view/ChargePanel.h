#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class TextField;

/// The top-up store: it lists the edition's products and leaves the purchase to the device's store.
class ChargePanel : public BasePanel {
public:
    /// Shows the points and has the server look for orders that are still open.
    void reset();
    void updateJifen();

protected:
    std::string titleTextureStr() const override { return "zi_chongzhi"; }
    void initUi() override;
    Node& layer() const override;

private:
    void addProducts();

    TextField* points_ = nullptr;
};

} // namespace tessarune
