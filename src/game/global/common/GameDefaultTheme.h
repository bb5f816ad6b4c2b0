#pragma once

#include "platform/text/TextFormat.h"

#include <string>

namespace tessarune {

/// The game's named colours and text effects, and the look of the plain controls.
class GameDefaultTheme {
public:
    static constexpr char DEFAULT_FONT[] = "SimHei";
    static constexpr TextFormat defaultTextFormat{.size = 22, .color = WHITE};

    static constexpr Rgb COLOR_PURPLE = 0xCE5DD4;
    static constexpr Rgb COLOR_BLUE = 0x0099FF;
    static constexpr Rgb COLOR_GREEN = 0x38D720;
    static constexpr Rgb COLOR_ORANGE = 0xFF7E00;
    static constexpr Rgb COLOR_WHITE = 0xFFFFFF;
    static constexpr Rgb COLOR_GOLD = 0xD5B67A;
    static constexpr Rgb COLOR_COFFEE = 0x764B40;
    static constexpr Rgb COLOR_GRADE = 0xF4F3B4;
    static constexpr Rgb COLOR_GOD = 0xE9E109;
    static constexpr Rgb COLOR_HOLY = 0xDC1010;
    static constexpr Rgb PROP_COLOR = 0x00FAFD;
    static constexpr Rgb YELLOW_NORMAL = 0xFFFF00;
    static constexpr Rgb GREEN_NORAML = 0x00FF00;
    static constexpr Rgb RED_NORAML = 0xFF0000;
    static constexpr Rgb ORANGE_NORNAM = 0xFF7000;
    static constexpr Rgb PURPLE_NORNAM = 0xCD5DD4;
    static constexpr Rgb BLUE_NORNAM = 0x0099FF;
    static constexpr Rgb GRAY_NORMAL = 0x999999;
    static constexpr Rgb YELLOW_YUANBAO_UINT = 0xFFCC00;
    static constexpr Rgb BLOWN_LIGHT_UINT = 0xD5B67A;
    static constexpr Rgb BLOWN_UINT = 0x59352C;
    static constexpr Rgb COLOR_BLACK = 0x000000;
    static constexpr Rgb DISABLED_TEXT_COLOR = 0xAAB3B3;

    // The same for markup.
    static constexpr char COLOR_PURPLE_HTML[] = "#CE5DD4";
    static constexpr char COLOR_BLUE_HTML[] = "#0099FF";
    static constexpr char COLOR_GREEN_HTML[] = "#38D720";
    static constexpr char COLOR_ORANGE_HTML[] = "#FF7E00";
    static constexpr char COLOR_WHITE_HTML[] = "#FFFFFF";
    static constexpr char COLOR_GOLD_HTML[] = "#D5B67A";
    static constexpr char COLOR_COFFEE_HTML[] = "#764B40";
    static constexpr char COLOR_GRADE_HTML[] = "#F4F3B4";
    static constexpr char COLOR_GOD_HTML[] = "#E9E109";
    static constexpr char COLOR_HOLY_HTML[] = "#DC1010";
    static constexpr char PROP_COLOR_HTML[] = "#00FAFD";
    static constexpr char YELLOW_NORMAL_HTML[] = "#FFFF00";
    static constexpr char GREEN_NORAML_HTML[] = "#00FF00";
    static constexpr char RED_NORAML_HTML[] = "#FF0000";
    static constexpr char ORANGE_NORNAM_HTML[] = "#FF7000";
    static constexpr char PURPLE_NORNAM_HTML[] = "#CD5DD4";
    static constexpr char BLUE_NORNAM_HTML[] = "#0099FF";
    static constexpr char GRAY_NORMAL_HTML[] = "#999999";
    static constexpr char YELLOW_YUANBAO_HTML[] = "#FFCC00";
    static constexpr char BLOWN_LIGHT_HTML[] = "#D5B67A";

    /// A dark outline: bold, hairline, and in between.
    static constexpr TextFilter BLACK_FILTERS = TextFilter::glow(BLACK, 4, 4);
    static constexpr TextFilter BLACK_FILTERS2 = TextFilter::glow(BLACK, 1, 1);
    static constexpr TextFilter BLACK_FILTERS3 = TextFilter::glow(BLACK, 2, 2);
    /// A shadow 1 point away to the lower right, at 55 degrees, blurred over 1 point and opaque.
    static constexpr TextFilter DropShadowFilters = [] {
        constexpr Point COS_SIN_55_DEGREES{0.5736, 0.8192};
        TextFilter shadow = TextFilter::glow(BLACK, 1, 1);
        shadow.offset = COS_SIN_55_DEGREES;
        return shadow;
    }();

    /// The colour of a hero's, card's or item's quality, for markup; white below the list, red above it.
    static std::string SKILL_QUAILTY_COLOR(int quality);
    /// The same as a number.
    static Rgb SKILL_QUAILTY_COLOR2(int quality);

    /// Dresses the check boxes that are shown from now on.
    static void init();
};

} // namespace tessarune
