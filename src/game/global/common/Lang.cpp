/*
 * Fills one shared table of texts from the embedded XML document and answers lookups by key. jj
 * goes through find, so the two differ only in how they treat an absent key.
 */
#include "game/global/common/Lang.h"

#include "core/utils/HashMap.h"
#include "game/global/common/EmbedAsset.h"
#include "platform/runtime/Service.h"
#include "platform/runtime/Trace.h"

namespace tessarune {

namespace {

struct Texts : Service<Texts> {
    HashMap<std::string, std::string> byKey;
};

} // namespace

void Lang::install()
{
    for (const Xml& entry : EmbedAsset::LANGUAGE_XML().children("languageInfoConfigTool"))
        append(entry.attribute("LANG_KEY_CODE"), entry.attribute("LANG_TEXT_CONTENT"));
}

void Lang::append(std::string key, std::string text)
{
    Texts::getInstance().byKey.put(std::move(key), std::move(text));
}

std::string Lang::jj(std::string_view key)
{
    const auto text = find(key);
    // Only an absent key is noted; a key whose stored text is empty also reads as empty, but
    // silently.
    if (!text)
        noteMiss("text", key);
    return text.value_or("");
}

std::optional<std::string> Lang::find(std::string_view key)
{
    return Texts::getInstance().byKey.getValue(std::string(key));
}

} // namespace tessarune
