#include "game/global/ui/SceneWindow.h"

#include "game/global/Kit.h"

namespace tessarune {

namespace {

constexpr double FRAME_WIDTH = 4;

} // namespace

SceneWindow::SceneWindow(Size size, double shade) : size_(size)
{
    const Rect opening = Rect({}, size).inflated(-FRAME_WIDTH);
    Node& glass = add();
    glass.setClip(opening);
    view_ = &glass.add<Icon>();
    place<ScaleIcon>(opening.origin(), "panel_heidi", opening.width, opening.height).setAlpha(shade);
    add<ScaleIcon>("panel_box", Rect{8, 23, 22, 26}, size.width, size.height);
    setTouchable(false);
}

void SceneWindow::show(std::string_view field)
{
    if (field.empty() || field == view_->textureName())
        return;
    view_->reset(field);
    const Size picture = view_->texture().size();
    view_->setScale(std::max(size_.width / picture.width, size_.height / picture.height));
    view_->centerAt(Rect({}, size_).center());
}

} // namespace tessarune
