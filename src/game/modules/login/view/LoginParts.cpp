/*
 * Builds the input rows, buttons and window frames of the login screens, so that they share one
 * look. Each function adds its pieces to the given parent; the references returned let the caller
 * adjust a control or read it later.
 */
#include "game/modules/login/view/LoginParts.h"

#include "game/global/common/GameDefaultTheme.h"
#include "game/global/ui/ScaleIcon.h"
#include "game/global/utils/ButtonUtils.h"
#include "game/global/utils/TextFieldUtil.h"
#include "platform/controls/TextInput.h"

namespace tessarune::LoginParts {

namespace {

constexpr double LABEL_WIDTH = 140;
constexpr double FIELD_INSET_X = 9;
constexpr double NAME_INSET_Y = 3;
constexpr double PASSWORD_INSET_Y = 6;
constexpr double FIELD_HEIGHT = 40;
/// Leaves room for the drop-down arrow.
constexpr double FIELD_MARGIN = 60;

} // namespace

// For a box at x 416 that is 318 wide, the label runs from 276 to 416 and the field from 425 to
// 683, as 318 - 60 = 258.
TextInput& addInputRow(Node& parent, const InputRow& row)
{
    const Rect& box = row.box;
    TextFieldUtil::createTf(parent, {box.x - LABEL_WIDTH, box.y, LABEL_WIDTH, box.height}, row.label,
                            {.size = 26, .hAlign = HAlign::Right, .isFilter = true});
    // Added before the field, so that it lies behind it.
    auto& frame = parent.place<ScaleIcon>(box.origin(), "di_input", box.width, box.height);

    const Point inset{FIELD_INSET_X, row.isPassword ? PASSWORD_INSET_Y : NAME_INSET_Y};
    auto& field =
        TextFieldUtil::getInputTf(parent, {box.origin() + inset, {box.width - FIELD_MARGIN, FIELD_HEIGHT}});
    field.setText("");
    field.setPassword(row.isPassword);
    // The field is smaller than its frame, so a tap on the rest of the frame has to focus it too.
    // The field owns the handler, which captures it by reference.
    frame.onTap(field, [&field] { field.focus(); });
    return field;
}

SingleButton& addButton(Node& parent, Point center, std::string label, std::function<void()> onTap)
{
    // Made at the origin first, since centring needs the finished button's size.
    auto& button = ButtonUtils::makeSingleBtn(parent, {}, {.label = std::move(label)}, std::move(onTap));
    button.setTextFilter(GameDefaultTheme::DropShadowFilters);
    button.centerAt(center);
    return button;
}

void addWindow(Node& parent, std::string_view skin, const Rect& box)
{
    parent.place<ScaleIcon>(box.origin(), skin, box.width, box.height);
}

} // namespace tessarune::LoginParts
