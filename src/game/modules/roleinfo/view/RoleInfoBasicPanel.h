#pragma once

#include "platform/display/Node.h"

#include <array>

namespace tessarune {

class Icon;
class ProgressBar;
class RoleAssociateMiniPanel;
class RoleAssociatePanel;
class RoleNamePlate;
class RoleVo;
class SingleButton;
class TextField;

/// A hero's picture with its basic data, its bonds or its attributes: three tabs of the hero screen and of
/// the hero tip.
class RoleInfoBasicPanel : public Node {
public:
    enum class Type { Basic = 1, Destiny, Attributes };

    /// A tip has no buttons, and previews the bonds.
    explicit RoleInfoBasicPanel(bool isTip = false);

    /// False has the bonds judged as those of an owned hero.
    void setIsTip(bool isTip) { isTip_ = isTip; }
    /// A null record leaves the view as it is, with its buttons inert.
    void updateByVo(std::shared_ptr<RoleVo> role, Type type);

    /// Null in a tip.
    SingleButton* btnLvup = nullptr;
    SingleButton* btnGradeup = nullptr;

private:
    void addFigure();
    void addBasicPage();
    void addAttributePage();
    void addButtons();

    void showBasic(const RoleVo& role);
    void showTianMing(const RoleVo& role);
    void showProps(const RoleVo& role);
    void showAdvanceHint(const RoleVo& role);
    void standAt(Point feet, double scale);

    void explainExp(const Touch& touch);
    void levelUp() const;
    void advance() const;
    void openStarMap() const;

    bool isTip_;
    std::shared_ptr<RoleVo> role_;

    Node* figure_ = nullptr;
    Icon* picture_ = nullptr;

    Node* basicPage_ = nullptr;
    RoleNamePlate* name_ = nullptr;
    RoleAssociateMiniPanel* miniBonds_ = nullptr;
    TextField* level_ = nullptr;
    ProgressBar* expBar_ = nullptr;
    std::array<TextField*, 5> lines_{};

    RoleAssociatePanel* bonds_ = nullptr;

    Node* attributePage_ = nullptr;
    RoleNamePlate* attributeName_ = nullptr;
    std::array<TextField*, 16> attributes_{};
};

} // namespace tessarune
