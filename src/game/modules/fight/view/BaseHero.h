#pragma once

#include "platform/display/Node.h"

#include <map>

namespace tessarune {

class FrameClip;
class RoleVo;
class TextField;
class TextureAtlas;

/// A figure with a name over it, its feet at the origin. Its actions are "S" stand, "R" run, "A" attack and
/// "M" cast; it faces "R" or "L", the latter by mirroring.
class BaseHero : public Node {
public:
    const std::shared_ptr<RoleVo>& getRoleVo() const { return roleVo; }
    /// A hidden figure keeps its frame.
    void setVisible(bool shown) override;

protected:
    explicit BaseHero(std::shared_ptr<RoleVo> role);

    void onCreated() override;
    virtual void initNameLabel();
    virtual void initAvater() {}
    /// Shows the animation of the present action and facing, unless it is showing already.
    virtual void updateAvatar();
    /// Runs once, when the first animation is shown.
    virtual void updateLabelY();

    /// The height of the standing figure.
    double bodyHeight() const;
    bool hasFrames(std::string_view wantedAction) const;

    std::shared_ptr<RoleVo> roleVo;
    std::shared_ptr<const TextureAtlas> roleTextureAtlas;
    /// Null when there is no atlas to draw it from.
    FrameClip* currentAvater = nullptr;
    TextField* labelName = nullptr;
    /// Holds the body, so that what lies below and above it stays there.
    Node& bodyLayer;
    std::string action = "S";
    std::string zeroDirection = "D";

private:
    std::string animationKey(std::string_view wantedAction) const;
    FrameClip* findAnimation();

    std::map<std::string, FrameClip*> avatarList_;
    std::string trueActionDirection_;
    bool resumesWhenShown_ = false;
};

/// A `BaseHero` that loads the atlas of its record's avatar.
class PrevHero : public BaseHero {
public:
    /// An empty `direction` keeps the facing.
    void setState(std::string_view newAction, std::string_view direction = {});

protected:
    PrevHero(std::shared_ptr<RoleVo> role, std::string_view direction);

    void initAvater() override { loaderAvatar(); }
    void loaderAvatar();
};

} // namespace tessarune
