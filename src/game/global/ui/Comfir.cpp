/*
 * Shows one question at a time: `show` closes the previous dialog, builds a new one and wires each
 * button to close it before running its callback. Ticks of the check box are stored by key in
 * `comfirMap_`, which `show` consults before building anything.
 */
#include "game/global/ui/Comfir.h"

#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/ui/Veil.h"
#include "game/global/utils/ButtonUtils.h"
#include "game/global/utils/TextFieldUtil.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "platform/controls/CheckBox.h"

namespace tessarune {

namespace {

constexpr double VEIL_ALPHA = 0.5;
constexpr double CLOSE_TOP = -15;
constexpr Rect TEXT_BOX{0, 56, 464, 234};
constexpr double BUTTON_MARGIN = 50;
constexpr double BUTTON_TOP = 316;
constexpr Point CHECK{50, 248};
constexpr Rect CHECK_LABEL{CHECK + Point(60, 14), {156, 32}};

} // namespace

void Comfir::show(const Owner& owner, std::string_view key, std::string_view desc,
                  std::function<void()> okCallback, ComfirOptions options)
{
    // An unknown key is entered as false, so its question is asked. A remembered yes runs the
    // callback within this call and leaves any dialog on show open.
    if (options.showCheck && comfirMap_[std::string(key)]) {
        if (okCallback)
            okCallback();
        return;
    }

    // A question replaced this way gets no answer: neither of its callbacks runs.
    dispose();
    Node& dialog = layers().getPopUiLayer().add();
    dialog_ = dialog;
    key_ = key;
    resources().hold(dialog, "ui_tip");
    // Added before the window, so that it lies behind it.
    if (options.showDi)
        dialog.add<Veil>(VEIL_ALPHA);

    Node& window = dialog.add();
    const double width = window.add<Icon>("tip_di").width();
    window.centerAt(SCREEN.center());

    // The callbacks belong to this dialog's buttons, so a question asked by one of them keeps its own.
    const auto answerWith = [this, asker = Handle(owner)](std::function<void()> callback) {
        return [this, asker, callback = std::move(callback)] {
            // Closing comes first so that the callback may ask a new question; closing afterwards
            // would take that one away.
            dispose();
            // Without a callback, or once the asker is gone, the button just closes the dialog.
            if (callback && asker.active())
                callback();
        };
    };
    const auto cancel = answerWith(std::move(options.cancelCallback));

    if (options.showClose)
        ButtonUtils::makeIconBtn(window, {0, CLOSE_TOP}, "tip_close_btn", cancel).centerX(width);
    TextFieldUtil::createTf(window, TEXT_BOX, std::string(desc), {.size = 24}).centerX(width / 2);

    if (options.btnNum != 1)
        ButtonUtils::makePanelBtn(window, {BUTTON_MARGIN, BUTTON_TOP}, "取消", cancel);
    auto& ok = ButtonUtils::makePanelBtn(window, {0, BUTTON_TOP}, "确定", answerWith(std::move(okCallback)));
    if (options.btnNum == 1)
        ok.centerX(width / 2);
    else
        ok.setX(width - ok.width() - BUTTON_MARGIN);
    registerGuideTarget("BTN_OK_COMFIR", ok);

    // Over the question, whose lines may reach down beside it.
    if (options.showCheck)
        addCheck(window, key);
}

void Comfir::addCheck(Node& window, std::string_view key)
{
    auto& check = window.place<CheckBox>(CHECK);
    // The tick is stored at once, whichever button closes the dialog, and unticking stores false
    // again.
    check.on(CheckBox::CHANGE, check,
             [this, key = std::string(key)](bool ticked) { comfirMap_[key] = ticked; });
    TextFieldUtil::createTf(window, CHECK_LABEL, "今日不再提示",
                            {.hAlign = HAlign::Left, .vAlign = VAlign::Top, .isHtml = false});
}

void Comfir::dispose()
{
    dialog_.dispose();
}

void Comfir::clear()
{
    ins().dispose();
    ins().comfirMap_.clear();
}

} // namespace tessarune
