/*
 * Declares the text strip: a scaled skin picture that creates its one text field while it is
 * constructed and lets callers change the text later.
 */
#pragma once

#include "game/global/ui/ScaleIcon.h"
#include "platform/text/TextField.h"

namespace tessarune {

struct TextTiaoOptions {
    HAlign align = HAlign::Center;
    double height = 34;
    std::string_view skin = "panel_text_di";
    Rect gridRect{10, 9, 16, 15};
    int fontsize = 24;
    Rgb color = WHITE;
};

/// A strip with one line of markup on it: `place<TextTiao>({40, 80}, 246, "银两×2000")`.
class TextTiao : public ScaleIcon {
public:
    explicit TextTiao(double width, std::string text = {}, const TextTiaoOptions& options = {});

    void setText(std::string text) { tf.setText(std::move(text)); }

    // Bound once in the constructor to the field that `addField` makes. The base is built first,
    // because `addField` reads `width()` and `height()`.
    TextField& tf;

private:
    TextField& addField(std::string text, const TextTiaoOptions& options);
};

} // namespace tessarune
