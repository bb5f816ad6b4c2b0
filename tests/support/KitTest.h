#pragma once

#include "tests/support/RuntimeTest.h"

namespace tessarune {

/// Empty layers with the game's pictures, texts and theme, for trying a widget without the client around it.
class KitTest : public RuntimeTest {
protected:
    KitTest();

    /// Starts afresh on a device screen of that many pixels.
    void useScreen(int width, int height);
    /// Gives the resource manager a table: a line of column names, then the rows.
    void useTable(const std::string& name, const std::vector<std::string>& lines);
    void useBakedTables();

    Node& layer();
    /// The topmost shown text or picture of that name on either stage, or null.
    Node* find(std::string_view name);
    bool shows(std::string_view name) { return find(name) != nullptr; }
    /// A real touch on its middle; the test fails when it is not shown.
    void tap(std::string_view name);
};

} // namespace tessarune
