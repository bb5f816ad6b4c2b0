/*
 * Supplies the parts that the welfare tabs share: a slot that switches between a claim button and
 * a text, the framed backdrop, the side title and the main button.
 */
#include "game/modules/recharge/view/WelfareWidgets.h"

#include "game/global/Kit.h"

namespace tessarune {

ClaimSlot::ClaimSlot(double width, std::function<void()> onClaim) : onClaim_(std::move(onClaim))
{
    // Centred on the slot's origin: a width of 184 spans -92 to 92.
    text_ = &createTf(*this, {-width / 2, -30, width, 60});
}

void ClaimSlot::showButton()
{
    // The button is made on first use and afterwards only hidden, so a pointer from `button()`
    // stays valid while the slot lives.
    if (!button_) {
        button_ = &makeSingleBtn(*this, {}, {.skin = "button_2_normal", .label = "领取"}, onClaim_);
        button_->centerAt({});
    }
    button_->setVisible(true);
    text_->setVisible(false);
}

void ClaimSlot::showText(std::string text, Rgb color)
{
    if (button_)
        button_->setVisible(false);
    text_->setVisible(true);
    text_->setColor(color);
    text_->setText(std::move(text));
}

namespace welfare {

Node& addFrame(Node& screen)
{
    constexpr double INSET = 2;
    Node& frame = screen.place(BOX.origin());
    frame.place<ScaleIcon>({INSET, INSET}, "panel_heidi", BOX.width - 2 * INSET, BOX.height - 2 * INSET);
    frame.add<ScaleIcon>("fuli_kuang", BOX.width, BOX.height);
    return frame;
}

void addSideTitle(Node& tab, std::string text)
{
    const Icon& ribbon = tab.place<Icon>({14, 0}, "title_di_left");
    // A column 40 wide around the ribbon's middle; at size 30 it has room for one character
    // across.
    createTf(tab, {ribbon.bounds().center().x - 20, 44, 40, 170}, std::move(text),
             {.size = 30, .isFilter = true});
}

SingleButton& addMainButton(Node& tab, Point top, std::string label, std::function<void()> onTap)
{
    SingleButton& button = makeSingleBtn(
        tab, top, {.skin = "btn_fuli_orange", .label = std::move(label), .fontsize = 30}, std::move(onTap));
    // `top.x` is the button's middle, not its left edge, so the button is shifted once its width
    // is known. `top.y` remains its upper edge.
    button.centerX(top.x);
    return button;
}

} // namespace welfare

} // namespace tessarune
