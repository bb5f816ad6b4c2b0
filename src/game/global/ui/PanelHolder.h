#pragma once

#include "game/global/manager/LayerManager.h"
#include "platform/display/Node.h"

namespace tessarune {

/// A mediator's hold on a panel that comes and goes. When the panel emits `events::CLOSE` it is disposed.
///
///     PanelHolder<ShopPanel> panel_{BasePanel::sendCurrentGoto};
///     panel_.open().showTab(tab);
///     if (panel_)
///         panel_->refresh();
template <class Panel>
class PanelHolder {
public:
    PanelHolder() = default;
    /// `afterClose` runs when the panel has closed at its own request, not after `close`.
    explicit PanelHolder(std::function<void()> afterClose) : afterClose_(std::move(afterClose)) {}

    /// Makes the panel from `args` unless it is open, and puts it on top: with its own `setup` if it has
    /// one, as a `BasePanel` does, and otherwise on the pop-up layer.
    template <class... Args>
    Panel& open(Args&&... args)
    {
        Panel& panel = make(std::forward<Args>(args)...);
        if constexpr (requires { panel.setup(); })
            panel.setup();
        else
            layers().getPopUiLayer().addChild(panel);
        return panel;
    }

    /// As `open`, on top of `parent`.
    template <class... Args>
    Panel& openOn(Node& parent, Args&&... args)
    {
        Panel& panel = make(std::forward<Args>(args)...);
        if constexpr (requires { panel.setup(); })
            panel.setup();
        parent.addChild(panel);
        return panel;
    }

    /// Disposes the panel, if there is one.
    void close()
    {
        if (const auto panel = std::exchange(panel_, nullptr))
            panel->dispose();
    }

    /// Null while it is closed, also when something else has disposed it.
    Panel* get() const { return panel_ && !panel_->isDisposed() ? panel_.get() : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    Panel* operator->() const { return panel_.get(); }
    Panel& operator*() const { return *panel_; }

    /// Makes the panel from `args` unless it is open, and leaves its showing to it: for a panel that puts
    /// itself on show once it has what it shows.
    template <class... Args>
    Panel& make(Args&&... args)
    {
        if (Panel* panel = get())
            return *panel;
        panel_ = makeNode<Panel>(std::forward<Args>(args)...);
        // A disposed panel is let go at once, whoever disposed it, so that its pictures are freed.
        panel_->atEnd([this, holder = scope_.life(), ended = panel_.get()] {
            if (*holder && panel_.get() == ended)
                panel_.reset();
        });
        panel_->on(events::CLOSE, scope_, [this] {
            close();
            if (afterClose_)
                afterClose_();
        });
        return *panel_;
    }

private:
    std::function<void()> afterClose_;
    std::shared_ptr<Panel> panel_;
    Scope scope_;
};

} // namespace tessarune
