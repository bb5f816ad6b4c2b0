/*
 * Keeps a ticked state and lays out an icon with a label beside it. The setters store their values
 * and let refresh redo texture and layout, and the theme styles the box from outside on creation
 * and on arrival on a stage.
 */
#include "platform/controls/CheckBox.h"

#include "platform/controls/ControlTheme.h"

namespace tessarune {

CheckBox::CheckBox(bool selected, std::string label)
    : image_(add<Image>()), label_(add<TextField>(0, 0, std::move(label))), selected_(selected)
{
    label_.setWordWrap(false);
    label_.setVAlign(VAlign::Center);
    refresh();
    onTap(*this, [this] { toggle(); });
    on(events::ADDED_TO_STAGE, *this, [this] { ControlTheme::getInstance().apply(*this); });
}

void CheckBox::onCreated()
{
    ControlTheme::getInstance().apply(*this);
}

void CheckBox::setSelected(bool selected)
{
    selected_ = selected;
    refresh();
}

void CheckBox::setLabel(std::string label)
{
    label_.setText(std::move(label));
    refresh();
}

void CheckBox::setIcons(Texture icon, Texture selectedIcon)
{
    icon_ = std::move(icon);
    selectedIcon_ = std::move(selectedIcon);
    refresh();
}

void CheckBox::setLabelStyle(const TextFormat& format, double gap)
{
    label_.setFormat(format);
    gap_ = gap;
    refresh();
}

void CheckBox::toggle()
{
    const bool selected = !selected_;
    // The state changes before the event, so handlers read the new value from isSelected.
    setSelected(selected);
    emit(CHANGE, selected);
}

void CheckBox::refresh()
{
    image_.setTexture(selected_ ? selectedIcon_ : icon_);
    // The unticked icon sets the layout in both states, so ticking does not move the label: 30
    // wide with a gap of 8 puts it at 38.
    label_.setX(label_.text().empty() ? 0 : icon_.width() + gap_);
    label_.setSize(label_.textWidth(), icon_ ? icon_.height() : label_.textHeight());
}

} // namespace tessarune
