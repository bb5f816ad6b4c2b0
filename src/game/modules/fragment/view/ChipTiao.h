#pragma once

#include "platform/display/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace tessarune {

struct FragmentVo;

/// The base of the tablets that show one stack of fragments: what it makes, how far it is, and a button.
class ChipTiao : public Node {
public:
    static constexpr double PITCH = 198;
    /// Where a strip of them lies across the screen: five whole rows, centred, so that a sixth comes into
    /// view only when the strip is scrolled and never stands at its edge as a sliver.
    static constexpr double STRIP_X = 44;
    static constexpr double STRIP_WIDTH = 5 * PITCH;

    /// Makes a row at the end of a strip of them.
    template <class Tiao>
    static Tiao& appendTo(Node& strip)
    {
        return strip.place<Tiao>({strip.childCount() * PITCH, 0});
    }

    /// "进度：" and the count of the number needed, green when it is complete.
    static std::string progressText(const FragmentVo& chip);
    /// Asks the server, or says that there are too few.
    static void combine(const FragmentVo& chip);

protected:
    /// Only the rows of equipment fragments stand on a tablet of their own.
    explicit ChipTiao(bool onTablet = false);

    /// Replaces all that it shows; `picture` is centred in its upper part.
    void fill(const FragmentVo& chip, const std::shared_ptr<Node>& picture, const std::string& name,
              std::string properties);
    void addButton(std::string label, std::function<void()> onTap);

private:
    bool onTablet_;
};

} // namespace tessarune
