#pragma once

#include "game/global/ui/BasePanel.h"

#include <array>

namespace tessarune {

class FrameClip;
class RoleVo;
class TextField;
struct ItemVo;

/// The badge on an element's button that shows its level.
class LvFlag : public Node {
public:
    LvFlag();
    void setLevel(int level);

private:
    TextField* level_;
};

/// The five-elements screen: one character's element items in a ring, each upgraded for silver.
class WuxingzPanel : public BasePanel {
public:
    /// Does nothing unless the character on display holds that item.
    void showUpgraded(const std::string& itemId);

protected:
    std::string titleTextureStr() const override { return "zi_wuxing"; }
    void initUi() override;
    void onDispose() override;

private:
    static constexpr int ELEMENT_COUNT = 5;

    void addRing();
    void addLines();
    void showHero(const std::string& uid);
    std::shared_ptr<ItemVo> itemOf(int element) const;
    void select(int element);
    void showNextLevel();
    void upgrade();
    /// One clip, made at the first upgrade and started again at each one after.
    void playUpgradeEffect();

    std::shared_ptr<RoleVo> role_;
    int selected_ = 0;
    std::shared_ptr<ItemVo> item_;
    /// None while there is nothing to upgrade to.
    std::optional<int> needSilver_;
    std::optional<std::int64_t> lastPressMillis_;

    Icon* body_ = nullptr;
    Icon* highlight_ = nullptr;
    std::array<LvFlag*, ELEMENT_COUNT> flags_{};
    std::array<TextField*, 7> lines_{};
    std::shared_ptr<FrameClip> effect_;
};

} // namespace tessarune
