#include "game/modules/yuepao/view/EscortPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/yuepao/view/EscortRobPanel.h"
#include "game/modules/yuepao/view/EscortRole.h"
#include "game/modules/yuepao/view/EscortStartPanel.h"
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

namespace {

constexpr Point MY_PLACE{611, 385};
/// The last of the other players' places is the player's own, for as long as that is not needed.
constexpr Point PLACES[] = {{390, 466},  {419, 230}, {746, 234}, {992, 235}, {150, 420},
                            {1007, 414}, {839, 487}, {170, 236}, MY_PLACE};
constexpr double ROAD_STEP = 2;

constexpr Point REPUTATION{10, 10};
constexpr Rect REPUTATION_TEXT{62, 14, 180, 40};
constexpr Rect CENTRE{413, 0, 240, 76};
constexpr Rect ROBS{846, 14, 210, 40};
constexpr Point START_BUTTON{926, 504};
constexpr Rect HELP{566, 548, 494, 88};
constexpr Rect REPORT_LINES{333, 474, 400, 66};
constexpr double REPORT_LINE_HEIGHT = 32;
constexpr std::size_t REPORT_ENTRIES = 10;

YuePaoModel& model()
{
    return dataProxy().yuepaoModel();
}

std::string leftOf(int most, int used)
{
    return getFont(fmt::format("{}/{}", std::max<std::int64_t>(0, std::int64_t{most} - used), most), 22,
                   "#00ff00");
}

std::string reportLine(const protocol::EscortRobbed& report)
{
    const std::string name = getFont("<u>" + report.name.markup() + "</u>", 22, "#ffff00");
    if (report.meili > 0)
        return "你被" + name + "抢走了" + getFont(report.meili, 22, "#00ff00") + "声望";
    return name + Lang::jj("try_rob_you_but_fail");
}

} // namespace

/// The two copies of the road, which between them always fill the screen with an opaque picture, and so
/// spare drawing the screens behind it. They are the layer under all that walks on them.
class EscortPanel::Road : public Node {
public:
    Road()
    {
        for (Image*& copy : copies_) {
            copy = &add<Icon>("yuepaobg");
            copy->setScale(SCREEN.height / copy->height());
            // The road draws them itself, around what is hidden.
            copy->setVisible(false);
        }
        copies_[1]->setX(copies_[0]->width());
    }

    /// Moves it on by `step` to the left.
    void scroll(double step)
    {
        const double width = copies_[0]->width();
        double x = copies_[0]->x() - step;
        if (x <= -width)
            x += width;
        copies_[0]->setX(x);
        copies_[1]->setX(x + width);
        // Hidden, the copies do not ask for a redraw themselves.
        invalidate();
    }

    std::string shownPicture() const override { return copies_[0]->shownPicture(); }

protected:
    // The copies are hidden, so the road takes the touches on them, as they would.
    std::optional<Rect> contentBounds() const override
    {
        return copies_[0]->bounds().united(copies_[1]->bounds());
    }

    // The road is the layer under all that moves on it, and moves by whole pixels.
    void paint(Painter& painter) override { painter.endLayer(drawCopies(painter)); }

private:
    // As each copy would draw itself, but placed on the output's pixels the same way in every frame: the
    // first copy's texels start at the same part of a pixel, and both are as wide as a whole number of the
    // rasteriser's steps, so that its corners stay numbers that the rasteriser is given exactly. The road
    // then moves by whole pixels, each frame's pixels are the last frame's moved, and the renderer can move
    // them. Gives where the first copy's texels start, in output pixels.
    Point drawCopies(Painter& painter) const
    {
        const Transform& toOutput = painter.state().transform;
        const Texture& texture = copies_[0]->texture();
        Transform shown = toOutput * copies_[0]->transform();
        const double width = texture.width();
        const Rect& texels = texture.region();
        const Rect& trimmed = texture.trimmed();
        if (shown.b == 0 && shown.c == 0 && shown.a > 0 && shown.d > 0 && width > 0 && !texels.empty() &&
            !trimmed.empty()) {
            const double across = texels.width / trimmed.width;
            const double down = texels.height / trimmed.height;
            shown.a = evenly(shown.a / across) * across;
            shown.d = evenly(shown.d / down) * down;
            shown.a = std::round(shown.a * width * SUBPIXELS) / SUBPIXELS / width;
            const Point first = shown.apply(trimmed.origin());
            const double x = onPixels(first.x, shown.a / across, phases_[0]);
            const double y = onPixels(first.y, shown.d / down, phases_[1]);
            shown.tx += x - first.x;
            shown.ty += y - first.y;
        }
        const Transform toCopy = toOutput.inverted();
        for (std::size_t copy = 0; copy < copies_.size(); ++copy) {
            const Painter::State outer = painter.state();
            Transform placed = shown;
            placed.tx += static_cast<double>(copy) * shown.a * width;
            if (painter.enter(toCopy * placed, 1, std::nullopt))
                painter.draw(texture, Rect({}, texture.size()));
            painter.restore(outer);
        }
        return shown.apply(texture.trimmed().origin());
    }

    /// Near `scale` pixels a texel, a whole number of eighths of a pixel a texel or of a texel a pixel, so
    /// that the centres of the pixels fall on few places between the edges of the texels, and can be kept
    /// clear of them. Never less than `scale`: the road is as high as the screen, and a smaller one would
    /// leave rows under it unpainted.
    static double evenly(double scale)
    {
        const double eighths = std::ceil(scale * EIGHTHS - ROUNDING) / EIGHTHS;
        const double inverse = EIGHTHS / std::floor(EIGHTHS / scale + ROUNDING);
        const double nearer = std::min(eighths, inverse);
        return nearer >= scale * (1 - ROUNDING) ? nearer : scale;
    }

    /// The part of a pixel that the texels' edges start at, found for a scale.
    struct Phase {
        double scale = 0;
        double part = 0;
    };

    /// Where the edge of the first texel goes near `at`, at `scale` pixels a texel: the same part of a pixel
    /// wherever it is, the one that keeps the centres of the pixels farthest from the edges between texels.
    /// A pixel whose centre lies on such an edge is one that the rasteriser filters from either side, as it
    /// happens, and so not the same wherever the picture lies.
    static double onPixels(double at, double scale, Phase& phase)
    {
        if (scale != phase.scale) {
            phase.scale = scale;
            double widest = -1;
            for (int step = 0; step < PHASES; ++step) {
                const double part = static_cast<double>(step) / PHASES;
                double nearest = 1;
                for (int pixel = 0; pixel < PIXELS_WEIGHED; ++pixel) {
                    const double texel = (pixel + 0.5 - part) / scale;
                    nearest = std::min(nearest, std::abs(texel - std::round(texel)));
                }
                if (nearest > widest) {
                    widest = nearest;
                    phase.part = part;
                }
            }
        }
        return std::round(at - phase.part) + phase.part;
    }

    /// The steps of a pixel that the rasteriser places corners on.
    static constexpr double SUBPIXELS = 256;
    static constexpr double EIGHTHS = 8;
    /// How far from one of those steps a scale asked for may lie and still be taken for it.
    static constexpr double ROUNDING = 1e-9;
    /// The parts of a pixel that the road may start at, and how many pixels weigh them.
    static constexpr int PHASES = 32;
    static constexpr int PIXELS_WEIGHED = 512;

    std::array<Image*, 2> copies_{};
    /// Across and down, for the scale last drawn at.
    mutable std::array<Phase, 2> phases_{};
};

EscortPanel::EscortPanel()
{
    resources().hold(*this, {"yuepaobg", "ui_escort"});
    road_ = &add<Road>();
    figureLayer_ = &add();
    addCounters();
    addControls();
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
}

void EscortPanel::addCounters()
{
    place<Icon>(REPUTATION, "hs_shengwang_di");
    reputation_ = &createTf(*this, REPUTATION_TEXT, "", {.hAlign = HAlign::Left});
    updateReputation();

    place<Icon>(CENTRE.origin(), "hs_center_di");
    centre_ =
        &createTf(*this, CENTRE.inflated(-6), "剩余护送次数：<br>" + leftOf(YuePaoModel::YUEPAO_MAX, 0));
    place<Icon>(ROBS.origin(), "hs_text_di");
    robs_ = &createTf(*this, ROBS, "打劫次数：" + leftOf(YuePaoModel::ROB_MAX, 0));
}

void EscortPanel::addControls()
{
    ButtonUtils::makeBackBtn(*this, [this] { emit(events::CLOSE); });
    startButton_ = &makeIconBtn(*this, START_BUTTON, "btn_hs", [this] { onStartTapped(); });
    help_ = &createTf(
        *this, HELP,
        "1.护送开始后，可以点击返回，去做其他事情。<br>2.护送会自动完成，完成之后，奖励会自动获得。<br>"
        "3.点击其他护送，可进行抢劫。",
        {.color = 0xDDDDDD, .hAlign = HAlign::Left});
    help_->setFilter(GameDefaultTheme::BLACK_FILTERS);
    help_->setVisible(false);

    report_ = &add();
    report_->add<Icon>("hs_bottom_di").centerAt(REPORT_LINES.center());
    reportLines_ = &report_->place<ScrollPanel>(REPORT_LINES.origin(), ScrollPanel::VERTICAL_ONLY,
                                                REPORT_LINES.width, REPORT_LINES.height);
    report_->setVisible(false);
}

void EscortPanel::setup()
{
    layers().getMainUiLayer().addChild(*this);
    running_.cancel();
    running_ = onFrame([this](double) { advance(); });
}

void EscortPanel::onDispose()
{
    if (startPanel)
        startPanel->dispose();
    if (robPanel_)
        robPanel_->dispose();
}

void EscortPanel::reset()
{
    updateDajieNum();
    updateYuepaoNum();
    updateReputation();

    figures_.clear();
    figureLayer_->disposeChildren();
    std::ranges::stable_sort(model().girls, {},
                             [](const auto& girl) { return std::pair(!girl->isSelf, girl->remainTime); });
    for (const auto& girl : model().girls)
        addFigure(girl);
    onFiguresChanged();
}

void EscortPanel::update(const std::shared_ptr<YuePaoGirlVo>& girl)
{
    for (EscortRole* figure : figures_) {
        if (figure->data()->uuid == girl->uuid)
            return figure->reset(girl);
    }
    addFigure(girl);
    onFiguresChanged();
}

void EscortPanel::addFigure(const std::shared_ptr<YuePaoGirlVo>& girl)
{
    const std::optional<Point> place = girl->isSelf ? MY_PLACE : freePlace();
    if (!place)
        return;
    if (EscortRole* inTheWay = figureAt(*place))
        dropFigure(inTheWay);

    EscortRole& figure = figureLayer_->place<EscortRole>(*place, girl);
    const auto behind = std::ranges::count_if(
        figureLayer_->children(), [&figure](const auto& other) { return other->y() < figure.y(); });
    figureLayer_->addChildAt(figure, static_cast<int>(behind));
    figures_.push_back(&figure);
    if (girl->isSelf)
        mySelf_ = figure;
}

std::optional<Point> EscortPanel::freePlace() const
{
    for (const Point place : PLACES) {
        if (!figureAt(place))
            return place;
    }
    return std::nullopt;
}

EscortRole* EscortPanel::figureAt(Point place) const
{
    if (mySelf_ && place == MY_PLACE)
        return mySelf_.get();
    const auto found = std::ranges::find(figures_, place, &Node::position);
    return found == figures_.end() ? nullptr : *found;
}

void EscortPanel::dropFigure(EscortRole* figure)
{
    std::erase(figures_, figure);
    figure->dispose();
}

void EscortPanel::removeGirl(const std::string& uuid)
{
    const auto found = std::ranges::find_if(
        figures_, [&uuid](const EscortRole* figure) { return figure->data()->uuid == uuid; });
    if (found == figures_.end())
        return;

    if (EscortRole* figure = *found; figure->isMyself()) {
        figures_.erase(found);
        figure->stand();
    } else {
        dropFigure(figure);
    }
    onFiguresChanged();
}

void EscortPanel::onFiguresChanged()
{
    startButton_->setVisible(!mySelf_);
    help_->setVisible(static_cast<bool>(mySelf_));
    showOwnTime();
    if (figures_.empty())
        running_.cancel();
    else if (!running_.active())
        running_ = onFrame([this](double) { advance(); });
}

void EscortPanel::advance()
{
    road_->scroll(ROAD_STEP);
    showOwnTime();
    for (EscortRole* figure : figures_) {
        if (figure->secondsLeft() == 0 && !std::exchange(figure->isCheckIng, true))
            connection().send(protocol::CheckEscortEnd{figure->data()->uuid});
    }
}

void EscortPanel::showOwnTime()
{
    if (mySelf_)
        centre_->setText("护送剩余时间<br>" +
                         getFont(CommonUtil::parseTime(mySelf_->secondsLeft(), 2), 22, "#ffff00"));
}

void EscortPanel::updateYuepaoNum()
{
    centre_->setText("剩余护送次数：<br>" + leftOf(YuePaoModel::YUEPAO_MAX, model().yuepaoNum));
}

void EscortPanel::updateDajieNum()
{
    robs_->setText("打劫次数：" + leftOf(YuePaoModel::ROB_MAX, model().robNum));
}

void EscortPanel::updateReputation()
{
    reputation_->setText("声望：" + getFont(globals().reputation, 22, "#00ff00"));
}

void EscortPanel::updateFightRpts()
{
    const auto& reports = model().rptArr;
    report_->setVisible(!reports.empty());
    reportLines_->disposeChildren();
    for (std::size_t index = 0; index < std::min(reports.size(), REPORT_ENTRIES); ++index) {
        createTf(*reportLines_, {0, index * REPORT_LINE_HEIGHT, REPORT_LINES.width, REPORT_LINE_HEIGHT},
                 reportLine(reports[index]));
    }
}

void EscortPanel::finish(int reward) const
{
    simpleTip(fmt::format("护送完成，获得:声望*{}", reward), {.dey = 4000ms});
}

void EscortPanel::onTouch(const Touch& touch)
{
    if (!touch.ended())
        return;
    for (const EscortRole* figure : figures_) {
        if (figure->isMyself() || !figure->touchRect().contains(figure->stageToLocal(touch.position)))
            continue;
        if (!robPanel_)
            robPanel_ = makeNode<EscortRobPanel>();
        robPanel_->update(figure->data());
        return robPanel_->show();
    }
}

void EscortPanel::onStartTapped()
{
    if (model().yuepaoNum >= YuePaoModel::YUEPAO_MAX)
        return simpleTip("今日护送次数已经用完");
    if (!startPanel)
        startPanel = makeNode<EscortStartPanel>();
    startPanel->show();
}

void EscortPanel::closeStartPanel()
{
    if (startPanel)
        startPanel->hide();
}

} // namespace tessarune
