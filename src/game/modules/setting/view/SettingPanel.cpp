/*
 * Builds the settings panel: three rows of on/off boxes bound directly to fields of `config()`,
 * and two buttons for changing the account and for the contact popup. A tap flips the bound field,
 * redraws its row, stores all the switches and then runs the row's own action, if it has one. The
 * switches are stored once more when the panel is disposed.
 */
#include "game/modules/setting/view/SettingPanel.h"

#include "game/global/Kit.h"
#include "game/global/device/MobilePayUtil.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/login/Notifications.h"
#include "platform/controls/CheckBox.h"
#include "platform/storage/LocalStore.h"

namespace tessarune {
namespace {

constexpr Rect FRAME{183, 84, 700, 472};
constexpr double FRAME_INSET = 10;

constexpr Rect FIRST_ROW{FRAME.x + 36, FRAME.y + 36, 628, 92};
// Rows start at y 120, 224 and 328; the last ends at 420, which leaves 36 points above the buttons
// at 456.
constexpr double ROW_STEP = 104;
// Within a row.
constexpr Rect LABEL{96, 0, 210, FIRST_ROW.height};
constexpr double ON_X = 336;
constexpr double OFF_X = 476;

constexpr Point CHANGE_ACCOUNT{FRAME.center().x - 200, FRAME.bottom() - 100};
constexpr Point CONTACT{FRAME.center().x + 50, CHANGE_ACCOUNT.y};

// Reads the values from `config()`, so a change must be made there before this is called. All
// three are written together, whichever one changed.
void saveSwitches()
{
    const auto text = [](bool isOn) { return isOn ? "true" : "false"; };
    LocalStore::named("GameSetInfo")
        .setAll({{"music", text(config().musicIsOn)},
                 {"sound", text(config().soundIsOn)},
                 {"fightShowName", text(config().fightShowName)}});
}

void applyMusicSwitch()
{
    if (config().musicIsOn)
        CommonUtil::playChapterMusic(globals().currentChapter, true, true);
    else
        CommonUtil::stopChapterMusic();
}

// The connection is closed before the notification leads away from the game; the platform check
// decides between the server list and a new login.
void logOut()
{
    connection().closeConnet();
    if (MobilePayUtil::getInstance().IS_FOR_91())
        sendNotification(login::OPEN_SEVER_LIST, true);
    else
        sendNotification(login::RE_LOGIN, true);
}

/// A check box whose word is a picture, which takes its taps too.
CheckBox& addChoice(Node& row, double x, std::string_view word)
{
    auto& box = row.place<CheckBox>({x, 0});
    // Measured before the word is added, because the word becomes a child of the box and could
    // widen its bounds.
    const Rect square = box.localBounds();
    box.place<Icon>({square.right(), 0}, word).centerY(square.center().y);
    box.centerY(FIRST_ROW.height / 2);
    return box;
}

// Keeps exactly one box ticked and only the other touchable, so a tap can't leave both empty or
// both ticked.
void showChoice(CheckBox& on, CheckBox& off, bool isOn)
{
    on.setSelected(isOn);
    on.setTouchable(!isOn);
    off.setSelected(!isOn);
    off.setTouchable(isOn);
}

} // namespace

void SettingPanel::initUi()
{
    resources().hold(*this, "ui_setting");
    BasePanel::initUi();
    place<ScaleIcon>(FRAME.origin(), "panel_box", Rect(8, 23, 22, 26), FRAME.width, FRAME.height);
    const Rect hollow = FRAME.inflated(-FRAME_INSET);
    place<ScaleIcon>(hollow.origin(), "panel_heidi", Rect(9, 10, 14, 13), hollow.width, hollow.height);

    addSwitch(0, "背景音乐设置：", config().musicIsOn, applyMusicSwitch);
    addSwitch(1, "游戏音效设置：", config().soundIsOn);
    addSwitch(2, "战斗名字显示：", config().fightShowName);

    makePanelBtn(*this, CHANGE_ACCOUNT, "更换账号",
                 [this] { Comfir::ins().show(*this, "onReLoginTrig", "确定要更换账号吗？", logOut); });
    makePanelBtn(*this, CONTACT, "联系GM", [this] { gmInfo_.show(); });
}

// The handlers run long after this method has returned, so `setting` must refer to storage that
// outlives the row; `initUi` passes fields of `config()`.
void SettingPanel::addSwitch(int row, std::string label, bool& setting, void (*onChange)())
{
    Node& line = place(FIRST_ROW.origin() + Point(0, row * ROW_STEP));
    createTf(line, LABEL, std::move(label), {.size = 26, .hAlign = HAlign::Right});

    CheckBox& on = addChoice(line, ON_X, "zi_kai");
    CheckBox& off = addChoice(line, OFF_X, "zi_guan");
    showChoice(on, off, setting);
    // Only the box that is not ticked takes touches, so any change is a change of the setting.
    const auto flip = [&on, &off, &setting, onChange] {
        // The flip comes first, since both `saveSwitches` and `applyMusicSwitch` read the new
        // value from `config()`.
        setting = !setting;
        showChoice(on, off, setting);
        saveSwitches();
        if (onChange)
            onChange();
    };
    on.on(CheckBox::CHANGE, *this, flip);
    off.on(CheckBox::CHANGE, *this, flip);
}

void SettingPanel::onDispose()
{
    // The popup lies on the native stage, outside this panel. Left open, it would outlast the
    // panel and keep the display stage untouchable.
    gmInfo_.hide();
    saveSwitches();
    BasePanel::onDispose();
}

} // namespace tessarune
