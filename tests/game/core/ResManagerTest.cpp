/*
 * Exercises the resource manager's sharing, freeing and loading of atlases, pictures, sounds,
 * tables and XML documents. Textures and pictures are followed through holders and page
 * references. Archive loads are asked for with a callback, and the test then waits before it looks
 * at the result. Tests that need files of their own write them under the data directory and
 * restart with it as the install directory, so the files must be in place before the restart.
 */
#include "game/global/manager/ResManager.h"

#include "game/global/common/Config.h"
#include "game/global/common/Lang.h"
#include "game/global/manager/LazyLoadingView.h"
#include "game/global/manager/WaitingManager.h"
#include "platform/audio/Mixer.h"
#include "platform/formats/Files.h"
#include "tests/support/CoreTest.h"

namespace tessarune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Resources = CoreTest;

TEST_F(Resources, AnAtlasStaysWhileAnyScreenHoldsIt)
{
    Node& first = layer().add();
    Node& second = layer().add();
    resources().hold(first, {"ui_tip", "ui_base_atlas"});
    resources().hold(second, "ui_tip");

    // The second node still holds ui_tip, so the removal asked for below must not take effect yet.
    // ui_base_atlas is expected to stay although its one holder here is gone.
    first.dispose();
    resources().removeTexture("ui_tip");
    EXPECT_TRUE(resources().hasTextureAtlas("ui_tip"));
    EXPECT_TRUE(resources().hasTextureAtlas("ui_base_atlas"));

    // Even disposing the manager leaves a held atlas usable; its frame tip_di disappears with the
    // last holder.
    resources().dispose();
    EXPECT_TRUE(resources().findTexture("tip_di"));
    second.dispose();
    EXPECT_FALSE(resources().findTexture("tip_di"));
    EXPECT_THAT(diagnostics().misses, IsEmpty());
}

TEST_F(Resources, ARegionIsTakenFromTheAtlasNamedForIt)
{
    // The combatants' atlases share the names of their frames.
    resources().hold(layer(), {"3003", "3101"});
    // Asking for 3003 again after 3101 would catch a lookup that remembers a frame by its name
    // alone.
    for (const char* atlas : {"3003", "3101", "3003"})
        EXPECT_EQ(resources().getTexture("SR000", atlas).page(), resources().makeTexture(atlas).page())
            << atlas;
}

TEST_F(Resources, APictureIsSharedWhileItIsShownAndThenFreed)
{
    Texture shown = resources().getPicture("npc0003");
    // A weak pointer does not keep the page alive, so it can tell whether the manager still does
    // once the texture is dropped.
    const std::weak_ptr page = shown.page();
    EXPECT_EQ(resources().getPicture("npc0003").page(), shown.page());
    shown = {};
    EXPECT_TRUE(page.expired());
}

TEST_F(Resources, WhatIsMissingIsNotedAndHarmless)
{
    const Texture placeholder = resources().getTexture("absent");
    EXPECT_EQ(placeholder.size(), Size(16, 16));
    EXPECT_EQ(resources().getPicture("absent"), placeholder);
    EXPECT_EQ(resources().getStaticData("heros", 1010, "name"), "");
    EXPECT_TRUE(traced("静态数据还没有初始化！"));
    EXPECT_EQ(Lang::jj("absent"), "");
    // Four lookups fail but three misses are noted: the texture and the picture named "absent"
    // share one entry.
    EXPECT_THAT(diagnostics().misses, ElementsAre("picture:absent", "table:heros", "text:absent"));
}

TEST_F(Resources, SoundsObeyTheSwitchAndNoNameLeavesItsFolder)
{
    // The secret files really exist outside the folders searched, so a refusal comes from the name
    // and not from a missing file. The file "keep" creates image/PLOV_, from which two steps up
    // lead to secret.png.
    for (const char* file : {"audio/zs_hit.mp3", "secret.mp3", "secret.png", "image/PLOV_/keep"})
        ASSERT_TRUE(writeFileAtomically(data_.path() / file, "x"));
    restart({.installDirectory = data_.path()});

    EXPECT_FALSE(resources().hasPicture("/../../secret"));
    EXPECT_FALSE(resources().playsound("../secret.mp3"));
    // The first "zs_" is a prefix and the rest names the file, so "zs_zs_hit" plays
    // audio/zs_hit.mp3.
    EXPECT_TRUE(resources().playEffectSound("zs_zs_hit"));
    config().soundIsOn = false;
    EXPECT_FALSE(resources().playEffectSound("zs_zs_hit"));
    EXPECT_THAT(Mixer::getInstance().played(), ElementsAre("zs_hit"));
}

TEST_F(Resources, RequestsForAnArchiveShareOneLoadAndTheLastToAskHearsFirst)
{
    std::vector<int> completed;
    // Set before the first request, because the table loaded below is expected in the traditional
    // script.
    config().isFanti = true;
    for (int request = 0; request < 3; ++request)
        resources().loadResList(runtime(), {"info/const_data.zip"},
                                [&completed, request] { completed.push_back(request); });
    // One that also asks for another archive hears once, when it has both.
    resources().loadResList(runtime(), {"info/const_data.zip", "info/uixml.zip"}, [&completed] {
        EXPECT_TRUE(resources().hasXml("ui_base_atlas"));
        completed.push_back(3);
    });
    wait(0.2s);

    // The three plain requests are answered in reverse order, 2, 1, 0. Request 3 still needs
    // uixml.zip, so it comes last.
    EXPECT_THAT(completed, ElementsAre(2, 1, 0, 3));
    EXPECT_EQ(std::ranges::count(traceLines_, "[下载完成]NAME=const_data,URL=info/const_data.zip,TYPE=zip"),
              1);
    EXPECT_THAT(resources().getStaticData("xiaoxianzishuo", 1, "content"), testing::HasSubstr("闖關"));
}

TEST_F(Resources, AClientStartedAgainReadsAnArchiveAnewWhenItsBytesOrItsScriptChange)
{
    // Copied before the first restart, which makes the data directory the install directory.
    const std::filesystem::path installed = runtime().installDirectory();
    const std::filesystem::path archive = data_.path() / "info/tables.zip";
    std::filesystem::create_directories(archive.parent_path());
    // The archive keeps one name throughout while its bytes or the script change, so a result
    // reused by name alone would show.
    const auto startWith = [&](const char* file, bool isFanti) {
        std::filesystem::copy_file(installed / file, archive,
                                   std::filesystem::copy_options::overwrite_existing);
        restart({.installDirectory = data_.path()});
        config().isFanti = isFanti;
        resources().loadResList(runtime(), {"info/tables.zip"}, [] {});
        wait(0.2s);
    };

    startWith("info/const_data.zip", false);
    EXPECT_THAT(resources().getStaticData("xiaoxianzishuo", 1, "content"), testing::HasSubstr("闯关"));
    // The bytes are the same as before and just the script differs, which must be enough for a new
    // reading.
    startWith("info/const_data.zip", true);
    EXPECT_THAT(resources().getStaticData("xiaoxianzishuo", 1, "content"), testing::HasSubstr("闖關"));
    // Now the bytes differ under the same script: the old table must be gone and the XML documents
    // present.
    startWith("info/uixml.zip", true);
    EXPECT_FALSE(resources().findStaticData("xiaoxianzishuo", 1));
    EXPECT_TRUE(resources().hasXml("ui_base_atlas"));
}

TEST_F(Resources, AMissingOrDamagedArchiveEndsTheWaitWithALastingTip)
{
    // The first url has no file and the second is an XML document, not a zip. The good archive
    // asked for beside them must not make the request succeed.
    for (const std::string url : {"info/absent.zip", "embed/guide.xml"}) {
        start();
        waiting().showLazyLoading();
        resources().loadResList(runtime(), {"info/uixml.zip", url}, [] { ADD_FAILURE(); });
        wait(0.2s);
        EXPECT_FALSE(LazyLoadingView::getInstance().isShown());
        // The long wait shows that the tip does not fade by itself.
        wait(10s);
        EXPECT_TRUE(shows("基础数据加载失败，请重新安装游戏")) << url;
    }
}

} // namespace
} // namespace tessarune
