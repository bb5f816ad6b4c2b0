#pragma once

/// What nearly every screen needs, for its source file; see docs/screens.md. A header should
/// forward-declare the widgets that it points to instead.

#include "game/global/common/Config.h"
#include "game/global/common/Constants.h"
#include "game/global/common/GameDefaultTheme.h"
#include "game/global/common/Globals.h"
#include "game/global/common/Lang.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/ui/BasePanel.h"
#include "game/global/ui/Comfir.h"
#include "game/global/ui/Icon.h"
#include "game/global/ui/PanelHolder.h"
#include "game/global/ui/PopBlackPanel.h"
#include "game/global/ui/ProgressBar.h"
#include "game/global/ui/ScaleIcon.h"
#include "game/global/ui/ScrollPanel.h"
#include "game/global/ui/TabButtonBar.h"
#include "game/global/ui/TextTiao.h"
#include "game/global/ui/Veil.h"
#include "game/global/utils/ButtonUtils.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/HtmlTool.h"
#include "game/global/utils/TextFieldUtil.h"
#include "game/global/utils/TimerCall.h"
#include "platform/animation/FrameClip.h"
#include "platform/animation/Tween.h"
#include "platform/runtime/Timers.h"

#include <fmt/core.h>

namespace tessarune {

// The helpers that a layout calls on nearly every line go by their own names.
using ButtonUtils::makeIconBtn;
using ButtonUtils::makePanelBtn;
using ButtonUtils::makeSingleBtn;
using HtmlTool::getFont;
using TextFieldUtil::createTf;

} // namespace tessarune
