#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessarune {

/// One step of a tutorial: an `item` of content/documents/guide.xml. An absent text is empty.
struct GuideStep {
    /// The key of the target, or the mark of a fairy line.
    std::string name;
    /// Passed to the target's provider.
    std::string value;
    /// For a fairy line, its row of the table "xiaoxianzishuo".
    std::string text;

    // The step is done by this notification, else by this event, else by a tap on the target.
    std::string cmd;
    std::string event;
    std::string eventParam;

    /// On the first step: the feature that must be open.
    std::optional<int> fun;
    /// Skip the step when nothing is registered under its key.
    bool jump = false;

    // When the step is done: the tutorial to report as finished, and a notification to send.
    std::optional<int> submit;
    std::string send;
    std::optional<int> sendParam;
    /// Milliseconds added to the pause before the next step.
    int delay = 0;

    /// The opacity of the darkening around the target, in per cent.
    int mask = 0;
    int fingerOffY = 0;
    /// In per cent.
    int fingerScale = 120;

    bool isFairyLine() const { return name == "XIAO_XIAN_ZI_SHUO" || name == "XIAO_XIAN_ZI_SHUO_2"; }
};

using GuideList = std::vector<GuideStep>;

} // namespace tessarune
