/*
 * Drives full-screen panels, pop-up windows and the question dialog through open, tap and close,
 * and checks their placement, shared resources and answers. Panels live in a `PanelHolder`, which
 * turns empty when its panel closes but keeps it while it is merely hidden. The dialog is one
 * shared `Comfir` instance, so a new question takes the place of the one before, and the fixture's
 * `answers_` records in order which callbacks ran.
 */
#include "game/global/Kit.h"
#include "game/modules/guide/model/GuideModel.h"
#include "platform/bus/Facade.h"
#include "tests/support/KitTest.h"

namespace tessarune {
namespace {

constexpr Rgb GROUND = 0x336699;

class PanelsTest : public KitTest {
protected:
    // Questions asked through here share one key, and a cancel callback passed in is overwritten.
    // A yes followed by a no leaves "yes no " in `answers_`, so a callback that ran twice or in
    // the wrong order shows up.
    void ask(std::string_view text, ComfirOptions options = {})
    {
        options.cancelCallback = [this] { answers_ += "no "; };
        Comfir::ins().show(
            asker_, "key", text, [this] { answers_ += "yes "; }, std::move(options));
    }

    Scope asker_;
    std::string answers_;
};

TEST_F(PanelsTest, TheBackButtonClosesAHeldPanelAndLeadsOn)
{
    std::string sent;
    Facade::getInstance().on(Facade::DELIVERED, asker_, [&](std::string_view name) { sent = name; });
    BasePanel::setCurrentGoto("Somewhere.SHOW");
    PanelHolder<BasePanel> holder{BasePanel::sendCurrentGoto};

    const int parts = holder.open().childCount();
    holder->hide();
    EXPECT_FALSE(shows("buttonBack"));
    // An equal count shows that opening a hidden panel does not build its parts a second time.
    EXPECT_EQ(holder.open().childCount(), parts);

    tap("buttonBack");
    EXPECT_FALSE(holder);
    EXPECT_EQ(sent, "Somewhere.SHOW");
}

TEST_F(PanelsTest, APanelsTitleStandsCentredAtItsTopAndItsBackButtonAtTheFoot)
{
    struct Titled : BasePanel {
        std::string name = "zi_shezhi";
        std::string titleTextureStr() const override { return name; }
    };
    resources().makeTexture("ui_setting");
    PanelHolder<Titled> holder;
    Titled& panel = holder.open();
    ASSERT_TRUE(shows("zi_shezhi"));
    const Rect title = find("zi_shezhi")->stageBounds();
    EXPECT_EQ(std::pair(title.center().x, title.y),
              std::pair(find("panel_base_di")->stageBounds().center().x, 6.0));
    EXPECT_EQ(find("buttonBack")->stageBounds().origin(), Point(10, 555));

    panel.name = "";
    panel.hide();
    holder.open();
    EXPECT_TRUE(shows("zi_shezhi")) << "an empty name keeps the title";

    PanelHolder<PopBlackPanel> window;
    window.open();
    // The default window is centred in an area of 1066 by 640: (1066 - 640) / 2 = 213 and (640 -
    // 500) / 2 = 70.
    EXPECT_EQ(window->frame(), Rect(213, 70, 640, 500));
    const auto* veil = dynamic_cast<const Quad*>(window->children().front().get());
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(std::pair(veil->stageBounds(), veil->alpha()), std::pair(Rect(SCREEN), 0.8));
}

TEST_F(PanelsTest, TheSharedAtlasGoesWithTheLastPanelHoweverItEnds)
{
    PanelHolder<BasePanel> screen;
    PanelHolder<PopBlackPanel> window;
    screen.open();
    EXPECT_EQ(window.open(600, 400).frame(), Rect(233, 120, 600, 400));

    screen.close();
    // The window is still open and uses the same atlas, so closing the screen must not free it.
    EXPECT_TRUE(resources().hasTextureAtlas("ui_panel_base"));
    // Ends the window from outside its holder, which must notice and turn empty, and the atlas
    // must go as well.
    layers().clearAll();
    EXPECT_FALSE(window);
    EXPECT_FALSE(resources().hasTextureAtlas("ui_panel_base"));
}

// The window's background tells that it is opaque, and so hides what lies under it from the frames drawn in
// part: it must hide it wholly, so that however the screen under the window changes, no pixel there does.
TEST_F(PanelsTest, APopUpWindowsBackgroundHidesWhatIsUnderItWholly)
{
    for (const auto& [width, height] : {std::pair{1066, 640}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        useScreen(width, height);
        Quad& ground = layer().add<Quad>(SCREEN.width, SCREEN.height, GROUND);
        PanelHolder<PopBlackPanel> window;
        window.open(600, 400);
        const Node* background = find("panel_base_di");
        ASSERT_NE(background, nullptr);
        constexpr double BORDER = 3;
        const Rect inside = window->transformToStage().apply(window->frame().inflated(-BORDER));
        const Rect hidden = stage().toDevice().apply(background->stageBounds().intersection(inside));
        const Bitmap before = capture();
        ground.setColor(0xcc3300);
        const Bitmap after = capture();
        // A point near the top edge lies under the veil but outside the window, so it must follow
        // the ground.
        EXPECT_NE(before.colorAt(width / 2, 2), after.colorAt(width / 2, 2))
            << "the veil lets the screen show";
        int changed = 0;
        for (int y = static_cast<int>(hidden.y) + 1; y < static_cast<int>(hidden.bottom()) - 1; ++y) {
            for (int x = static_cast<int>(hidden.x) + 1; x < static_cast<int>(hidden.right()) - 1; ++x)
                changed += before.colorAt(x, y) != after.colorAt(x, y);
        }
        EXPECT_EQ(changed, 0);
        EXPECT_GT(hidden.width * hidden.height, 500 * 300);
        layer().disposeChildren();
    }
}

TEST_F(PanelsTest, TheDialogLaysItsPartsOutFromItsPictureWithTheTickOverTheQuestion)
{
    ask("问", {.showCheck = true});
    const Node& picture = *find("tip_di");
    const Node& window = *picture.parent();
    const double width = picture.width();
    EXPECT_EQ(picture.boundsIn(*window.parent()).origin(),
              SCREEN.center() - Point(width / 2, picture.height() / 2));
    const auto place = [&](std::string_view name) { return find(name)->boundsIn(window); };
    // Climbs from a named picture or label to the direct child of the window that holds it, so a
    // button is measured whole. The name must be shown inside this window, or the climb runs past
    // the root.
    const auto part = [&](std::string_view name) {
        const Node* node = find(name);
        while (node->parent() != &window)
            node = node->parent();
        return node;
    };
    EXPECT_EQ(place("问"), Rect((width - 464) / 2, 56, 464, 234));
    const Rect close = part("tip_close_btn")->boundsIn(window);
    EXPECT_EQ(std::pair(close.center().x, close.y), std::pair(width, -15.0));
    const Rect cancel = part("取消")->boundsIn(window);
    const Rect ok = part("确定")->boundsIn(window);
    EXPECT_EQ(cancel.origin(), Point(50, 316));
    EXPECT_EQ(ok.origin(), Point(width - ok.width - 50, 316));
    EXPECT_EQ(part("check_kuang_0")->boundsIn(window).origin(), Point(50, 248));
    EXPECT_EQ(place("今日不再提示"), Rect(110, 262, 156, 32));
    // The question reaches down to 56 + 234 = 290 and the tick box starts at 248, so their rows
    // overlap and the tick box must come later in the child order to lie on top.
    EXPECT_GT(window.childIndex(*part("check_kuang_0")), window.childIndex(*part("问")));
    const auto* veil = dynamic_cast<const Quad*>(window.parent()->children().front().get());
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->alpha(), 0.5);
}

TEST_F(PanelsTest, TheDialogLeavesOutWhatItIsAskedTo)
{
    ask("独自", {.btnNum = 1, .showDi = false, .showClose = false});
    EXPECT_FALSE(shows("tip_close_btn") || shows("取消"));
    const Node& picture = *find("tip_di");
    const Node& ok = *find("确定")->parent();
    EXPECT_EQ(ok.boundsIn(picture).center().x, picture.width() / 2);
    EXPECT_EQ(dynamic_cast<const Quad*>(picture.parent()->parent()->children().front().get()), nullptr);
}

TEST_F(PanelsTest, AQuestionIsAnsweredOnceAndANewOneReplacesIt)
{
    Comfir::ins().show(asker_, "old", "旧", [this] { answers_ += "old "; });
    // The old question is dropped without running its callback, since "old " never reaches
    // `answers_`.
    ask("新", {.btnNum = 1});
    EXPECT_FALSE(shows("旧") || shows("取消"));
    EXPECT_TRUE(dataProxy().guideModel().getItem("BTN_OK_COMFIR"));
    tap("确定");
    EXPECT_FALSE(dataProxy().guideModel().getItem("BTN_OK_COMFIR"));

    ask("再问");
    // Closing by the corner button counts as a no.
    tap("tip_close_btn");
    EXPECT_EQ(answers_, "yes no ");
    EXPECT_FALSE(resources().hasTextureAtlas("ui_tip"));
}

TEST_F(PanelsTest, AQuestionAskedByAnAnswerKeepsItsOwnCallbacks)
{
    // The second question is asked while the first one's callback is still running. Clearing the
    // callbacks after that call would wipe those of the new question and leave `answers_` empty.
    Comfir::ins().show(asker_, "first", "一", [this] { ask("二"); });
    tap("确定");
    tap("确定");
    EXPECT_EQ(answers_, "yes ");
}

TEST_F(PanelsTest, NoAnswerReachesAnAskerThatIsGone)
{
    ask("问");
    asker_.reset();
    tap("确定");
    EXPECT_EQ(answers_, "");
    EXPECT_FALSE(Comfir::ins().isShown());
}

TEST_F(PanelsTest, ATickedQuestionAnswersItselfUntilTheLogOut)
{
    ask("问", {.showCheck = true});
    EXPECT_EQ(find("问")->bounds().size(), Size(464, 234));
    tap("check_kuang_0");
    // The tick counts even when the answer is no, and the next ticked question under that key is
    // answered yes at once without being shown.
    tap("取消");
    ask("问", {.showCheck = true});
    EXPECT_EQ(answers_, "no yes ");
    EXPECT_FALSE(Comfir::ins().isShown());

    // A question without a tick box is shown although the same key was ticked.
    ask("没有勾选框");
    EXPECT_TRUE(Comfir::ins().isShown());
    Comfir::clear();
    ask("问", {.showCheck = true});
    EXPECT_TRUE(shows("问"));
    EXPECT_EQ(answers_, "no yes ");
}

} // namespace
} // namespace tessarune
