#pragma once

#include "core/pattern/BaseMediator.h"

namespace tessarune {

/// Celebrates a finished main task and hands it in. Tasks have no screen.
class TaskMediator : public BaseMediator {
public:
    TaskMediator() : BaseMediator("TaskMediator") {}

protected:
    void regInerestsHandlers() override;
};

} // namespace tessarune
