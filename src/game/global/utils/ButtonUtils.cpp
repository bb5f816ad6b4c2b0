/*
 * Places standard buttons on a parent node. `makeIconBtn` does the actual placing and hooks up the
 * handler, and the other makers end up there. `makeSingleBtn` adds the label and its style on top,
 * and `makePanelBtn` is that with the dialog skins filled in.
 */
#include "game/global/utils/ButtonUtils.h"

#include "game/global/common/GameDefaultTheme.h"

namespace tessarune::ButtonUtils {

namespace {

constexpr Point BACK_BUTTON{10, 555};

} // namespace

SingleButton& makeSingleBtn(Node& parent, Point position, const ButtonLook& look, Handler onTap)
{
    // An explicitly empty skin means the default one. The view stays valid after the temporary
    // `ButtonLook` is gone, since it points at a literal.
    const std::string_view skin = look.skin.empty() ? ButtonLook().skin : look.skin;
    SingleButton& button = makeIconBtn(parent, position, skin, std::move(onTap));
    // The skin is set a second time to bring in the pressed state, which `makeIconBtn` does not
    // know.
    button.setSkin(skin, look.downstate);
    button.setText(look.label);
    button.setFontSize(look.fontsize);
    button.setFontColor(look.fontcolor);
    button.setTextFilter(GameDefaultTheme::DropShadowFilters);
    return button;
}

SingleButton& makePanelBtn(Node& parent, Point position, std::string label, Handler onTap)
{
    const ButtonLook look{.skin = "button_2_normal", .label = std::move(label), .downstate = "button_2_down"};
    return makeSingleBtn(parent, position, look, std::move(onTap));
}

SingleButton& makeIconBtn(Node& parent, Point position, std::string_view skin, Handler onTap)
{
    auto& button = parent.place<SingleButton>(position, skin);
    // An empty handler is not registered, so the caller can attach its own later.
    if (onTap)
        button.onTriggered(button, std::move(onTap));
    return button;
}

SingleButton& makeBackBtn(Node& parent, Handler onTap)
{
    return makeIconBtn(parent, BACK_BUTTON, "buttonBack", std::move(onTap));
}

} // namespace tessarune::ButtonUtils
