/*
 * Puts the game's pictures, texts and theme onto a bare runtime, so that a test can build a widget
 * and touch it by the text or picture it shows. The constructor and useScreen share one path,
 * which restarts the runtime and then repeats the whole set-up. Lookups walk the native stage and
 * then the display stage, and tap turns the found node into a touch at its middle.
 */
#include "tests/support/KitTest.h"

#include "game/global/common/Config.h"
#include "game/global/common/GameDefaultTheme.h"
#include "game/global/common/Lang.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "platform/formats/Files.h"
#include "platform/formats/Zip.h"

#include <cmath>

namespace tessarune {

namespace {

void readArchive(const std::string& path)
{
    for (ZipEntry& entry : readZip(readFile(runtime().installDirectory() / path).value()))
        resources().parseData(entry.name, std::move(entry.content));
}

Node* findBelow(Node& node, std::string_view name)
{
    // A hidden node hides all that is below it, so the search does not go into it.
    if (!node.visible())
        return nullptr;
    // Later children are drawn over earlier ones and over their parent. Going backwards, and into
    // the children before the node itself, makes the first match the topmost.
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (Node* found = findBelow(**child, name))
            return found;
    }
    return node.shownText() == name || node.shownPicture() == name ? &node : nullptr;
}

} // namespace

KitTest::KitTest()
{
    useScreen(Config::DEFAULT_WIDTH, Config::DEFAULT_HEIGHT);
}

void KitTest::useScreen(int width, int height)
{
    RuntimeOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    restart(std::move(options));

    // The smaller ratio lets the whole of SCREEN fit. A device twice as wide and three times as
    // high gives a scale of 2, with the spare height split above and below.
    const double scale = std::min(width / SCREEN.width, height / SCREEN.height);
    const Size shown{SCREEN.width * scale, SCREEN.height * scale};
    const Rect viewPort{{std::floor((width - shown.width) / 2), std::floor((height - shown.height) / 2)},
                        shown};
    // stage() belongs to the current runtime, so the viewport can only be set after the restart.
    stage().setViewport(viewPort, SCREEN.size());
    config().setGameSize(Config::DEFAULT_WIDTH, Config::DEFAULT_HEIGHT, scale);
    config().viewPort = viewPort;

    Lang::install();
    readArchive("info/uixml.zip");
    resources().makeTexture("ui_base_atlas");
    GameDefaultTheme::init();
}

void KitTest::useTable(const std::string& name, const std::vector<std::string>& lines)
{
    // The two lines after the names, the types and the descriptions, are not read.
    std::string csv = lines.front() + "\r\n\r\n";
    // The lines "id,name" and "1,a" become the names, two blank lines and the row. There must be
    // at least the line of names, because front() is read unchecked.
    for (auto row = lines.begin() + 1; row != lines.end(); ++row)
        csv += "\r\n" + *row;
    resources().parseData(name + ".csv", csv);
}

void KitTest::useBakedTables()
{
    readArchive("info/const_data.zip");
}

Node& KitTest::layer()
{
    return layers().getMainUiLayer();
}

Node* KitTest::find(std::string_view name)
{
    Node* const native = findBelow(runtime().nativeStage(), name);
    return native ? native : findBelow(stage(), name);
}

void KitTest::tap(std::string_view name)
{
    const Node* target = find(name);
    // A failed ASSERT leaves only this method; the test that called it runs on.
    ASSERT_NE(target, nullptr) << name << " is not shown";
    tapAt(target->stageBounds().center());
}

} // namespace tessarune
