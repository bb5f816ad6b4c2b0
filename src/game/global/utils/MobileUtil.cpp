/*
 * Tells mobile devices apart by the kind that the runtime reports, asking it anew on each call.
 */
#include "game/global/utils/MobileUtil.h"

#include "platform/runtime/Runtime.h"

namespace tessarune::MobileUtil {

bool isIOS()
{
    return runtime().device() == DeviceKind::Ios;
}

bool isAndroid()
{
    return runtime().device() == DeviceKind::Android;
}

bool isMobile()
{
    // Another mobile kind would have to be added here.
    return isIOS() || isAndroid();
}

} // namespace tessarune::MobileUtil
