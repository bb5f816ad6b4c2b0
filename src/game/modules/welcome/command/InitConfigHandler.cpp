/*
 * Spreads one XML document over the shared settings: the constants, the login model, the switches,
 * the payment edition and the interface texts. apply() hands the same document to one reader after
 * another, and each takes its own elements from it. The document does not always have the last
 * word: runtime options can replace the version and the server list address, and codes stored on
 * the device replace the two data codes.
 */
#include "game/modules/welcome/command/InitConfigHandler.h"

#include "game/global/common/Constants.h"
#include "game/global/common/EmbedAsset.h"
#include "game/global/common/Lang.h"
#include "game/global/device/MobilePayUtil.h"
#include "game/modules/login/model/LoginModel.h"
#include "platform/formats/Convert.h"
#include "platform/formats/Xml.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/LocalStore.h"

namespace tessarune::InitConfigHandler {

namespace {

/// The list of chapter names starts with this number in place of a name.
constexpr int NO_CHAPTER = 0;

// An empty preferred value counts as not given. The result refers to one of the two arguments, so
// it must be used or copied while they both exist.
const std::string& preferring(const std::string& preferred, const Xml& fallback)
{
    return preferred.empty() ? fallback.text() : preferred;
}

int versionCode(std::string_view storeKey, const Xml& builtIn)
{
    const LocalStore& extension = LocalStore::named("extension_asset");
    // A stored code is taken whenever its key exists, without comparing the two: 12 in the store
    // and 10 in the document give 12. The document counts only when nothing is stored.
    return extension.has(storeKey) ? extension.get(storeKey).integer() : toInt(builtIn.text());
}

void readVersions(const Xml& document)
{
    constants().VERSION = preferring(runtime().options().version, document.child("version"));
    constants().STATIC_DATA_CODE = versionCode("STATIC_DATA_CODE", document.child("staticdata_code"));
    constants().EXTENSION_ASSET_CODE =
        versionCode("EXTENSION_ASSET_CODE", document.child("exten_asset_code"));
}

void readDeployment(const Xml& document)
{
    constants().SERVER_LIST_URL = preferring(runtime().options().serverListUrl, document.child("serverurl"));
    constants().STORE_URL = document.child("storeurl").text();

    const Xml& accounts = document.child("accounts");
    loginModel().currentIp = document.child("defaulthost").text();
    loginModel().guestPassword = accounts.child("guest").attribute("password");
    loginModel().reviewUser = accounts.child("review").attribute("user");
    loginModel().reviewPassword = accounts.child("review").attribute("password");
}

void readLists(const Xml& document)
{
    Constants& settings = constants();
    settings.ChapterNameArr.clear();
    // This entry does not come from the document's chapters, so it has to be put back after each
    // clear.
    settings.ChapterNameArr.put(NO_CHAPTER, std::to_string(NO_CHAPTER));
    for (const Xml& chapter : document.child("chapters").children("chapter"))
        settings.ChapterNameArr.put(chapter.intAttribute("id"), chapter.attribute("name"));

    // These tips are looked up by their code, so they go into a map under `id`; their order in the
    // document does not matter.
    settings.tipCodeMap.clear();
    for (const Xml& code : document.child("tipsCodes").children("tipsCode"))
        settings.tipCodeMap.put(code.intAttribute("id"), code.attribute("tip"));

    settings.SKILL_MAGNIFY_ARR.clear();
    for (const Xml& skill : document.child("skillMagnify").children("skill"))
        settings.SKILL_MAGNIFY_ARR.push_back(skill.intAttribute("avatarId"));

    // Unlike the tips with codes, these have no id and are simply kept in the order of the
    // document.
    settings.tinyTipsArr.clear();
    for (const Xml& tip : document.child("tinytips").children("tinytip"))
        settings.tinyTipsArr.push_back(tip.attribute("text"));
}

Product readProduct(const Xml& product)
{
    // Every field is taken over as text, `rmb` included; nothing is converted here, and a missing
    // attribute leaves its field empty.
    return {.appname = product.attribute("appname"),
            .key = product.attribute("key"),
            .name = product.attribute("name"),
            .rmb = product.attribute("rmb"),
            .item = product.attribute("item"),
            .favor = product.attribute("favor"),
            .value = product.attribute("value"),
            .os = product.attribute("os"),
            .icon = product.attribute("icon"),
            .old = product.attribute("old")};
}

void readEdition(const Xml& document)
{
    const Xml& app = document.child("info").child("app");
    MobilePayUtil& edition = MobilePayUtil::getInstance();
    edition.setAppInfo(app.intAttribute("id"), app.attribute("key"), app.attribute("name"),
                       app.attribute("plat"));
    // Only the exact text "true" turns this on. A missing attribute turns it off, whatever the
    // value was before.
    config().isFanti = app.attribute("isfanti") == "true";

    // The products are gathered first and handed over in one call, so the edition is not given
    // half a list.
    std::vector<Product> products;
    for (const Xml& product : document.child("products").children("product"))
        products.push_back(readProduct(product));
    edition.setNdProducts(std::move(products));
}

} // namespace

void initGameConfig()
{
    apply(EmbedAsset::INITIALIZEINFO_XML());
}

void apply(const Xml& document)
{
    readDeployment(document);
    readVersions(document);
    readLists(document);
    readEdition(document);
    // The texts are added one key at a time to those already installed, whereas the lists above
    // are cleared and filled again.
    for (const Xml& text : document.child("initTexts").children("initText"))
        Lang::append(text.attribute("key"), text.attribute("text"));
}

} // namespace tessarune::InitConfigHandler
