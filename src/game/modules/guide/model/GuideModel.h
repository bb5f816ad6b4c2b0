#pragma once

#include "core/utils/HashMap.h"
#include "game/modules/guide/model/GuideStep.h"
#include "game/modules/guide/model/IGuideItem.h"
#include "platform/runtime/Owner.h"

namespace tessarune {

/// The tutorial's model: the targets that screens have registered, the tutorials, and the player's
/// progress. Screens register through `registerGuideTarget` of BaseGuide.h.
class GuideModel {
public:
    using GuideMap = HashMap<int, std::shared_ptr<const GuideList>>;

    /// The key ends with `owner`. The last registration of a key wins.
    void registerItem(const std::string& key, const Owner& owner, std::shared_ptr<IGuideItem> iGuide);
    /// Null when nothing is registered.
    std::shared_ptr<IGuideItem> getItem(const std::string& key) const;

    /// Reads the built-in tutorials, unless there are tutorials already.
    void initGuideListMap();
    void addGuideList(int key, GuideList steps);
    /// Null for an unknown tutorial.
    std::shared_ptr<const GuideList> getGuideList(int key) const { return guides_.getValue(key); }

    bool isFinished(int key) const;

    /// The ids of the finished tutorials joined by "|", as the server sent them.
    std::string progressStr;
    /// The tutorial that is running, or 0.
    int currentKey = 0;

private:
    struct Registration {
        Handle handle;
        std::shared_ptr<IGuideItem> provider;
    };

    HashMap<std::string, Registration> items_;
    GuideMap guides_;
};

} // namespace tessarune
