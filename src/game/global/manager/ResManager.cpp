/*
 * Loads archives of static tables and atlas descriptions, and hands out tables, textures and
 * sounds by name. An archive passes from loadResList through readArchive and parseEntry to adopt,
 * and completeRequests then answers the callers whose files have all arrived. Pictures are read
 * from the install directory on demand: cache_ keeps entries that an owner holds or makeTexture
 * has claimed, while pages_ remembers decoded pages without keeping them alive. A description must
 * be known before its picture is cached, since that is when the entry becomes an atlas.
 */
#include "game/global/manager/ResManager.h"

#include "core/load/LoaderManager.h"
#include "game/global/common/Config.h"
#include "game/global/manager/WaitingManager.h"
#include "game/global/tips/ToolTip.h"
#include "platform/audio/Sound.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PictureDecoder.h"
#include "platform/formats/Convert.h"
#include "platform/formats/Utf8.h"
#include "platform/formats/Xml.h"
#include "platform/formats/Zip.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <ranges>

namespace tessarune {

namespace {

constexpr int PLACEHOLDER_SIDE = 16;

/// Names come from tables and from the wire; none may lead out of its folder.
bool isPlainName(std::string_view name)
{
    // The length is given because the text contains a NUL, at which a view made from the bare
    // literal would end.
    constexpr std::string_view FORBIDDEN{"/\\\0", 3};
    return !name.empty() && name.find_first_of(FORBIDDEN) == name.npos && !contains(name, "..");
}

std::optional<std::filesystem::path> pictureFile(std::string_view name)
{
    if (!isPlainName(name))
        return std::nullopt;
    // If both files exist, the PNG wins.
    for (const char* extension : {".png", ".jpg"}) {
        auto file =
            runtime().installDirectory() / fmt::format("image/{}{}{}", ResManager::PRFIX, name, extension);
        // The overload with an error code does not throw, so a path that cannot be examined counts
        // as having no file.
        if (std::error_code ignored; std::filesystem::is_regular_file(file, ignored))
            return file;
    }
    return std::nullopt;
}

AtlasRegion readRegion(const Xml& element)
{
    const auto number = [&element](std::string_view name) { return element.numberAttribute(name); };
    const Rect area{number("x"), number("y"), number("width"), number("height")};
    // Without canvas attributes the region counts as untrimmed: an area of 40 by 30 gets a canvas
    // of 40 by 30. Without opaque attributes the rectangle stays empty.
    const bool trimmed = element.hasAttribute("canvasWidth");
    const bool isTold = element.hasAttribute("opaqueWidth");
    return {.name = element.attribute("name"),
            .area = area,
            .offset = {number("offsetX"), number("offsetY")},
            .canvas = trimmed ? Size(number("canvasWidth"), number("canvasHeight")) : area.size(),
            .opaque = isTold ? Rect(number("opaqueX"), number("opaqueY"), number("opaqueWidth"),
                                    number("opaqueHeight"))
                             : Rect()};
}

std::vector<AtlasRegion> regionsOf(const Xml& description)
{
    std::vector<AtlasRegion> regions;
    // Other elements are skipped, so a document that describes no atlas gives an empty list, by
    // which the callers recognise it.
    for (const Xml& element : description.children()) {
        if (element.name() == "SubTexture")
            regions.push_back(readRegion(element));
    }
    return regions;
}

// Takes an unsigned char because the standard character tests are undefined for negative values,
// which a plain char may have.
bool isNameCharacter(unsigned char character)
{
    return std::isalnum(character) || std::isspace(character) || character == '_' || character == '-';
}

} // namespace

// Static data.

StaticTable ResManager::getStaticData(std::string_view table) const
{
    if (const auto found = tables_.find(table); found != tables_.end())
        return found->second;

    if (tables_.empty())
        trace("静态数据还没有初始化！");
    else if (table.empty())
        trace("获得静态数据,table 不能为空！");
    else
        trace("获得静态数据:{}不存在！", table);
    // The miss is noted and an empty table returned, so that the overloads for rows and fields can
    // go on without a test.
    noteMiss("table", table);
    return {};
}

StaticRow ResManager::getStaticData(std::string_view table, const RowKey& id) const
{
    return getStaticData(table).row(id);
}

std::string ResManager::getStaticData(std::string_view table, const RowKey& id, std::string_view field) const
{
    return getStaticData(table, id).text(field);
}

StaticRow ResManager::findStaticData(std::string_view table, const RowKey& id) const
{
    return getStaticData(table).find(id);
}

// The cache.

void ResManager::hold(Owner& owner, std::string_view name)
{
    cache(name);
    // Counted even when the picture could not be loaded, so that each hold is matched by one
    // release.
    ++holds_[std::string(name)];
    // The owner may outlive this manager, so the shared life flag is tested before the manager is
    // touched. The name is copied because the caller's view may be gone by then.
    owner.atEnd([this, alive = life(), held = std::string(name)] {
        if (*alive)
            release(held);
    });
}

void ResManager::hold(Owner& owner, std::initializer_list<std::string_view> names)
{
    for (const std::string_view name : names)
        hold(owner, name);
}

void ResManager::release(const std::string& name)
{
    // With two holders the count goes from 2 to 1 and the entry stays; the next release brings it
    // to 0. Even then an entry marked as made survives, until it is removed by name.
    if (--holds_[name] > 0)
        return;
    holds_.erase(name);
    if (const auto cached = cache_.find(name); cached != cache_.end() && !cached->second.made)
        cache_.erase(cached);
}

Texture ResManager::makeTexture(std::string_view name)
{
    Cached* const cached = cache(name);
    if (!cached)
        return {};
    // Marks the entry as wanted without an owner; disposeTexture takes the mark away.
    cached->made = true;
    return cached->picture;
}

void ResManager::removeTextureAtlas(std::string_view name)
{
    if (!hasTextureAtlas(name))
        return;
    trace("移除材质集合：{}", name);
    disposeTexture(name);
}

void ResManager::removeTexture(std::string_view name)
{
    // A name that is no plain picture may still be an atlas, so one call serves both kinds.
    if (!hasTexture(name)) {
        removeTextureAtlas(name);
        return;
    }
    trace("移除材质：{}", name);
    disposeTexture(name);
}

void ResManager::disposeTexture(std::string_view name)
{
    const auto cached = cache_.find(name);
    if (cached == cache_.end())
        return;
    // Holders still need the entry, so it only loses its mark and goes with the last release.
    if (holds_.contains(name))
        cached->second.made = false;
    else
        cache_.erase(cached);
}

void ResManager::dispose()
{
    // The holds and descriptions stay, which lets findTexture rebuild the held entries later.
    // Clearing the pages as well makes the next load read the file again, even for a picture still
    // on display.
    cache_.clear();
    pages_.clear();
}

// What is cached or still shown has its page, and needs no decoding.
void ResManager::decodeAhead(const std::set<std::string>& names) const
{
    std::vector<std::filesystem::path> files;
    for (const std::string& name : names) {
        const auto known = pages_.find(name);
        if (cache_.contains(name) || (known != pages_.end() && !known->second.expired()))
            continue;
        // A name without a file is left out silently; the miss is noted when the picture is really
        // asked for.
        if (auto file = pictureFile(name))
            files.push_back(std::move(*file));
    }
    PictureDecoder::decodeFilesAhead(files);
}

bool ResManager::hasTexture(std::string_view name) const
{
    const auto cached = cache_.find(name);
    return cached != cache_.end() && !cached->second.atlas;
}

bool ResManager::hasTextureAtlas(std::string_view name) const
{
    const auto cached = cache_.find(name);
    return cached != cache_.end() && cached->second.atlas;
}

// Returns the entry for a name, loading it at first use, or null if there is no picture. The
// pointer holds only until the entry is erased. A failure is not remembered, so the next call
// tries the file again.
ResManager::Cached* ResManager::cache(std::string_view name)
{
    if (const auto cached = cache_.find(name); cached != cache_.end())
        return &cached->second;

    Cached fresh{.picture = loadPicture(name)};
    if (!fresh.picture) {
        noteMiss("picture", name);
        return nullptr;
    }
    if (const auto description = descriptions_.find(name); description != descriptions_.end())
        fresh.atlas = std::make_shared<TextureAtlas>(fresh.picture, description->second);
    return &cache_.emplace(name, std::move(fresh)).first->second;
}

Texture ResManager::loadPicture(std::string_view name)
{
    // A page that something still uses is shared instead of being decoded twice; an expired one
    // falls through to the file and is replaced below.
    if (const auto known = pages_.find(name); known != pages_.end()) {
        if (const auto page = known->second.lock())
            return Texture(page, known->first);
    }
    const auto file = pictureFile(name);
    if (!file)
        return {};
    Texture picture = Texture::fromFile(*file, std::string(name));
    pages_[std::string(name)] = picture.page();
    return picture;
}

// Textures.

Texture ResManager::getTexture(std::string_view name)
{
    const Texture texture = findTexture(name);
    return texture ? texture : placeholderFor(name);
}

Texture ResManager::getTexture(std::string_view name, std::string_view atlasName)
{
    // The named atlas is asked first. If it is missing or lacks the region, the search goes on
    // through everything cached.
    const auto atlas = atlasName.empty() ? nullptr : getTextureAtlas(atlasName);
    const Texture region = atlas ? atlas->getTexture(name) : Texture();
    return region ? region : getTexture(name);
}

Texture ResManager::findTexture(std::string_view name)
{
    if (Texture texture = searchCache(name))
        return texture;
    // After `dispose`, what is held has to be made again.
    for (const auto& [held, holders] : holds_)
        cache(held);
    return searchCache(name);
}

Texture ResManager::getPicture(std::string_view name)
{
    // Loaded without a cache entry, so the page lives only as long as its users do.
    Texture texture = findTexture(name);
    if (!texture)
        texture = loadPicture(name);
    return texture ? texture : placeholderFor(name);
}

bool ResManager::hasPicture(std::string_view name) const
{
    return pictureFile(name).has_value();
}

Texture ResManager::searchCache(std::string_view name) const
{
    // A whole picture wins over an atlas region of the same name. An atlas's own sheet is not
    // found here by its name, only its regions are.
    if (hasTexture(name))
        return cache_.find(name)->second.picture;
    for (const auto& [cachedName, cached] : cache_) {
        if (Texture region = cached.atlas ? cached.atlas->getTexture(name) : Texture())
            return region;
    }
    return {};
}

Texture ResManager::placeholderFor(std::string_view name)
{
    noteMiss("picture", name);
    // Made once and shared by all missing names, so callers always get a texture they can draw.
    if (!placeholder_)
        placeholder_ = Texture::fromBitmap(Bitmap(PLACEHOLDER_SIDE, PLACEHOLDER_SIDE));
    return placeholder_;
}

std::shared_ptr<const TextureAtlas> ResManager::getTextureAtlas(std::string_view name)
{
    const Cached* const cached = cache(name);
    // Null means either that there is no picture or that it was cached without a description.
    return cached ? cached->atlas : nullptr;
}

std::vector<Texture> ResManager::getTextures(std::string_view atlasName, std::string_view prefix)
{
    const auto atlas = getTextureAtlas(atlasName);
    return atlas ? atlas->getTextures(prefix) : std::vector<Texture>();
}

void ResManager::addXml(std::string name, const Xml& description)
{
    // A document without regions leaves an earlier description in place.
    if (auto regions = regionsOf(description); !regions.empty())
        descriptions_[std::move(name)] = std::move(regions);
}

bool ResManager::hasXml(std::string_view name) const
{
    return descriptions_.contains(name);
}

// Sounds.

std::shared_ptr<Sound> ResManager::makeSound(std::string_view name) const
{
    // An unsafe name becomes one that no file has.
    const std::string_view file = isPlainName(name) ? name : "?";
    // A name without a dot gets the default extension: "hit" becomes "audio/hit.mp3", while
    // "hit.wav" is kept.
    return std::make_shared<Sound>(fmt::format("audio/{}{}", file, contains(file, ".") ? "" : ".mp3"));
}

std::shared_ptr<SoundChannel> ResManager::playsound(std::string_view name, double start, int loops)
{
    const auto cached = getSound(name);
    // A sound that was not added beforehand is made for this one playback and not stored.
    return (cached ? cached : makeSound(name))->play(start, loops);
}

std::shared_ptr<SoundChannel> ResManager::playEffectSound(std::string_view name)
{
    // Callers have to expect null here, as with sound switched off there is no channel to control.
    if (name.empty() || !config().soundIsOn)
        return nullptr;
    // The marker is not part of the file name: "zs_hit" plays "hit".
    return playsound(replaceFirst(name, "zs_", ""));
}

void ResManager::addSound(std::string name, std::shared_ptr<Sound> sound)
{
    sounds_[std::move(name)] = std::move(sound);
}

std::shared_ptr<Sound> ResManager::getSound(std::string_view name) const
{
    const auto found = sounds_.find(name);
    return found == sounds_.end() ? nullptr : found->second;
}

void ResManager::removeSound(std::string_view name)
{
    sounds_.erase(std::string(name));
}

// Loading.

void ResManager::loadResList(const Owner& owner, const std::vector<std::string>& urls,
                             std::function<void()> onComplete)
{
    if (urls.empty()) {
        // Called before this method returns, unlike a completion that waits for files.
        onComplete();
        return;
    }
    // Listed before loading starts, so that even an immediate answer would find the request.
    requests_.push_back({{urls.begin(), urls.end()}, Handle(owner), std::move(onComplete)});

    // What another call is already loading is only waited for.
    std::vector<std::string> fresh;
    std::vector<LoadData> files;
    for (const std::string& url : urls) {
        // The insertion fails for a file already in flight and for a repeat within this list, so
        // each file is fetched once.
        if (inFlight_.insert(url).second) {
            fresh.push_back(url);
            files.push_back({.url = url, .type = "binary"});
        }
    }

    const auto onLoaded = [this, fresh](const BatchLoader& batch) {
        // The whole batch is read before any callback runs, so a callback sees the tables of all
        // its files. A file without content is passed over and stays awaited.
        for (const std::string& url : fresh) {
            if (const std::string* bytes = batch.content(url))
                readArchive(url, *bytes);
        }
        completeRequests();
    };
    const auto onError = [this](const std::string& url) { failLoading(url, "it cannot be read"); };
    LoaderManager::getInstance().loadList(*this, files, {.onComplete = onLoaded, .onError = onError});
}

void ResManager::readArchive(const std::string& url, std::string_view bytes)
{
    // Kept for the process: a client started again in it, as a test or a fuzzer does, reads the same bytes,
    // and parsing them again would be most of its start. No table is changed once parsed, so all share it.
    static std::map<std::string, Parsed> kept;

    const auto [found, isNew] = kept.try_emplace(url);
    Parsed& parsed = found->second;
    // The setting is compared along with the bytes because tables are parsed according to it; the
    // same archive gives other tables when it changes. The assignment below also empties the old
    // results.
    if (isNew || parsed.bytes != bytes || parsed.isFanti != config().isFanti) {
        parsed = {.bytes = std::string(bytes), .isFanti = config().isFanti};
        try {
            for (const ZipEntry& entry : readZip(bytes)) {
                if (!entry.content.empty())
                    parseEntry(parsed, entry.name, utf8::withoutByteOrderMark(entry.content));
            }
        } catch (const FormatError& error) {
            // A half-parsed archive must not be reused by the next load. Returning before adopt
            // also keeps its first tables from reaching the game.
            kept.erase(url);
            failLoading(url, error.what());
            return;
        }
    }
    // Needed for kept results too, since a newly made manager starts with no tables.
    adopt(parsed);

    trace("[下载完成]NAME={},URL={},TYPE=zip", parseUrl(url), url);
    inFlight_.erase(url);
    for (Request& request : requests_)
        request.awaited.erase(url);
}

void ResManager::completeRequests()
{
    // A callback may start another load, so the answered leave the list first.
    std::vector<Request> answered;
    // The exchange empties the list first, so requests still waiting are put back in their old
    // order while the answered ones move out.
    for (Request& request : std::exchange(requests_, {}))
        (request.awaited.empty() ? answered : requests_).push_back(std::move(request));
    // The last to ask hears first, and the one who started the load hears last. By reverse iterators:
    // Clang 14 cannot reverse a vector as a view with libstdc++ 12.
    for (auto request = answered.rbegin(); request != answered.rend(); ++request) {
        // An owner that has ended in the meantime is not called back.
        if (request->handle.active())
            request->onComplete();
    }
}

void ResManager::failLoading(const std::string& url, std::string_view reason)
{
    trace("cannot load {}: {}", url, reason);
    inFlight_.erase(url);
    // One failed file ends every request that awaits it, and their callbacks do not run. Requests
    // for other files go on.
    std::erase_if(requests_, [&url](const Request& request) { return request.awaited.contains(url); });
    waiting().hideLazyLoading();
    simpleTip("基础数据加载失败，请重新安装游戏", {.isDirect = true, .dey = 0ms});
}

void ResManager::parseData(std::string_view name, std::string_view text)
{
    // Goes through a temporary result like an archive does, but keeps nothing for a later start.
    Parsed parsed;
    parseEntry(parsed, name, text);
    adopt(parsed);
}

void ResManager::parseEntry(Parsed& parsed, std::string_view name, std::string_view text)
{
    const std::string base = parseUrl(name);
    const std::string kind = part(name, ".", 1);
    if (kind == "csv") {
        parsed.tables[base] = StaticTable::parse(base, text, config().isFanti);
    } else if (kind == "xml") {
        if (auto regions = regionsOf(Xml::parse(text)); !regions.empty())
            parsed.descriptions[base] = std::move(regions);
    }
}

void ResManager::adopt(const Parsed& parsed)
{
    // A table replaces an earlier one of the same name, and tables from other archives stay.
    for (const auto& [name, table] : parsed.tables)
        tables_[name] = table;
    for (const auto& [name, regions] : parsed.descriptions)
        descriptions_[name] = regions;
}

std::string ResManager::parseUrl(std::string_view path)
{
    const std::string plain = replaceAll(path, "%20", " ");
    // Without a separator the search gives npos, and adding 1 wraps to 0, so the whole path is
    // taken.
    const std::string file = plain.substr(plain.find_last_of("/\\") + 1);
    // Ends at the first character outside the permitted set, such as the dot:
    // "data/my%20table.csv" gives "my table".
    return {file.begin(), std::ranges::find_if_not(file, isNameCharacter)};
}

} // namespace tessarune
