#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class Quad;
class ScaleIcon;
class SingleButton;

/// The base of modal windows: a dimmed screen, a framed window in its middle, and a back button that
/// emits `events::CLOSE`. Its owner puts it on the pop-up layer, as a `PanelHolder` does.
class PopBlackPanel : public Node {
public:
    explicit PopBlackPanel(double frameWidth = 640, double frameHeight = 500, double backdropAlpha = 0.8);

    /// Where the window lies, for placing its content.
    Rect frame() const;

protected:
    /// Builds the content, right after construction. The window is there already, so the constructor of
    /// a derived class may build on it as well.
    virtual void initUi() {}
    virtual void onBtnBackTrig();

    void onCreated() override { initUi(); }

    Quad* blackDi = nullptr;
    /// The window's frame.
    ScaleIcon* kuang = nullptr;
    /// Clips the window's background, `iconPanelDi`.
    Node* bgspr = nullptr;
    Icon* iconPanelDi = nullptr;
    SingleButton* btnBack = nullptr;
};

} // namespace tessarune
