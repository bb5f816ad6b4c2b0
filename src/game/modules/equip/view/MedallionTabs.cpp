/*
 * Sets the buttons out from left to right and moves one shared light to the pressed button before
 * emitting its index.
 */
#include "game/modules/equip/view/MedallionTabs.h"

#include "game/global/Kit.h"

namespace tessarune {

MedallionTabs::MedallionTabs(const std::vector<std::string_view>& pictures, double pitch)
{
    Icon& light = add<Icon>("btnsub_guang");
    light.setTouchable(false);
    for (int index = 0; index < std::ssize(pictures); ++index) {
        SingleButton& button = makeIconBtn(*this, {index * pitch, 0}, pictures[index]);
        button.onTriggered(*this, [this, &light, &button, index] {
            light.centerAt(button.bounds().center());
            emit(PRESSED, index);
        });
        // Lighting the first button emits nothing, so its listener must start on index 0 by
        // itself.
        if (index == 0)
            light.centerAt(button.bounds().center());
    }
}

} // namespace tessarune
