/*
 * Builds batches of files, wires the caller's callbacks to them and starts them. `loadList` makes
 * the batch, adds the files with their own callbacks, and returns it to the caller. Until it
 * completes, a started batch is also held in `running_`, so it lives on even if the caller drops
 * it.
 */
#include "core/load/LoaderManager.h"

#include <fmt/format.h>

namespace tessarune {

std::shared_ptr<BatchLoader> LoaderManager::loadList(const Owner& owner, const std::vector<LoadData>& list,
                                                     const BatchCallbacks& callbacks, int connections)
{
    auto batch = creatNewLoader(owner, callbacks, connections);
    // An empty batch is neither started nor kept here, so it lives only as long as the caller
    // holds it.
    if (!list.empty())
        load(owner, batch, list);
    return batch;
}

std::shared_ptr<BatchLoader> LoaderManager::creatNewLoader(const Owner& owner,
                                                           const BatchCallbacks& callbacks, int connections)
{
    auto made = std::make_shared<BatchLoader>(fmt::format("batch{}", batchesMade_++), connections);
    // The handlers capture a plain reference, since a shared pointer stored in the batch's own
    // handlers would keep it alive for good.
    BatchLoader& batch = *made;
    if (callbacks.onComplete)
        batch.on(BatchLoader::COMPLETE, owner, [&batch, call = callbacks.onComplete] { call(batch); });
    if (callbacks.onProgress)
        batch.on(BatchLoader::PROGRESS, owner, callbacks.onProgress);
    if (callbacks.onError)
        batch.on(BatchLoader::FAILED, owner, callbacks.onError);

    // The housekeeping listens last, so that the caller still finds the content.
    batch.on(BatchLoader::COMPLETE, *this, [this, &batch] { release(batch); });
    batch.on(BatchLoader::FAILED, *this, [&batch] { batch.removeFailedItems(); });
    return made;
}

void LoaderManager::load(const Owner& owner, const std::shared_ptr<BatchLoader>& batch,
                         const std::vector<LoadData>& list)
{
    for (auto data = list.rbegin(); data != list.rend(); ++data) {
        LoadItem& item = batch->add(data->url, data->priority, data->type);
        if (data->onComplete)
            item.on(BatchLoader::COMPLETE, owner, data->onComplete);
        if (data->onProgress)
            item.on(BatchLoader::PROGRESS, owner, data->onProgress);
        if (data->onError)
            item.on(BatchLoader::FAILED, owner, data->onError);
    }
    // Kept before the start, so that `release` finds it even if it completes at once.
    running_.push_back(batch);
    batch->start();
}

void LoaderManager::release(BatchLoader& batch)
{
    // Cleared first, because the erase may drop the last reference to the batch.
    batch.clear();
    std::erase_if(running_, [&batch](const auto& running) { return running.get() == &batch; });
}

} // namespace tessarune
