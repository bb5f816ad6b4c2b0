#pragma once

#include "game/global/ui/BasePanel.h"

#include <string>

namespace tessarune {

class EquipTiaoPanel;
class SingleButton;
class TextField;

/// The equipment screen or, with `forSelect`, the picker for one equipment slot of a hero.
class EquipMgrPanel : public BasePanel {
public:
    /// The picker's choice: the piece's uid, the slot's kind and the hero's uid.
    static constexpr Event<std::string, int, std::string> SELECT{"select"};

    explicit EquipMgrPanel(bool forSelect = false, int type = 0, std::string equipId = {},
                           std::string roleUid = {});

    void resetCurrentTypeEquip();
    void resetTiaoById(const std::string& uid);
    /// Marks the chip button while a piece can be combined.
    void updateChipTip();

    const bool isForSelect;

protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_equip"; }
    Node& layer() const override;

private:
    void buildManagement();

    int targetType;
    std::string targetEquipId;
    std::string targetRoleUid;
    int currentType;
    EquipTiaoPanel* list_ = nullptr;
    /// Null in the picker.
    SingleButton* chipButton_ = nullptr;
    TextField* limit_ = nullptr;
};

} // namespace tessarune
