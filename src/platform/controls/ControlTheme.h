#pragma once

#include "platform/runtime/Service.h"

#include <functional>

namespace tessarune {

class CheckBox;

/// The looks that the game gives to the controls that have none of their own.
class ControlTheme : public Service<ControlTheme> {
public:
    /// Runs for each check box when it is made, and again whenever it is added to a stage.
    void setCheckBoxStyle(std::function<void(CheckBox&)> style) { checkBoxStyle_ = std::move(style); }

    void apply(CheckBox& box) const
    {
        if (checkBoxStyle_)
            checkBoxStyle_(box);
    }

private:
    std::function<void(CheckBox&)> checkBoxStyle_;
};

} // namespace tessarune
