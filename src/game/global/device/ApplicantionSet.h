#pragma once

#include "platform/runtime/Owner.h"
#include "platform/runtime/Service.h"

namespace tessarune {

/// What the game does when a phone sends it to the background and brings it back.
class ApplicantionSet : public Service<ApplicantionSet>, private Owner {
public:
    /// Keeps the screen awake and installs the handlers for this kind of device.
    void mobileSet();

private:
    void onAndroidDeactivate();
    void onAndroidActivate();
    void watchAbsence();

    static void onIosActivate();
    static void scheduleReminders();

    Handle absenceWatch_;
};

} // namespace tessarune
