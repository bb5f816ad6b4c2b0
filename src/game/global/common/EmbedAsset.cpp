/*
 * Reads pictures and XML documents from the "embed" folder, adding the file extension to the bare
 * name.
 */
#include "game/global/common/EmbedAsset.h"

#include "platform/formats/Files.h"
#include "platform/runtime/Runtime.h"

namespace tessarune {

namespace {

std::filesystem::path embedded(const std::string& file)
{
    return runtime().installDirectory() / "embed" / file;
}

} // namespace

Texture EmbedAsset::picture(const std::string& name)
{
    Texture texture = Texture::fromFile(embedded(name + ".png"), name);
    if (!texture)
        noteMiss("picture", name);
    return texture;
}

Xml EmbedAsset::document(const std::string& name)
{
    // Only a file that cannot be read counts as a miss; one that is read goes to the parser
    // whatever it holds.
    if (const auto text = readFile(embedded(name + ".xml")))
        return Xml::parse(*text);
    noteMiss("document", name);
    return {};
}

} // namespace tessarune
