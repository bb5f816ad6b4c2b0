/*
 * Checks the order in which the facade delivers notifications to mediators and commands, and how
 * it treats their bodies. Listeners and the command append to one shared list, so nested and outer
 * deliveries can be read there as a single sequence.
 */
#include "platform/bus/Facade.h"
#include "tests/support/RuntimeTest.h"

#include <fmt/format.h>

namespace tessarune {
namespace {

using testing::ElementsAre;

constexpr Notification<int> OUTER{"outer"};
constexpr Notification<> INNER{"inner"};

struct Calls : Service<Calls> {
    std::vector<std::string> list;
};

class Listener : public Mediator {
public:
    using Mediator::Mediator;
    std::vector<std::string> listNotificationInterests() const override { return {"outer", "inner"}; }
    void handleNotification(const Notice& notice) override
    {
        Calls::getInstance().list.push_back(fmt::format("{} {}", getMediatorName(), notice.name));
    }
};

/// Removes itself, as a tutorial step's command does.
class OnceCommand : public Command {
    void execute(const Notice& notice) override
    {
        // Unregisters itself while its own delivery is still running. The nested send comes before
        // its entry in the list, so both listeners' "inner" entries precede "command 7".
        Facade::getInstance().removeCommand(notice.name);
        sendNotification(INNER);
        Calls::getInstance().list.push_back(fmt::format("command {}", notice.body(OUTER)));
    }
};

using BusTest = RuntimeTest;

TEST_F(BusTest, DeliversInOrderOfRegistrationWithNestedSendsFirst)
{
    Facade& facade = Facade::getInstance();
    facade.registerMediator(std::make_unique<Listener>("a"));
    facade.registerCommand<OnceCommand>(OUTER.name);
    facade.registerMediator(std::make_unique<Listener>("b"));
    // A second mediator of the same name adds no further delivery, and "a" keeps its place ahead
    // of the command.
    facade.registerMediator(std::make_unique<Listener>("a"));

    sendNotification(OUTER, 7);
    EXPECT_FALSE(facade.hasCommand(OUTER.name));
    sendNotification(OUTER, 8);
    EXPECT_THAT(Calls::getInstance().list,
                ElementsAre("a outer", "a inner", "b inner", "command 7", "b outer", "a outer", "b outer"));
}

TEST_F(BusTest, ABareNameGivesDefaultsAndAWrongTypeIsRefused)
{
    Facade::getInstance().registerCommand<OnceCommand>(OUTER.name);
    sendNotificationNamed("outer");
    EXPECT_THAT(Calls::getInstance().list, ElementsAre("command 0"));

    // Registered again because the command removed itself during the send above.
    Facade::getInstance().registerCommand<OnceCommand>(OUTER.name);
    // OUTER carries an int under this name, so a string body must throw out of the send.
    EXPECT_THROW(sendNotification(Notification<std::string>{"outer"}, "text"), std::logic_error);
}

} // namespace
} // namespace tessarune
