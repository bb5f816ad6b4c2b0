/*
 * Takes a name and a password typed twice, and lets them pass only when registrationFault finds
 * nothing. The account then goes into the shared LoginModel before REGISTER_FINISH is emitted, so
 * a listener finds it there. Being added to or removed from the stage shows or hides the fields.
 */
#include "game/modules/login/view/RegisterPanel.h"

#include "game/global/tips/ToolTip.h"
#include "game/global/utils/ButtonUtils.h"
#include "game/global/utils/TextFieldUtil.h"
#include "game/modules/login/model/LoginModel.h"
#include "game/modules/login/model/RegistrationRules.h"
#include "game/modules/login/view/LoginParts.h"
#include "platform/controls/TextInput.h"

namespace tessarune {

namespace {

constexpr Rect WINDOW{173, 110, 720, 390};
// The boxes are 112 apart and 50 high, which leaves 62 below each of the first two for a hint 40
// high.
constexpr Rect NAME_BOX{350, 172, 490, 50};
constexpr Rect PASSWORD_BOX{350, 284, 490, 50};
constexpr Rect REPEATED_BOX{350, 396, 490, 50};
constexpr Size HINT{520, 40};
constexpr Rgb HINT_COLOR = 0xFFF0A8;

} // namespace

RegisterPanel::RegisterPanel()
{
    LoginParts::addWindow(*this, "ditu1", WINDOW);

    name_ = &LoginParts::addInputRow(*this, {"新设账号：", NAME_BOX});
    addHint(NAME_BOX, "4-20個字符，可由英文字母、数字、符号(@._)组成");
    password_ = &LoginParts::addInputRow(*this, {"新设密码：", PASSWORD_BOX, true});
    addHint(PASSWORD_BOX, "6-10個字符，可由英文字母、数字组成");
    repeated_ = &LoginParts::addInputRow(*this, {"重复密码：", REPEATED_BOX, true});

    // The finish button mirrors the back button: if that one spans 10 to 90, this one starts 90
    // from the right edge and, at equal width, ends 10 from it.
    const Rect back = ButtonUtils::makeBackBtn(*this, [this] { emit(REGISTER_BACK); }).bounds();
    ButtonUtils::makeIconBtn(*this, {SCREEN.width - back.right(), back.y}, "buttonFinish",
                             [this] { finish(); });
    on(events::ADDED_TO_STAGE, *this, [this] { showInput(); });
    on(events::REMOVED_FROM_STAGE, *this, [this] { removeInput(); });
}

void RegisterPanel::addHint(const Rect& box, std::string hint)
{
    TextFieldUtil::createTf(*this, {{box.x, box.bottom()}, HINT}, std::move(hint),
                            {.color = HINT_COLOR, .hAlign = HAlign::Left});
}

void RegisterPanel::showInput()
{
    // The texts are cleared here and not in removeInput, because hiding the fields after a finish
    // must not lose the account.
    for (TextInput* field : {name_, password_, repeated_}) {
        field->setText("");
        field->setVisible(true);
    }
}

void RegisterPanel::removeInput()
{
    for (TextInput* field : {name_, password_, repeated_})
        field->setVisible(false);
}

void RegisterPanel::finish()
{
    // A fault leaves the model and the fields as they were, so the player can correct the entry
    // and try again.
    if (const auto fault = registrationFault(name_->text(), password_->text(), repeated_->text()))
        return simpleTip(*fault);
    loginModel().currentUser = name_->text();
    loginModel().currentPws = password_->text();
    // It runs once more when the panel leaves the stage, which changes nothing on hidden fields.
    removeInput();
    emit(REGISTER_FINISH);
}

} // namespace tessarune
