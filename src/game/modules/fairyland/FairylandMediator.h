#pragma once

#include "core/pattern/BaseMediator.h"

namespace tessarune {

/// Accepts the notifications of the retired fairyland mode, which has no screen left to show.
class FairylandMediator : public BaseMediator {
public:
    FairylandMediator() : BaseMediator("FairylandMediator") {}

protected:
    void regInerestsHandlers() override
    {
        for (const char* name :
             {"FairylandMediatorshow", "FairylandMediatorhide", "FairylandMediatorSHOW_DETAIL",
              "FairylandMediatorRESET_BOSS_AVATAR", "FairylandMediatorREMOVE_BOSS_AVATAR",
              "FairylandMediatorWIPE_APPEND", "FairylandMediatorWIPE"})
            addHandler(Notification<>{name}, [] {});
    }
};

} // namespace tessarune
