#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class NineSlice;
class ScrollPanel;
class TextField;

struct AxListEntry {
    /// Markup.
    std::string text;
    /// What the list reports when the row is chosen.
    int index = 0;
    /// Shown instead of `text` while the row is selected.
    std::optional<std::string> selectText = {};
};

/// One row of an `AxList`.
class AxListDefaultItem : public Node {
public:
    /// An empty `unselectbg` leaves an unselected row without a background.
    AxListDefaultItem(double width, double height, std::string_view selectbg,
                      std::string_view unselectbg = {});

    bool isSelect() const { return isSelect_; }
    void setSelect(bool isSelect);
    const AxListEntry& data() const { return data_; }
    void setData(AxListEntry data);

private:
    void render();

    Node* selected_;
    Node* unselected_ = nullptr;
    TextField* text_;
    AxListEntry data_;
    bool isSelect_ = false;
};

/// A framed, scrolling list of text rows, one of them selected: the body of a menu.
class AxList : public Node {
public:
    /// A row was tapped; the argument is its entry's `index`.
    static constexpr Event<int> SELECT{"select"};
    static constexpr double ROW_HEIGHT = 75;

    /// The rows' area, `listSize`, is centred on the background.
    AxList(std::string_view bg, Size bgSize, Size listSize);

    /// Makes the rows anew; none is marked until `setSelectIndex`.
    void setdata(std::vector<AxListEntry> entries);
    const std::vector<AxListEntry>& getListDataArr() const { return entries_; }
    /// Null when there is no such row.
    AxListDefaultItem* getListItem(int position) const;

    int selectIndex() const { return selectIndex_; }
    /// Marks the row at that position without an event; any other position is ignored.
    void setSelectIndex(int position);
    /// Null while no row is marked.
    const AxListEntry* selectData() const;

    /// The background of the selected row, from the next `setdata` on.
    void setItemSkin(std::string selectSkin) { selectSkin_ = std::move(selectSkin); }
    void setBgAlpha(double alpha);
    void reSize(Size bgSize, Size listSize);

    // These two also apply from the next `setdata` on.
    double gapY = 25;
    bool isShowUnselect = true;

private:
    void onTouch(const Touch& touch);

    NineSlice& bg_;
    ScrollPanel& scroller_;
    std::vector<AxListEntry> entries_;
    std::vector<AxListDefaultItem*> rows_;
    std::string selectSkin_ = "list_select";
    int selectIndex_ = 0;
};

} // namespace tessarune
