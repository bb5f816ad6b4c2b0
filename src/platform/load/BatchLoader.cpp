/*
 * Loads the queued files from disk in small portions, so that a big batch is spread over many
 * frames. `start` subscribes `advance` to the frame poll, `advance` picks waiting items, and
 * `load` reads each one and raises its events. The list stays sorted by falling priority, which
 * lets a plain search for the first waiting item find the most urgent one.
 */
#include "platform/load/BatchLoader.h"

#include "platform/formats/Files.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace tessarune {

using State = LoadItem::State;

BatchLoader::BatchLoader(std::string name, int connections)
    : name_(std::move(name)), connections_(std::max(1, connections))
{
}

LoadItem& BatchLoader::add(const std::string& url, int priority, const std::string& type)
{
    // For a known URL the new priority and type are ignored.
    if (const auto known = std::ranges::find(items_, url, &LoadItem::url); known != items_.end())
        return **known;
    // An equal priority goes behind those already there: with 5, 3, 3, 1 in the list, another 3
    // lands just before the 1.
    const auto place = std::ranges::upper_bound(items_, priority, std::greater(), &LoadItem::priority);
    return **items_.insert(place, std::make_shared<LoadItem>(url, priority, type));
}

void BatchLoader::start()
{
    if (!items_.empty() && !running())
        polling_ = runtime().on(Runtime::POLL, *this, [this] { advance(); });
}

const LoadItem* BatchLoader::item(std::string_view url) const
{
    const auto found = std::ranges::find(items_, url, &LoadItem::url);
    return found == items_.end() ? nullptr : found->get();
}

const std::string* BatchLoader::content(std::string_view url) const
{
    const LoadItem* found = item(url);
    return found && found->state() == State::Loaded ? &found->content() : nullptr;
}

void BatchLoader::removeFailedItems()
{
    std::erase_if(items_, [](const auto& item) { return item->state() == State::Failed; });
}

void BatchLoader::clear()
{
    polling_.cancel();
    items_.clear();
}

void BatchLoader::advance()
{
    // The handle is a copy, so it still answers after a listener has cleared or destroyed the batch.
    const Handle polling = polling_;
    // `active` is tested first, since `connections_` may no longer be read after a listener has
    // destroyed the batch.
    for (int turn = 0; polling.active() && turn < connections_; ++turn) {
        const auto next = std::ranges::find(items_, State::Waiting, &LoadItem::state);
        if (next == items_.end())
            break;
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a listener may empty the list.
        const auto kept = *next;
        load(*kept);
    }
    // A batch emptied by `removeFailedItems` while it runs counts as complete, with 0 of 0.
    if (polling.active() && count(State::Loaded) == size()) {
        // Cancelled before the event, so that a listener may call `start` again.
        polling.cancel();
        emit(COMPLETE);
    }
}

void BatchLoader::load(LoadItem& item)
{
    const Handle polling = polling_;
    auto content = readFile(runtime().installDirectory() / item.url());
    if (!content) {
        trace("{} could not be loaded", item.url());
        item.state_ = State::Failed;
        item.emit(FAILED, item.url());
        if (polling.active())
            emit(FAILED, item.url());
        return;
    }
    item.content_ = std::move(*content);
    item.state_ = State::Loaded;
    // Taken before any listener can change the list; three of four loaded gives 0.75.
    const double share = static_cast<double>(count(State::Loaded)) / static_cast<double>(size());
    item.emit(PROGRESS, 1.0);
    item.emit(COMPLETE);
    if (polling.active())
        emit(PROGRESS, share);
}

std::size_t BatchLoader::count(State state) const
{
    return static_cast<std::size_t>(std::ranges::count(items_, state, &LoadItem::state));
}

} // namespace tessarune
