#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class TextField;

/// A row of tabs, one of them selected.
///
///     auto& tabs = place<TabButtonBar>({600, 70});
///     tabs.reset({"武将", "装备"});
///     tabs.on(TabButtonBar::CHANGE, *this, [this](int position) { showTab(position); });
class TabButtonBar : public Node {
public:
    /// Another tab is selected; the argument is its position, from 0.
    static constexpr Event<int> CHANGE{"change"};

    explicit TabButtonBar(std::string noSelect = "btn_tab_no_select",
                          std::string selected = "btn_tab_selected");

    void setSelectFontColor(Rgb color);

    /// Builds one tab for each text and selects the first, which the listeners so far hear of.
    void reset(const std::vector<std::string>& texts);
    /// Selects a tab without an event.
    void changeTo(int position);

    /// -1 before the first `reset`.
    int current() const { return current_; }
    /// The picture of a tab, to put a mark on or to point at; throws when there is no such tab.
    Icon& tab(int position) const { return *tabs_.at(position).picture; }

private:
    struct Tab {
        Icon* picture;
        TextField* text;
    };

    void onTouch(const Touch& touch);
    void select(int position);

    std::string noSelectSkin_;
    std::string selectedSkin_;
    Rgb selectFontColor_ = WHITE;
    std::vector<Tab> tabs_;
    int current_ = -1;
};

} // namespace tessarune
