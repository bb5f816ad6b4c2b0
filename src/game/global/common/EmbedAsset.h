#pragma once

#include "platform/display/Texture.h"
#include "platform/formats/Xml.h"

namespace tessarune {

/// What the client needs before the archives have loaded, from "embed/" of the install directory. Each
/// call reads its file anew; a missing one is noted as a miss and reads as empty.
class EmbedAsset {
public:
    static Texture DEFAULT_LOGO() { return picture("logo"); }
    static Texture BUTTON_EMBED() { return picture("update_button"); }

    static Xml GuideConfigXML() { return document("guide"); }
    static Xml INITIALIZEINFO_XML() { return document("initialize"); }
    static Xml LANGUAGE_XML() { return document("language"); }
    static Xml WAIT_QUAN_QUAN_XML() { return document("waitquanquan"); }

private:
    static Texture picture(const std::string& name);
    static Xml document(const std::string& name);
};

} // namespace tessarune
