/*
 * Takes a snapshot of what the two stages show and answers questions about it. The constructor
 * walks the display stage and then the native one, parents before children, and fills `items_`,
 * `seen_` and `panes_`; the position in that walk serves as depth, later meaning further in front.
 * The queries keep that order, which `topmost` relies on. Whether an item is covered is asked of
 * the live stages, so a snapshot belongs to the moment it was taken and should be used before the
 * next frame.
 */
#include "tools/drive/Screen.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/guide/model/GuideModel.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tessarune::drive {

namespace {

// The share of the stage from which a thing counts as a mask or a screen rather than a decoration.
constexpr double MASK_SHARE = 0.2;
// From this opacity on, what is drawn hides what lies behind it.
constexpr double OPAQUE = 0.95;

std::string withoutBlanks(std::string_view text)
{
    std::string packed(text);
    std::erase_if(packed, [](char character) { return character == ' ' || character == '\n'; });
    return packed;
}

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \n") == std::string_view::npos;
}

bool contains(const Item& item, std::string_view part)
{
    return item.kind == Item::Kind::Text && item.name.find(part) != std::string::npos;
}

bool isPicture(const Item& item, std::string_view name)
{
    return item.kind == Item::Kind::Picture && item.name == name;
}

double area(const Rect& rect)
{
    return rect.width * rect.height;
}

Node* touchedAt(Point position)
{
    Stage& display = runtime().displayStage();
    Stage& native = runtime().nativeStage();
    const Point device = display.toDevice().apply(position);
    // The native stage lies above. A hit on the bare stage itself means that nothing there takes
    // the touch, which then falls through to the display stage.
    Node* const above = native.targetAt(device);
    if (above && above != &native)
        return above;
    return runtime().displayRunning() ? display.targetAt(device) : nullptr;
}

/// A button that takes no touch yet, as one that has only just been shown, is waited for.
bool isInertButton(const Node& node)
{
    for (const Node* each = &node; each; each = each->parent()) {
        if (const auto* button = dynamic_cast<const Button*>(each); button && !button->touchable())
            return true;
    }
    return false;
}

} // namespace

Screen::Screen()
{
    Stage& display = runtime().displayStage();
    Stage& native = runtime().nativeStage();
    const Transform deviceToDesign = display.toDevice().inverted();
    whole_ = deviceToDesign.apply(native.viewport());
    // The display stage's own coordinates are the design points, hence the identity transform;
    // native ones go by way of the device.
    if (runtime().displayRunning())
        read(display, {{}, whole_});
    read(native, {deviceToDesign, whole_});
}

void Screen::read(Node& node, Place place)
{
    place.alpha *= node.alpha();
    if (!node.visible())
        return;
    place.toDesign = place.toDesign * node.transform();
    if (node.clip()) {
        const Rect clip = place.toDesign.apply(*node.clip());
        // A clip that misses the window ends the branch, except inside a list: there the old
        // window stays and the walk goes on, since scrolling may bring the content into view.
        if (place.window.intersects(clip))
            place.window = place.window.intersection(clip);
        else if (!place.scrollable)
            return;
    }
    place.scrollable |= dynamic_cast<ScrollContainer*>(&node) != nullptr;

    seen_.emplace(&node, Seen{seen_.size(), place.window});
    // A turned picture covers less than the upright box around it, so only an upright one counts.
    const bool isUpright = place.toDesign.b == 0 && place.toDesign.c == 0;
    // Opacities multiply down the tree: 0.97 within 0.97 gives 0.94, which makes no pane.
    // `seen_.size() - 1` is the order this node has just been given.
    if (const Rect opaque = node.shownOpaque(); place.alpha >= OPAQUE && isUpright && !opaque.empty())
        panes_.push_back({seen_.size() - 1, place.toDesign.apply(opaque).intersection(place.window)});
    // A node at opacity 0 yields no item but stays in `seen_`, so it can still cover others by
    // taking their touches.
    if (place.alpha > 0)
        note(node, place);
    for (const auto& child : node.children())
        read(*child, place);
}

void Screen::note(Node& node, const Place& place)
{
    const auto add = [&](Item::Kind kind, std::string name, const Rect& local, bool overflows = false) {
        Item item{kind, std::move(name), place.toDesign.apply(local), place.window, overflows, node};
        if (item.inView() || (place.scrollable && !item.bounds.empty()))
            items_.push_back(std::move(item));
    };
    const auto* const field = dynamic_cast<const TextField*>(&node);
    if (std::string text = node.shownText(); !isBlank(text))
        add(Item::Kind::Text, std::move(text), field ? field->textBounds() : node.localBounds(),
            field && field->overflows());
    if (std::string picture = node.shownPicture(); !picture.empty())
        add(Item::Kind::Picture, std::move(picture), node.localBounds());
    if (dynamic_cast<const TextInput*>(&node))
        add(Item::Kind::Input, {}, node.localBounds());
}

std::vector<Item> Screen::visible() const
{
    std::vector<Item> shown = items_;
    std::erase_if(shown, [](const Item& item) { return item.kind == Item::Kind::Input || !item.inView(); });
    return shown;
}

bool Screen::shows(std::string_view part) const
{
    return std::ranges::any_of(items_, [part](const Item& item) {
        return item.inView() && (contains(item, part) || isPicture(item, part));
    });
}

std::vector<Item> Screen::named(std::string_view name) const
{
    const std::string packed = withoutBlanks(name);
    // Picture names must match exactly, texts apart from blanks, so "O K" finds "OK". Tutorial
    // keys are tried only when neither gives a match, covered ones included.
    const std::vector<Item> found = reachable([&](const Item& item) {
        return isPicture(item, name) || (item.kind == Item::Kind::Text && withoutBlanks(item.name) == packed);
    });
    return found.empty() ? tutorialTarget(name) : found;
}

std::vector<Item> Screen::containing(std::string_view part) const
{
    return reachable([part](const Item& item) { return contains(item, part); });
}

std::vector<Item> Screen::inputs() const
{
    return reachable([](const Item& item) { return item.kind == Item::Kind::Input; });
}

std::vector<Item> Screen::reachable(const std::function<bool(const Item&)>& matches) const
{
    std::vector<Item> open;
    std::vector<Item> covered;
    for (const Item& item : items_) {
        if (matches(item))
            (isCovered(item) ? covered : open).push_back(item);
    }
    // Covered matches are a fallback: one open and two covered give the open one alone, while a
    // lone covered one is still returned.
    return open.empty() ? covered : open;
}

std::vector<Item> Screen::tutorialTarget(std::string_view name) const
{
    const std::string key(name.substr(0, name.find(':')));
    // "shop:3" splits into the key "shop" and the value "3". Without a colon the key is the whole
    // name, and `min` keeps `substr` from starting past the end, which would throw.
    const std::string_view value = name.substr(std::min(key.size() + 1, name.size()));
    const auto provider = dataProxy().guideModel().getItem(key);
    Node* const target = provider ? provider->getTarget(key, value) : nullptr;
    // A null target is not in `seen_`, and neither is one that the walk left out as invisible, so
    // both give an empty answer.
    const auto seen = seen_.find(target);
    if (seen == seen_.end())
        return {};
    const Rect bounds = provider->getTargetRect(key, value).value_or(target->stageBounds());
    return {{Item::Kind::TutorialTarget, std::string(name), bounds, seen->second.window, false, target}};
}

bool Screen::isCovered(const Item& item) const
{
    const Node* const touched = touchedAt(item.aim());
    if (!touched || isInertButton(*item.node))
        return true;
    if (item.node->contains(*touched))
        return false;
    // A touch on a label may land on the button around it, which came earlier in the walk and so
    // is not in front. What is in front must also be large: on a stage of 1000 by 600 the bound is
    // 120000, so 300 by 300 is ignored and 400 by 400 covers.
    const auto seen = seen_.find(touched);
    const bool isInFront = seen != seen_.end() && seen->second.order > seen_.at(item.node.get()).order;
    return isInFront && area(touched->stageBounds()) >= MASK_SHARE * area(touched->stage()->localBounds());
}

bool Screen::isHidden(const Item& item) const
{
    const std::size_t order = seen_.at(item.node.get()).order;
    const Rect shown = item.bounds.intersection(item.window);
    // One pane must hide all that shows of the item; two that share the job do not count. The half
    // unit forgives rounding: a pane that begins at x 10.3 still hides an item that begins at 10.
    return std::ranges::any_of(panes_, [&](const Pane& pane) {
        return pane.order > order && area(pane.shown) >= MASK_SHARE * area(whole_) &&
               pane.shown.inflated(0.5).intersection(shown) == shown;
    });
}

std::string Screen::describe() const
{
    std::vector<std::string> texts;
    std::set<std::string> pictures;
    for (const Item& item : visible()) {
        if (item.kind == Item::Kind::Text)
            texts.push_back(fmt::format("\"{}\"", item.name));
        else
            pictures.insert(item.name);
    }
    return fmt::format("texts on screen, bottom first: {}\npictures on screen: {}", fmt::join(texts, " "),
                       fmt::join(pictures, " "));
}

const Item* topmost(const std::vector<Item>& items)
{
    const auto inView = std::find_if(items.rbegin(), items.rend(), std::mem_fn(&Item::inView));
    // The last one in view, else the last of all, else null. The pointer goes into `items`, which
    // must outlive its use.
    return inView != items.rend() ? &*inView : items.empty() ? nullptr : &items.back();
}

std::vector<Item> inReadingOrder(std::vector<Item> items)
{
    std::ranges::stable_sort(items, {}, [](const Item& item) {
        // Rounding puts items whose centres differ by a hair, such as 99.8 and 100.2, on one row,
        // so that x decides between them.
        return std::pair(std::round(item.bounds.center().y), item.bounds.center().x);
    });
    return items;
}

} // namespace tessarune::drive
