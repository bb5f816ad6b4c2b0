#pragma once

#include "platform/display/Node.h"

#include <variant>

namespace tessarune {

/// One row of the guild screens' lists: texts and buttons side by side.
class GangTextTiao : public Node {
public:
    struct Text {
        std::string text;
        double x = 0;
        double width = 100;
        Rgb color = WHITE;
        int size = 26;
        bool isHtml = false;
    };
    struct Button {
        std::string text;
        double x = 0;
        std::function<void()> call = {};
    };
    using Cell = std::variant<Text, Button>;

    explicit GangTextTiao(double height = 70, bool hasSeparator = false, double width = 500);

    void reset(const std::vector<Cell>& cells);
    /// The cell at that position; null when there is none.
    Node* getDis(int index) const;
    void clear() { cells_.disposeChildren(); }

    /// The player whom the row is about.
    std::string uid;

protected:
    std::optional<Rect> contentBounds() const override { return Rect({}, size_); }

private:
    void addCell(const Text& cell);
    void addCell(const Button& cell);

    Size size_;
    Node& cells_;
};

/// The first of the rows in `list` whose first cell, the name, contains that point of the stage; or null.
const GangTextTiao* findRowNamedAt(const Node& list, Point position);

} // namespace tessarune
