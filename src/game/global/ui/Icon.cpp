#include "game/global/ui/Icon.h"

#include "game/global/common/Config.h"
#include "game/global/manager/ResManager.h"

#include <algorithm>

namespace tessarune {

namespace {

// The version under store review shows another portrait in place of this one.
constexpr std::string_view REVIEWED_PORTRAIT = "npc0057";
constexpr std::string_view REVIEW_STAND_IN = "npc0034";

} // namespace

Icon::Icon(std::string_view textureName, std::string_view atlasName)
{
    reset(textureName, atlasName);
}

void Icon::reset(std::string_view textureName, std::string_view atlasName)
{
    if (textureName == REVIEWED_PORTRAIT && config().isInReviewVersion)
        textureName = REVIEW_STAND_IN;

    if (textureName.empty())
        textureName = DEFALUT_TXUTRE;
    Texture texture = atlasName.empty() ? resources().getPicture(textureName)
                                        : resources().getTexture(textureName, atlasName);
    // A name that finds no picture shows the dark well as well, so that the place stays visible; the miss is
    // still traced.
    if (resources().isPlaceholder(texture))
        texture = resources().getPicture(DEFALUT_TXUTRE);
    setTexture(texture);
    textureName_ = textureName;
}

void Icon::fitInto(const Rect& box)
{
    if (!texture())
        return;
    setScale(std::min(box.width / texture().width(), box.height / texture().height()));
    centerAt(box.center());
}

} // namespace tessarune
