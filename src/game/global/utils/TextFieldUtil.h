#pragma once

#include "platform/text/TextField.h"

namespace tessarune {

class TextInput;

struct TextOptions {
    int size = 22;
    Rgb color = WHITE;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    /// With the theme's drop shadow, for text on a picture.
    bool isFilter = false;
    bool isHtml = true;
};

/// Makes the game's text fields.
namespace TextFieldUtil {

/// Puts a text on `parent`: `createTf(*this, {40, 80, 200, 32}, "战力", {.hAlign = HAlign::Left})`.
/// Touches pass through it.
TextField& createTf(Node& parent, const Rect& box, std::string str = {}, const TextOptions& options = {});

/// Puts a one-line input of at most 20 characters on `parent`. It starts with one blank and draws no frame.
TextInput& getInputTf(Node& parent, const Rect& box, int size = 26);

/// The room, in design points, that `str` takes at size 22 when wrapped at `defaultWidth`.
Size geTfSize(std::string_view str, double defaultWidth = 280, bool isHtml = false);

/// A field for the native stage, in device pixels, that wraps and takes no touches.
std::shared_ptr<TextField> getInitTextfield(double width, double height);

/// White at size 22, in device pixels.
TextFormat defaultTextFormat();

} // namespace TextFieldUtil

} // namespace tessarune
