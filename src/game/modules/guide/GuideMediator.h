#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/modules/guide/GuideHelper.h"

namespace tessarune {

struct FunLevelEntry;
class FunOpenTipPanel;

/// Looks after the tutorial, its fairy lines and the notice of a newly opened feature.
///
/// The notice and a tutorial never share the screen, where each would cover the other's only button: the
/// notice ends any tutorial, and none starts until the player has followed it.
class GuideMediator : public BaseMediator {
public:
    GuideMediator() : BaseMediator("GuideMediator") {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    void showGuide(int key, int taskId);
    void clearGuide();
    void showFairyLine(const std::string& id, const std::function<void()>& callback);
    void showFunOpen(const FunLevelEntry& entry);
    void leadTo(std::string_view cmd);

    GuideHelper helper_;
    Ref<Node> fairy_;
    Ref<FunOpenTipPanel> notice_;
};

} // namespace tessarune
