/*
 * Builds text fields and inputs and measures text. The two functions that take a parent place the
 * node there and return a reference to it. getInitTextfield instead returns a node without a
 * parent, which the caller has to keep.
 */
#include "game/global/utils/TextFieldUtil.h"

#include "game/global/common/Config.h"
#include "game/global/common/GameDefaultTheme.h"
#include "platform/controls/TextInput.h"
#include "platform/text/Markup.h"

namespace tessarune::TextFieldUtil {

namespace {

constexpr int DEFAULT_SIZE = 22;
constexpr int INPUT_MAX_CHARS = 20;
constexpr double EMPTY_TEXT_HEIGHT = 32;

} // namespace

TextField& createTf(Node& parent, const Rect& box, std::string str, const TextOptions& options)
{
    const TextFormat format{.size = options.size, .color = options.color, .align = options.hAlign};
    auto& field = parent.place<TextField>(box.origin(), box.width, box.height, std::move(str), format);
    field.setHtml(options.isHtml);
    field.setVAlign(options.vAlign);
    field.setTouchable(false);
    if (options.isFilter)
        field.setFilter(GameDefaultTheme::DropShadowFilters);
    return field;
}

TextInput& getInputTf(Node& parent, const Rect& box, int size)
{
    auto& input = parent.place<TextInput>(box.origin(), box.width, box.height, TextFormat{.size = size});
    input.setMaxChars(INPUT_MAX_CHARS);
    input.setText(" ");
    return input;
}

Size geTfSize(std::string_view str, double defaultWidth, bool isHtml)
{
    // Empty text is not laid out: it reports the full default width and a height of 32, so callers
    // still reserve one line.
    if (str.empty())
        return {defaultWidth, EMPTY_TEXT_HEIGHT};
    const TextFormat format{.size = DEFAULT_SIZE};
    const StyledText text =
        isHtml ? parseMarkup(str, format, config().gameScale()) : styledPlain(str, format);
    return TextLayout(text, defaultWidth).size();
}

std::shared_ptr<TextField> getInitTextfield(double width, double height)
{
    auto field = makeNode<TextField>(width, height, "", defaultTextFormat());
    field->setMarkupInOwnUnits(true);
    field->setTouchable(false);
    return field;
}

TextFormat defaultTextFormat()
{
    // The cast cuts the fraction off: a scale of 1.5 gives 33, and 1.3 gives 28.6, which becomes
    // 28.
    return {.size = static_cast<int>(DEFAULT_SIZE * config().gameScale())};
}

} // namespace tessarune::TextFieldUtil
