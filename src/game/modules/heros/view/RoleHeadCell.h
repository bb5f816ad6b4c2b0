#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class HeroHeadIcon;
class Icon;
class RoleVo;
class TextField;

/// One hero in a list: head, name, level, stars, the in-team flag and a ball that counts its spare cards.
class RoleHeadCell : public Node {
public:
    explicit RoleHeadCell(bool freesHeadTexture = false, bool showsSpareCards = true);

    /// Shows a hero, which must not be null.
    void update(std::shared_ptr<RoleVo> role, bool selected);
    /// Shows the same hero again, after it has changed.
    void reset();

    /// Empty and null until a hero is shown.
    std::string getRoleUid() const;
    const std::shared_ptr<RoleVo>& getRoleVo() const { return role_; }
    /// The background, for hit tests.
    Icon* getBg() const { return litGround_; }

    void setIsSelect(bool selected);
    /// A `count` of 0 gives a ball without a number.
    void showSmallBallTip(int count = 0, double scale = 1, std::string_view skin = "tip_ball_red");
    void hideSmallBallTip();
    void updateFightFlag();

    /// Whether the in-team flag is shown.
    bool isAddFlag = false;

protected:
    void onDispose() override;

private:
    void build();
    void showStars();
    void showSpareCards();

    bool freesHeadTexture_;
    bool showsSpareCards_;
    bool selected_ = false;
    std::shared_ptr<RoleVo> role_;
    std::string firstHead_;
    Icon* litGround_ = nullptr;
    Icon* dimGround_ = nullptr;
    HeroHeadIcon* head_ = nullptr;
    TextField* name_ = nullptr;
    TextField* level_ = nullptr;
    Node* stars_ = nullptr;
    Ref<Node> ball_;
    Ref<Icon> flag_;
};

} // namespace tessarune
