#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <optional>

namespace tessarune {

/// One file of a batch. It raises the same events as its batch, for itself alone.
class LoadItem : public EventDispatcher {
public:
    enum class State { Waiting, Loaded, Failed };

    LoadItem(std::string url, int priority, std::string type)
        : url_(std::move(url)), type_(std::move(type)), priority_(priority)
    {
    }

    const std::string& url() const { return url_; }
    /// How the caller means to read the content; the loader always gives the raw bytes.
    const std::string& type() const { return type_; }
    int priority() const { return priority_; }
    State state() const { return state_; }
    const std::string& content() const { return content_; }

private:
    friend class BatchLoader;

    std::string url_;
    std::string type_;
    int priority_;
    State state_ = State::Waiting;
    std::string content_;
};

/// Loads a batch of files, a few each frame and the highest priority first. A URL is a path; a relative
/// one lies in the install directory. No event comes before the frame after `start`, and a listener may
/// clear or destroy the batch.
class BatchLoader : public EventDispatcher {
public:
    static constexpr int DEFAULT_CONNECTIONS = 12;

    /// Every item that is still in the batch has loaded; a failed item holds this back until it is removed.
    static constexpr Event<> COMPLETE{"complete"};
    /// The share that has loaded, from 0 to 1.
    static constexpr Event<double> PROGRESS{"progress"};
    /// The URL that could not be read.
    static constexpr Event<std::string> FAILED{"failed"};

    explicit BatchLoader(std::string name, int connections = DEFAULT_CONNECTIONS);

    const std::string& name() const { return name_; }
    std::size_t size() const { return items_.size(); }
    bool running() const { return polling_.active(); }

    /// A URL that the batch already holds gives that item.
    LoadItem& add(const std::string& url, int priority = 0, const std::string& type = {});
    /// Does nothing for an empty batch.
    void start();

    const LoadItem* item(std::string_view url) const;
    /// Null unless that file has loaded.
    const std::string* content(std::string_view url) const;

    void removeFailedItems();
    /// Stops, and frees every item.
    void clear();

private:
    void advance();
    void load(LoadItem& item);
    std::size_t count(LoadItem::State state) const;

    std::string name_;
    int connections_;
    std::vector<std::shared_ptr<LoadItem>> items_;
    Handle polling_;
};

} // namespace tessarune
