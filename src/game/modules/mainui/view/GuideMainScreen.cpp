/*
 * Answers the tutorial's questions about where to point by looking up a key in one table of small
 * finder functions. A single provider is registered for the keys of the table, and it asks the
 * screen afresh at each question, so the frames follow the controls' current positions. It holds
 * the screen through a `Ref` and answers with nothing when that is empty.
 */
#include "game/modules/mainui/view/GuideMainScreen.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/global/ui/SingleButton.h"
#include "game/modules/guide/model/GuideModel.h"
#include "game/modules/mainui/view/CardViewArea.h"
#include "game/modules/mainui/view/MainScreen.h"

namespace tessarune {
namespace {

using hub::Bottom;
using hub::Top;

// Without a frame, `getTargetRect` returns no rectangle and the caller has only the control.
struct Target {
    Node* control = nullptr;
    std::optional<Rect> frame = {};
};

/// `frame` is relative to the control's position.
Target framed(Node& control, const Rect& frame)
{
    // A control at (100, 50) with the frame {-20, -4, 108, 126} gives a rectangle at (80, 46) of
    // the same size.
    return {&control, Rect(control.position() + frame.origin(), frame.size())};
}

// Both margins count on two sides: with 5 and 10, bounds of 100 by 40 become 110 by 60.
Target widened(Node& control, double across, double down)
{
    const Rect bounds = control.stageBounds();
    return {&control,
            Rect(bounds.x - across, bounds.y - down, bounds.width + 2 * across, bounds.height + 2 * down)};
}

struct Entry {
    const char* key;
    Target (*find)(MainScreen&);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constant.
constexpr Entry TARGETS[]{
    {"BTN_GUANKA",
     [](MainScreen& hub) {
         return framed(hub.getTopButton(Top::Stages), {-20, -4, 108, 126});
     }},
    {"HERO_CARD_AREA",
     [](MainScreen& hub) {
         return Target{hub.getCardView(), Rect(413, 200, 242, 320)};
     }},
    {"BTN_ZHAOMU", [](MainScreen& hub) { return Target{&hub.getBottomButton(Bottom::Tavern)}; }},
    {"BTN_SHOP",
     [](MainScreen& hub) {
         return framed(hub.btnShop(), {-60, -40, 110, 80});
     }},
    {"BTN_JUESE", [](MainScreen& hub) { return widened(hub.getBottomButton(Bottom::Heroes), 5, 10); }},
    {"XUN_BAO_MAIN_BUTTON",
     [](MainScreen& hub) {
         return framed(hub.getBtnQiyu(), {-15, -4, 90, 110});
     }},
    {"BTN_FULI",
     [](MainScreen& hub) {
         return framed(hub.getTopButton(Top::Welfare), {-15, -4, 90, 110});
     }},
    {"BTN_BAG",
     [](MainScreen& hub) {
         return framed(hub.btnBag(), {-20, -4, 90, 100});
     }},
};

// An unknown key or a null screen gives an empty target, so both getters need no checks of their
// own.
Target findTarget(MainScreen* screen, std::string_view key)
{
    for (const Entry& entry : TARGETS) {
        if (screen && key == entry.key)
            return entry.find(*screen);
    }
    return {};
}

} // namespace

void GuideMainScreen::registerFor(MainScreen& screen)
{
    const auto provider = std::make_shared<GuideMainScreen>(screen);
    for (const Entry& entry : TARGETS)
        dataProxy().guideModel().registerItem(entry.key, screen, provider);
}

GuideMainScreen::GuideMainScreen(MainScreen& screen) : screen_(screen) {}

Node* GuideMainScreen::getTarget(std::string_view key, std::string_view)
{
    return findTarget(screen_.get(), key).control;
}

std::optional<Rect> GuideMainScreen::getTargetRect(std::string_view key, std::string_view)
{
    return findTarget(screen_.get(), key).frame;
}

} // namespace tessarune
