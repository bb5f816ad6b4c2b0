/*
 * Lays out a row of messenger heads, a description, two refresh buttons and a start button. The
 * buttons only send requests; the marked head changes when `showHeadSelected` is called, which
 * moves the highlight, lifts one mask and rewrites the description together. The constructor
 * builds these parts first and selects the model's current messenger last.
 */
#include "game/modules/yuepao/view/EscortStartPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/yuepao/model/YuePaoModel.h"

namespace tessarune {

namespace {

constexpr Point FIRST_HEAD{128, 146};
constexpr double HEAD_PITCH = 166;
constexpr Rect DESCRIPTION{80, 250, 428, 104};
constexpr double RIGHT_COLUMN = 664;
constexpr Rect HINT{RIGHT_COLUMN - 120, 92, 240, 30};
constexpr double SILVER_BUTTON_TOP = 136;
constexpr double GOLD_BUTTON_TOP = 250;
constexpr Point START_CENTRE{421, 402};
constexpr Point TIP_OFFSET{20, 20};

// Kinds count from 1, so kinds 1, 2 and 3 are centred at x 128, 294 and 460.
Point headCentre(int kind)
{
    return FIRST_HEAD + Point((kind - 1) * HEAD_PITCH, 0);
}

// Having exactly the price is enough. Nothing is deducted here, and the message says only which
// currency pays.
void refreshWithSilver()
{
    if (dataProxy().mainRoleVo->getSilver() < YuePaoModel::sliverNeed)
        return simpleTip(Lang::SLIVER() + Lang::not_enough());
    connection().send(protocol::RefreshMessenger{protocol::RefreshMessenger::SILVER});
}

void refreshWithGold()
{
    if (dataProxy().mainRoleVo->getGold() < YuePaoModel::glodNeed)
        return simpleTip(Lang::yuanbao_not_enough());
    connection().send(protocol::RefreshMessenger{protocol::RefreshMessenger::GOLD});
}

} // namespace

EscortStartPanel::EscortStartPanel()
{
    for (int kind = 1; kind <= Messenger::KINDS; ++kind)
        addHead(kind);
    // It is added after the heads so that it is drawn over them, and takes no touches so that taps
    // still reach the head below.
    highlight_ = &window().add<Icon>("icon_select_guang");
    highlight_->setTouchable(false);

    window().place<ScaleIcon>(DESCRIPTION.origin(), "panel_text_di", DESCRIPTION.width, DESCRIPTION.height);
    description_ = &createTf(window(), DESCRIPTION.inflated(-14), "", {.hAlign = HAlign::Left});
    addRefreshButtons();
    makePanelBtn(window(), {}, "开始护送", [this] { start(); }).centerAt(START_CENTRE);
    // This has to come last, since it uses the highlight, the masks and the description.
    showHeadSelected(dataProxy().yuepaoModel().currentFlowerId);
}

void EscortStartPanel::addHead(int kind)
{
    const Messenger& messenger = *Messenger::ofKind(kind);
    const Point centre = headCentre(kind);
    auto& head = window().add<HeroHeadIcon>();
    head.showModel(messenger.head, messenger.frameIndex);
    head.centerAt(centre);
    head.on(events::TOUCH, *this, [&head, kind](const Touch& touch) {
        if (!touch.ended())
            return;
        // Kind 1 gets no note on how it is obtained; the others have one on a line of its own.
        const std::string source = kind > 1 ? "<br>（" + Lang::jj("tonguo_refresh_get") + "）" : "";
        ToolTip::ins().popTip(Messenger::describe(kind) + source, touch.position + TIP_OFFSET, head);
    });

    Icon& mask = window().add<Icon>("icon_hei_mask");
    mask.centerAt(centre);
    mask.setAlpha(0.6);
    // The mask covers the head, and would otherwise take the taps that open its tip.
    mask.setTouchable(false);
    masks_.push_back(&mask);

    createTf(window(), {centre.x - 60, centre.y + 56, 120, 30}, std::string(messenger.name));
    // The arrow sits halfway between this head and the one before: for kind 2 at 294 - 83 = 211.
    // The first head has none before it.
    if (kind > 1)
        window().add<Icon>("hs_jiantou").centerAt(centre - Point(HEAD_PITCH / 2, 0));
}

void EscortStartPanel::addRefreshButtons()
{
    // Both buttons share this layout, with the price 60 below the button's top, in the label's
    // colour: y 196 for silver and 310 for gold. The handlers are plain functions, as they need
    // nothing from the panel.
    const auto addButton = [this](double top, std::string label, Rgb colour, std::string price,
                                  void (*refresh)()) {
        makeSingleBtn(
            window(), {0, top},
            {.skin = "button_2_normal", .label = std::move(label), .fontsize = 24, .fontcolor = colour},
            refresh)
            .centerX(RIGHT_COLUMN);
        createTf(window(), {RIGHT_COLUMN - 90, top + 60, 180, 28}, std::move(price),
                 {.size = 20, .color = colour});
    };
    createTf(window(), HINT, "刷新可获得更好的护者", {.size = 20, .color = 0xCCCCCC});
    addButton(SILVER_BUTTON_TOP, "银两刷新", WHITE, fmt::format("({}银两)", YuePaoModel::sliverNeed),
              refreshWithSilver);
    addButton(GOLD_BUTTON_TOP, "元宝刷新", GameDefaultTheme::YELLOW_YUANBAO_UINT,
              fmt::format("({}元宝)", YuePaoModel::glodNeed), refreshWithGold);
}

void EscortStartPanel::showHeadSelected(int kind)
{
    // The fallback to 1 keeps the mask index in range and the messenger lookups below from giving
    // null.
    if (!Messenger::ofKind(kind))
        kind = 1;
    highlight_->centerAt(headCentre(kind));
    // Masks are stored from index 0: kind 2 hides the mask at index 1 and shows the others.
    for (Node* mask : masks_)
        mask->setVisible(mask != masks_.at(kind - 1));
    description_->setText(
        fmt::format("当前是{}，{}", Messenger::ofKind(kind)->name, Messenger::describe(kind)));
}

void EscortStartPanel::start()
{
    // The message names no messenger, and the window closes without waiting for a reply.
    connection().send(protocol::StartEscort{});
    hide();
}

} // namespace tessarune
