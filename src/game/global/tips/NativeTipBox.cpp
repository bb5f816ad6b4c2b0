#include "game/global/tips/NativeTipBox.h"

#include "game/global/common/Config.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/F9GrideScaleBitmap.h"
#include "game/global/ui/Icon.h"
#include "game/global/utils/HtmlTool.h"
#include "game/global/utils/TextFieldUtil.h"

namespace tessarune {

namespace {

// In design points.
constexpr Rect GRID{23, 24, 1, 1};
constexpr double WRAP_WIDTH = 450;
constexpr double PADDING = 15;
constexpr double MARK_GAP = 5;

} // namespace

NativeTipBox::NativeTipBox(std::string_view markup, bool withCheckMark)
{
    const double scale = config().gameScale();
    setTouchable(false);

    auto& background = add<F9GrideScaleBitmap>(resources().makeTexture("little_tishi"), GRID);

    TextField& label = addChild(TextFieldUtil::getInitTextfield(WRAP_WIDTH * scale, 0));
    label.setHtmlText(HtmlTool::getFont(markup));
    const Size text = label.textSize();
    label.setSize(text.width + 1, text.height);
    label.setPosition(PADDING * scale, PADDING * scale);

    if (withCheckMark) {
        Icon& mark = place<Icon>(label.position(), "lvduihuo");
        mark.setScale(scale);
        mark.centerY(label.bounds().center().y);
        label.setX(mark.bounds().right() + MARK_GAP * scale);
    }

    // Sized in points and then scaled, so that its border keeps its proportions on every screen.
    background.setSize(label.bounds().right() / scale + PADDING, label.bounds().bottom() / scale + PADDING);
    background.setScale(scale);
}

} // namespace tessarune
