#pragma once

#include "core/utils/StaticTable.h"
#include "platform/display/TextureAtlas.h"
#include "platform/runtime/Owner.h"
#include "platform/runtime/Service.h"

#include <set>

namespace tessarune {

class Sound;
class SoundChannel;
class Xml;

/// The static tables, pictures and sounds, all by name. What is asked for and not found is noted as a
/// miss; the functions called `find...` and `has...` are quiet.
class ResManager : public Service<ResManager>, private Owner {
public:
    /// Begins the file name of every built-in picture.
    static constexpr char PRFIX[] = "PLOV_";

    // Static data: `resources().getStaticData("heros", 1010).integer("quality")`.

    StaticTable getStaticData(std::string_view table) const;
    StaticRow getStaticData(std::string_view table, const RowKey& id) const;
    /// Empty on a miss.
    std::string getStaticData(std::string_view table, const RowKey& id, std::string_view field) const;
    StaticRow findStaticData(std::string_view table, const RowKey& id) const;

    // Keeping atlases and pictures in the cache. What is on screen survives being dropped from it.

    /// Keeps an atlas or picture cached until `owner` ends, whoever else removes it meanwhile. This is
    /// all that a screen needs: `resources().hold(*this, {"ui_shop", "bg_shop"});`
    void hold(Owner& owner, std::string_view name);
    void hold(Owner& owner, std::initializer_list<std::string_view> names);

    /// Keeps an atlas or picture cached until it is removed. Returns the whole picture, or none.
    Texture makeTexture(std::string_view name);
    /// These undo `makeTexture`; what is still held goes when its last holder ends.
    void removeTextureAtlas(std::string_view name);
    /// Takes the name of an atlas too.
    void removeTexture(std::string_view name);
    /// `removeTexture` without its trace line.
    void disposeTexture(std::string_view name);
    /// Empties the cache. What is still held is made again when it is next needed.
    void dispose();
    /// A hint that these atlases and pictures will soon be made: their files are decoded meanwhile, and
    /// nothing else changes. It replaces the hint before; an empty one drops it.
    void decodeAhead(const std::set<std::string>& names) const;

    bool hasTexture(std::string_view name) const;
    bool hasTextureAtlas(std::string_view name) const;

    // Getting textures.

    /// A cached picture, or a region of any cached atlas; else the transparent placeholder.
    Texture getTexture(std::string_view name);
    /// The same after caching `atlasName`, which is searched first.
    Texture getTexture(std::string_view name, std::string_view atlasName);
    /// Quiet: none in place of the placeholder.
    Texture findTexture(std::string_view name);
    /// `getTexture`, or else the built-in picture of that name, which then lives just as long as something
    /// shows it. Portraits, icons and backgrounds thus need neither making nor removing.
    Texture getPicture(std::string_view name);
    /// Whether a picture or atlas of that name is built in, cached or not.
    bool hasPicture(std::string_view name) const;
    /// Whether a lookup gave the transparent placeholder, that is, found nothing.
    bool isPlaceholder(const Texture& texture) const { return texture && texture == placeholder_; }

    /// Caches the atlas; null when there is none.
    std::shared_ptr<const TextureAtlas> getTextureAtlas(std::string_view name);
    /// The frames of an animation: the atlas's regions that begin with `prefix`, in name order.
    std::vector<Texture> getTextures(std::string_view atlasName, std::string_view prefix = {});

    /// Registers the description that makes the picture of that name an atlas.
    void addXml(std::string name, const Xml& description);
    bool hasXml(std::string_view name) const;

    // Sounds. A channel is null when nothing plays.

    /// Not cached; silent when its file cannot be read.
    std::shared_ptr<Sound> makeSound(std::string_view name) const;
    /// Ignores the sound switch. `start` is in milliseconds, `loops` counts the repetitions.
    std::shared_ptr<SoundChannel> playsound(std::string_view name, double start = 0, int loops = 0);
    /// Obeys the sound switch, and drops the first "zs_" from the name.
    std::shared_ptr<SoundChannel> playEffectSound(std::string_view name);
    void addSound(std::string name, std::shared_ptr<Sound> sound);
    std::shared_ptr<Sound> getSound(std::string_view name) const;
    void removeSound(std::string_view name);

    // Loading.

    /// Reads zip archives of tables and atlas descriptions, by their paths. When one cannot be read, the
    /// player is told so and `onComplete` never runs.
    void loadResList(const Owner& owner, const std::vector<std::string>& urls,
                     std::function<void()> onComplete);
    /// Takes in one entry of an archive: a table (".csv") or an atlas description (".xml").
    void parseData(std::string_view name, std::string_view text);
    /// The base name of a path: "info/const_data.zip" gives "const_data".
    static std::string parseUrl(std::string_view path);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Cached {
        Texture picture;
        /// Null for a plain picture.
        std::shared_ptr<const TextureAtlas> atlas;
        /// Asked for by `makeTexture` and not yet removed.
        bool made = false;
    };

    /// What an archive holds, and the bytes that it was read from.
    struct Parsed {
        std::string bytes;
        bool isFanti = false;
        ByName<StaticTable> tables;
        ByName<std::vector<AtlasRegion>> descriptions;
    };

    struct Request {
        std::set<std::string> awaited;
        Handle handle;
        std::function<void()> onComplete;
    };

    Cached* cache(std::string_view name);
    Texture loadPicture(std::string_view name);
    Texture searchCache(std::string_view name) const;
    Texture placeholderFor(std::string_view name);
    void release(const std::string& name);

    void readArchive(const std::string& url, std::string_view bytes);
    static void parseEntry(Parsed& parsed, std::string_view name, std::string_view text);
    void adopt(const Parsed& parsed);
    void completeRequests();
    void failLoading(const std::string& url, std::string_view reason);

    ByName<StaticTable> tables_;
    ByName<std::vector<AtlasRegion>> descriptions_;
    ByName<Cached> cache_;
    ByName<int> holds_;
    /// Lets a picture that is still on screen be shared instead of read again.
    ByName<std::weak_ptr<TexturePage>> pages_;
    Texture placeholder_;
    ByName<std::shared_ptr<Sound>> sounds_;
    std::set<std::string> inFlight_;
    std::vector<Request> requests_;
};

inline ResManager& resources()
{
    return ResManager::getInstance();
}

} // namespace tessarune
