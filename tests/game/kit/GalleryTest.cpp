/*
 * Builds the kit's widgets, notices, fairy line and story talk with the game's own tables on three
 * screen sizes and inspects each scene as a player would see it. A scene is set up, given time to
 * settle, passed to one common check of fit and missing resources, and cleared before the next. If
 * a folder is named in the environment, the same check also saves a picture of the scene.
 */
#include "game/global/Kit.h"
#include "game/global/ui/AxList.h"
#include "game/global/ui/NumberShower.h"
#include "game/global/ui/ScaleButton.h"
#include "game/modules/guide/view/FairyGuide.h"
#include "game/modules/guide/view/FunOpenTipPanel.h"
#include "game/modules/mainui/model/FunLevelUtil.h"
#include "game/modules/npc/view/NpcTalk.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/runtime/Trace.h"
#include "tests/support/KitTest.h"
#include "tools/drive/Screen.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace tessarune {
namespace {

struct DeviceScreen {
    int width;
    int height;
};

// The test library finds this function by its name and signature and also uses it to name the test
// cases, which then end in 1066x640 and the like.
void PrintTo(const DeviceScreen& screen, std::ostream* out) // NOLINT(readability-identifier-naming)
{
    *out << screen.width << 'x' << screen.height;
}

bool liesOnScreen(const Rect& bounds)
{
    // Text boxes are measured in fractions of a point.
    const Rect screen = SCREEN.inflated(0.5);
    // Two opposite corners are enough, since both shapes are upright rectangles.
    return screen.contains(bounds.origin()) && screen.contains({bounds.right(), bounds.bottom()});
}

/// The kit's widgets as a player sees them, on the devices of the three common shapes. With
/// TESSARUNE_SHOTS=folder each scene is also written to SIZE/kit-NAME.png.
class Gallery : public KitTest, public testing::WithParamInterface<DeviceScreen> {
protected:
    Gallery()
    {
        // The screen size comes from the test's parameter and is set before any node is built.
        useScreen(GetParam().width, GetParam().height);
        useBakedTables();
        const auto role = std::make_shared<RoleVo>("me", "陆清风", 1, 1000);
        role->isMain = true;
        role->modelId = role->job;
        dataProxy().mainRoleVo = role;
        // Taken at the end of the set-up, so that misses recorded until then are not blamed on a
        // scene.
        missesBefore_ = diagnostics().misses;
    }

    /// Every text fits its box, and nothing leaves the design area for the bars beside it.
    void look(const std::string& scene)
    {
        // Names the scene in any failure below, because many scenes share these lines.
        SCOPED_TRACE(scene);
        wait(0.1s);
        for (const drive::Item& item : drive::Screen().visible()) {
            EXPECT_FALSE(item.overflows) << item.name << " spills out of its box";
            EXPECT_TRUE(liesOnScreen(item.bounds)) << item.name << " leaves the screen";
        }
        // The sets are compared whole, so a scene that misses something new fails here, and so do
        // the scenes after it, as the starting set is not renewed.
        EXPECT_EQ(diagnostics().misses, missesBefore_) << "a picture or text is missing";
        const char* const folder = std::getenv("TESSARUNE_SHOTS");
        // An empty variable counts the same as one that is not set.
        if (!folder || !*folder)
            return;
        // For the first screen the widgets go to folder/1066x640/kit-widgets.png.
        const auto file = std::filesystem::path(folder) /
                          fmt::format("{}x{}", GetParam().width, GetParam().height) /
                          ("kit-" + scene + ".png");
        // Creates the folder for this screen size as well, since saving needs it to exist.
        std::filesystem::create_directories(file.parent_path());
        capture().savePng(file);
    }

private:
    std::set<std::string> missesBefore_;
};

TEST_P(Gallery, EveryWidgetFitsTheScreen)
{
    // The widgets share one open panel, so the first scene also shows whether they overflow while
    // standing side by side.
    PanelHolder<BasePanel> panel{[] {}};
    Node& screen = panel.open();
    auto& tabs = screen.place<TabButtonBar>({40, 90});
    tabs.reset({"武将", "装备", "命格卡牌"});
    tabs.changeTo(1);
    // The inner markup colours just the amount, so this line also tests a text of mixed colours in
    // a fixed width.
    screen.place<TextTiao>({40, 160}, 300, "银两×" + getFont("20000", 24, "#ffff00"),
                           TextTiaoOptions{.align = HAlign::Left});
    auto& bar = screen.place<ProgressBar>({40, 220});
    bar.updatePre(80, 100);
    bar.updateValue(45, 100);
    resources().hold(screen, "number_normal");
    auto& digits = screen.place<NumberShower>({40, 270});
    digits.setAddSymbol(true);
    digits.setNumer(1280, "green");
    auto& award = makePanelBtn(screen, {400, 110}, "领取");
    award.showSmallBallTip(3);
    award.showRoundLight();
    award.showWhiteLight();
    screen.place<ScaleButton>({400, 220}, "buttonNormal", 260, 68, "购买");
    auto& menu = screen.place<AxList>({720, 90}, "panel_box", Size(280, 330), Size(240, 300));
    menu.setdata({{.text = "查看资料"}, {.text = "私聊"}, {.text = "加为好友"}});
    menu.setSelectIndex(0);
    simpleTip("获得银两×20000",
              {.isDirect = true, .dey = -1ms, .isDuihao = true, .posPoint = Point(40, 400)});
    ToolTip::ins().gainTip(getFont("经验+120", 22, "#00ff00"));
    ToolTip::ins().popTip("每次挑战消耗体力" + getFont("6", 22, "#00ff00") + "点，胜利后可获得银两与经验。",
                          {560, 440}, menu, 420);
    // Lets the tips and the popup come to rest before they are measured.
    wait(0.5s);
    look("widgets");

    // The longest form of the question, with its check box. It must be cleared after the look, or
    // it would stand over the notices that follow.
    Comfir::ins().show(screen, "gallery", "确定花费" + getFont("50元宝", 24, "#ffff00") + "刷新？", [] {},
                       {.showCheck = true});
    look("question");
    Comfir::clear();

    for (const std::string_view key :
         {FunLevelUtil::FUN_TAN_SUO, FunLevelUtil::FUN_JINGJICHANG, FunLevelUtil::FUN_YUNBIAO,
          FunLevelUtil::FUN_CHIPROB, FunLevelUtil::FUN_HUNT_MINGGE, FunLevelUtil::FUN_TOWER,
          FunLevelUtil::FUN_XUANSHANGLING, FunLevelUtil::FUN_GUANJI}) {
        // Each key must be known to FunLevelUtil, because the result is dereferenced at once. The
        // layer is emptied after each look, so that one notice cannot hide another.
        layers().getTipsLayer().add<FunOpenTipPanel>().setup(*FunLevelUtil::getFunObj(key));
        look("notice-" + std::string(key));
        layers().getTipsLayer().disposeChildren();
    }

    // A real line from the baked tables, so its true length is tested against the box.
    const StaticRow line = resources().getStaticData("xiaoxianzishuo", "14");
    layers().getTipsLayer().add<FairyGuide>(line.text("content"));
    wait(0.5s);
    look("fairy");
    layers().getTipsLayer().disposeChildren();
    // Closed first, so that the story is judged without the widgets behind it.
    panel.close();

    NpcTalk story;
    story.stroyTalkList({{"npc0052", "姜子牙", "##，封神榜上自有你的名字，随我去西岐吧。", "R"}});
    // Gives the talk time to open and its line to appear before the check.
    wait(3s);
    look("story");
}

// The three shapes are about 5:3, 4:3 and 16:9. The prefix is left empty, so the test names begin
// with Gallery.
INSTANTIATE_TEST_SUITE_P(, Gallery,
                         testing::Values(DeviceScreen{1066, 640}, DeviceScreen{1024, 768},
                                         DeviceScreen{1920, 1080}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace tessarune
