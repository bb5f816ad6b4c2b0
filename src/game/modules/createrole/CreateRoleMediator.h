#pragma once

#include "core/pattern/BaseMediator.h"

namespace tessarune {

class Node;

/// Opens and closes the role-creation screen.
class CreateRoleMediator : public BaseMediator {
public:
    CreateRoleMediator() : BaseMediator("CreateRoleMediator.") {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    void show();
    void hide();

    Ref<Node> panel_;
};

} // namespace tessarune
