#pragma once

#include "platform/load/BatchLoader.h"
#include "platform/runtime/Service.h"

namespace tessarune {

/// One file to load. The callbacks, all optional, concern this file alone.
struct LoadData {
    std::string url;
    std::function<void()> onComplete;
    std::function<void(double share)> onProgress;
    std::function<void()> onError;
    /// "binary" for the raw bytes; empty to go by the file's extension.
    std::string type;
    int priority = 0;
};

/// What a caller wants to hear of a whole batch; each is optional.
struct BatchCallbacks {
    /// Take the content here: the batch is cleared afterwards.
    std::function<void(const BatchLoader&)> onComplete;
    std::function<void(double share)> onProgress;
    /// The file then leaves the batch, which goes on without it.
    std::function<void(const std::string& url)> onError;
};

/// Loads files in batches, and keeps each batch until it has completed.
class LoaderManager : public Service<LoaderManager>, private Owner {
public:
    /// The callbacks end with `owner`. The batch of an empty list never completes.
    std::shared_ptr<BatchLoader> loadList(const Owner& owner, const std::vector<LoadData>& list,
                                          const BatchCallbacks& callbacks = {},
                                          int connections = BatchLoader::DEFAULT_CONNECTIONS);

private:
    std::shared_ptr<BatchLoader> creatNewLoader(const Owner& owner, const BatchCallbacks& callbacks,
                                                int connections);
    void load(const Owner& owner, const std::shared_ptr<BatchLoader>& batch,
              const std::vector<LoadData>& list);
    void release(BatchLoader& batch);

    int batchesMade_ = 0;
    std::vector<std::shared_ptr<BatchLoader>> running_;
};

} // namespace tessarune
