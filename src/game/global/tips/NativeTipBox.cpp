#include "game/global/tips/NativeTipBox.h"

#include "game/global/common/Config.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/F9GrideScaleBitmap.h"
#include "game/global/ui/Icon.h"
#include "game/global/utils/HtmlTool.h"
#include "game/global/utils/TextFieldUtil.h"

namespace tessarune {

namespace {

// In device pixels: only the text and the check mark grow with the screen.
constexpr Rect GRID{23, 24, 1, 1};
constexpr double WRAP_WIDTH = 450;
constexpr Point LABEL_CORNER{10, 12};
/// The label is this much larger than its text, and the box this much larger than its label.
constexpr double LABEL_PADDING = 10;
constexpr double BOX_PADDING = 20;
constexpr double MARK_LEFT = 5;
constexpr double MARK_GAP = 5;
/// In points: the height of a box of one line, on whose middle the check mark stands.
constexpr double ONE_LINE_HEIGHT = 40;

} // namespace

NativeTipBox::NativeTipBox(std::string_view markup, bool withCheckMark)
{
    const double scale = config().gameScale();
    setTouchable(false);

    auto& background = add<F9GrideScaleBitmap>(resources().makeTexture("little_tishi"), GRID);

    TextField& label = addChild(TextFieldUtil::getInitTextfield(WRAP_WIDTH, 0));
    label.setHtmlText(HtmlTool::getFont(markup));
    const Size text = label.textSize();
    label.setSize(text.width + LABEL_PADDING, text.height + LABEL_PADDING);
    label.setPosition(LABEL_CORNER);
    double width = label.width() + BOX_PADDING;

    if (withCheckMark) {
        Icon& mark = place<Icon>({MARK_LEFT, 0}, "lvduihuo");
        mark.setScale(scale);
        mark.centerY(ONE_LINE_HEIGHT * scale / 2);
        label.setX(mark.bounds().right() + MARK_GAP);
        width += mark.bounds().width;
    }

    background.setSize(width, label.height() + BOX_PADDING);
}

} // namespace tessarune
