/*
 * Builds the steps of a walk as actions on the driver. A step that taps looks for candidates in a
 * fresh reading of the screen, and reach() repeats this until one can be touched. Step::take runs
 * the action and then lets the game react, so the next step meets a screen that has had time to
 * change. What does not turn up in time ends in giveUp(), which throws with a description of the
 * screen.
 */
#include "tools/drive/Step.h"

#include "tools/drive/Driver.h"

#include <fmt/format.h>

namespace tessarune::drive {

namespace {

// Long enough for a panel to fade in and take touches.
constexpr Seconds REACTION_TIME = 0.4s;
constexpr Seconds WHOLE_BATTLE = 120s;
constexpr int DEEPEST_SCREEN = 5;

using Finder = std::function<std::vector<Item>(const Screen&)>;

[[noreturn]] void giveUp(std::string_view wanted)
{
    throw DriveError(fmt::format("cannot reach \"{}\"; {}", wanted, Screen().describe()));
}

/// The one at `index` in reading order, or else the topmost, as soon as no mask lies over it.
Item reach(Driver& driver, const Finder& finder, std::string_view wanted,
           std::optional<std::size_t> index = {})
{
    // Lives outside the condition, so that the item from the last reading outlasts the wait; it is
    // set whenever the wait succeeds.
    std::optional<Item> item;
    const auto isWithinReach = [&] {
        const Screen screen;
        const std::vector<Item> items = finder(screen);
        // With no index one item is enough, and index 1 needs two, so neither lookup below can run
        // past the end.
        if (items.size() <= index.value_or(0))
            return false;
        item = index ? inReadingOrder(items)[*index] : *topmost(items);
        return !screen.isCovered(*item);
    };
    if (!driver.waitUntil(isWithinReach, driver.options().patience))
        giveUp(wanted);
    return *item;
}

void tapNamed(Driver& driver, const std::string& name, std::optional<std::size_t> index = {})
{
    driver.tap(reach(
        driver, [&](const Screen& screen) { return screen.named(name); }, name, index));
}

} // namespace

Step::Step(const char* name) : action_([name = std::string(name)](Driver& driver) { tapNamed(driver, name); })
{
}

void Step::take(Driver& driver) const
{
    action_(driver);
    driver.wait(REACTION_TIME);
}

Step steps::tapAt(Point position)
{
    return Step([=](Driver& driver) { driver.tapAt(position); });
}

Step steps::tapNth(std::string name, std::size_t index)
{
    return Step([name = std::move(name), index](Driver& driver) { tapNamed(driver, name, index); });
}

Step steps::tapIfShown(std::string name)
{
    return Step([name = std::move(name)](Driver& driver) {
        // Looks once without waiting, so a thing that appears later is passed over. One that is
        // there but stays covered still throws.
        if (!Screen().named(name).empty())
            tapNamed(driver, name);
    });
}

Step steps::fillIn(std::string text)
{
    return Step([text = std::move(text)](Driver& driver) {
        driver.tap(reach(driver, &Screen::inputs, "an input field", 0));
        // The new text replaces what the field held instead of joining it.
        driver.press(Key::SelectAll);
        driver.type(text);
    });
}

Step steps::pause(Seconds span)
{
    return Step([=](Driver& driver) { driver.wait(span); });
}

Step steps::await(std::string landmark)
{
    return Step([landmark = std::move(landmark)](Driver& driver) {
        // Waits up to 120 seconds rather than the driver's patience, since a battle may have to
        // end first.
        if (!driver.waitUntil([&] { return Screen().shows(landmark); }, WHOLE_BATTLE))
            giveUp(landmark);
    });
}

Step steps::backToHub()
{
    return Step([](Driver& driver) {
        // The limit of five taps ends the loop even when a back button stays on the screen.
        for (int depth = 0; depth < DEEPEST_SCREEN && Screen().shows("buttonBack"); ++depth)
            Step("buttonBack").take(driver);
        if (const Screen screen; screen.shows("buttonBack") || !screen.shows("btn_chuangguan"))
            giveUp("the hub");
    });
}

} // namespace tessarune::drive
