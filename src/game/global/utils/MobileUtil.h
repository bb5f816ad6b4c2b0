#pragma once

/// Which kind of device the game runs on; on a desktop all three are false.
namespace tessarune::MobileUtil {

bool isIOS();
bool isAndroid();
bool isMobile();

} // namespace tessarune::MobileUtil
