/*
 * Gives full-screen panels a build-once life: the first `setup` builds, later ones refresh the
 * title, and `hide` merely detaches the node with its children intact. Beside that it keeps one
 * notification name shared by all panels.
 */
#include "game/global/ui/BasePanel.h"

#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/utils/ButtonUtils.h"

namespace tessarune {

namespace {

constexpr std::string_view ATLAS = "ui_panel_base";
constexpr double TITLE_TOP = 6;

struct PanelRoute : Service<PanelRoute> {
    std::string currentGoto;
};

} // namespace

const std::string& BasePanel::CURRENT_GOTO()
{
    return PanelRoute::getInstance().currentGoto;
}

void BasePanel::setCurrentGoto(std::string_view name)
{
    PanelRoute::getInstance().currentGoto = name;
}

void BasePanel::sendCurrentGoto()
{
    // A copy, because the screen that opens may set the next one.
    if (const std::string name = CURRENT_GOTO(); !name.empty())
        sendNotificationNamed(name);
}

void BasePanel::setup()
{
    // `built_` is set before `initUi` runs; the exchange returns the old value, false on the first
    // call.
    if (std::exchange(built_, true))
        resetTitle();
    else
        initUi();
    layer().addChild(*this);
}

void BasePanel::hide()
{
    removeFromParent();
}

void BasePanel::initUi()
{
    resources().hold(*this, ATLAS);
    bg = &add<Icon>("panel_base_di");
    bg->sendToBack();
    // It stays while what the panel shows changes over it.
    bg->setLayer(true);
    resetTitle();
    btnBack = &ButtonUtils::makeBackBtn(*this, [this] { onBtnBackTrig(); });
}

Node& BasePanel::layer() const
{
    return layers().getMainUiLayer();
}

void BasePanel::onBtnBackTrig()
{
    emit(events::CLOSE);
}

void BasePanel::resetTitle()
{
    const std::string name = titleTextureStr();
    // Before `initUi` has made the background there is nothing to centre on, so the call does
    // nothing.
    if (name.empty() || !bg)
        return;
    // Made on demand, so a panel whose name was empty at first can still get a title later.
    if (!title)
        title = &place<Icon>({0, TITLE_TOP});
    title->reset(name);
    title->centerX(bg->bounds().center().x);
    title->bringToFront();
}

void BasePanel::onDispose()
{
    // A panel that was never set up skips the clean-up.
    if (built_)
        disposeTexture();
}

} // namespace tessarune
