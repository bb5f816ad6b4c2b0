#pragma once

#include "platform/bus/Notification.h"
#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class SingleButton;

/// The base of the full-screen features: the shared background, a title picture, and a back button that
/// emits `events::CLOSE`. A mediator keeps one in a `PanelHolder`.
class BasePanel : public Node {
public:
    /// The name of the notification that leads on when a full-screen panel has closed. Whoever opens a
    /// feature sets it first; the last writer wins, and a log-out does not reset it.
    static const std::string& CURRENT_GOTO();
    static void setCurrentGoto(std::string_view name);
    template <class... Args>
    static void setCurrentGoto(const Notification<Args...>& notification)
    {
        setCurrentGoto(notification.name);
    }
    /// Sends the notification named by `CURRENT_GOTO`, if one was set.
    static void sendCurrentGoto();

    /// Puts the panel on top of its layer. Only the first call builds it, with `initUi`.
    virtual void setup();
    /// Takes it off the display, whole, until the next `setup`.
    virtual void hide();

protected:
    /// Builds the panel, once. An override calls this one first.
    virtual void initUi();
    /// The name of the title picture; empty for none.
    virtual std::string titleTextureStr() const { return {}; }
    /// Where `setup` puts the panel: the main interface layer.
    virtual Node& layer() const;
    virtual void onBtnBackTrig();
    /// Runs when the panel is disposed, to free what it made. Atlases that it holds (`ResManager::hold`)
    /// need nothing here; the shared one goes with the last panel.
    virtual void disposeTexture() {}

    /// Shows the picture that `titleTextureStr` names now; an empty name keeps the present one.
    void resetTitle();

    void onDispose() override;

    Icon* bg = nullptr;
    Icon* title = nullptr;
    SingleButton* btnBack = nullptr;

private:
    bool built_ = false;
};

} // namespace tessarune
