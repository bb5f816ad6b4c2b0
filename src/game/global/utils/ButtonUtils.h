#pragma once

#include "game/global/ui/SingleButton.h"

namespace tessarune {

struct ButtonLook {
    std::string_view skin = "buttonNormal";
    std::string label = " ";
    int fontsize = 26;
    Rgb fontcolor = WHITE;
    /// The skin while it is pressed; without one the button shrinks.
    std::string_view downstate = {};
};

/// Puts a standard button on `parent`, its top left corner at `position`. The handler ends with the button.
namespace ButtonUtils {

using Handler = std::function<void()>;

/// `makeSingleBtn(*this, {40, 80}, {.skin = "btn_zhaocai", .label = "招财"}, [this] { shake(); })`
SingleButton& makeSingleBtn(Node& parent, Point position, const ButtonLook& look = {}, Handler onTap = {});

/// The button of dialogs: `makePanelBtn(*this, {40, 80}, "确定", [this] { confirm(); })`
SingleButton& makePanelBtn(Node& parent, Point position, std::string label = " ", Handler onTap = {});

/// A button that is only a picture.
SingleButton& makeIconBtn(Node& parent, Point position, std::string_view skin, Handler onTap = {});

/// The back button, in the bottom left corner of the screen.
SingleButton& makeBackBtn(Node& parent, Handler onTap);

} // namespace ButtonUtils

} // namespace tessarune
