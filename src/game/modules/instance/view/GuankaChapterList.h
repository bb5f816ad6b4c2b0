#pragma once

#include "core/utils/HashMap.h"
#include "game/global/ui/ScrollPanel.h"

namespace tessarune {

class Icon;
class TextField;

/// One numbered entry of the chapter list.
class ChapterCell : public Node {
public:
    ChapterCell();

    void update(int index, const std::string& name, bool isOpen);
    /// A closed cell never looks selected.
    void setIsSelect(bool value);
    bool isOpen() const { return isOpen_; }
    int number() const { return number_; }

private:
    Icon& skin_;
    TextField& text_;
    int number_ = 0;
    bool isOpen_ = false;
};

/// The list of chapters on the stage screen, and of floors on the tower screen.
class GuankaChapterList : public ScrollPanel {
public:
    /// An open entry was tapped; the argument is its number.
    static constexpr Event<int> SELECT{"select"};
    static constexpr int ALL_OPEN = -1;

    GuankaChapterList();

    /// Puts a list with its frame on the left of a full screen.
    static GuankaChapterList& addTo(Node& screen);

    /// Only the first `arriveChapter` entries are open. Follow it with `select`.
    void update(const HashMap<int, std::string>& chapterMap, int arriveChapter = ALL_OPEN);
    /// By position, from 0. One outside the list shows no selection, but the last one is still reported.
    void select(int position);
    /// 1 until something has been selected.
    int getSelectedChapter() const { return selectedNumber_; }

protected:
    void onSprTouch(const Touch& touch) override;

private:
    std::vector<ChapterCell*> cells_;
    int selectedNumber_ = 1;
};

} // namespace tessarune
