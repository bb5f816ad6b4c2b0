/*
 * Runs one line of text as a command on the Driver and answers in Json. runCommand takes the first
 * word, finds it in COMMANDS and calls that function with the unread words and an answer that
 * already says ok. The functions take their arguments from the words in order and add results to
 * the answer; a thrown exception becomes an answer with ok false and its message.
 */
#include "tools/drive/Commands.h"

#include "tools/drive/Driver.h"
#include "tools/drive/Entry.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace tessarune::drive {

namespace {

constexpr double MAX_COORDINATE = 1e6;
// One day in milliseconds.
constexpr double MAX_WAIT_MILLIS = 24 * 60 * 60 * 1000;
constexpr double MAX_CODE = 0xffff;

/// What is left of a command line. Every reader throws `DriveError` on what it cannot use.
class Words {
public:
    // Only a view is kept, so the line must outlive this object.
    explicit Words(std::string_view line) : rest_(line) {}

    // Gives an empty word at the end of the line. One space after the word is dropped too: "tapat
    // 10 20" gives "tapat" and leaves "10 20", while any further spaces stay for rest() to return.
    std::string_view word()
    {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        const std::string_view first = rest_.substr(0, rest_.find(' '));
        rest_.remove_prefix(std::min(first.size() + 1, rest_.size()));
        return first;
    }

    // Takes all that is left, spaces included, and leaves nothing for a later reader.
    std::string_view rest()
    {
        if (rest_.empty())
            throw DriveError("an argument is missing");
        return std::exchange(rest_, {});
    }

    double number(double least, double most)
    {
        const std::string_view text = word();
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be used up, so "12px" is refused. The range test is written as a
        // negation because from_chars accepts "nan", for which every comparison is false.
        if (error != std::errc{} || end != text.data() + text.size() || !(value >= least && value <= most))
            throw DriveError(fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
        return value;
    }

    Point point()
    {
        const double x = number(-MAX_COORDINATE, MAX_COORDINATE);
        return {x, number(-MAX_COORDINATE, MAX_COORDINATE)};
    }

    protocol::Body hex()
    {
        std::string digits(std::exchange(rest_, {}));
        std::erase(digits, ' ');
        // Rounded up so that an odd digit is not lost. "0a ff" gives the bytes 10 and 255; "abc"
        // makes two pairs, and the second is "c" with the closing null, where from_chars stops
        // early and the body is refused. No digits give an empty body.
        protocol::Body bytes((digits.size() + 1) / 2);
        for (std::size_t index = 0; index < bytes.size(); ++index) {
            const char* const pair = digits.c_str() + 2 * index;
            if (std::from_chars(pair, pair + 2, bytes[index], 16).ptr != pair + 2)
                throw DriveError("the body must be pairs of hexadecimal digits");
        }
        return bytes;
    }

private:
    std::string_view rest_;
};

// Keeps the answer short: 12.345 becomes 12.3.
double tenths(double value)
{
    return std::round(value * 10) / 10;
}

void wait(Driver& driver, Words& words, Json&)
{
    // The command counts in milliseconds and the driver in seconds, so 1500 becomes 1.5.
    driver.wait(Seconds(words.number(0, MAX_WAIT_MILLIS) / 1000));
}

void tap(Driver& driver, Words& words, Json&)
{
    // The rest of the line and not one word, since a shown text may contain spaces.
    driver.tap(words.rest());
}

void tapAt(Driver& driver, Words& words, Json&)
{
    driver.tapAt(words.point());
}

void drag(Driver& driver, Words& words, Json&)
{
    // Read in a statement of its own, because C++ does not fix the order in which function
    // arguments are evaluated and the two points could change places.
    const Point from = words.point();
    driver.drag(from, words.point());
}

void type(Driver& driver, Words& words, Json&)
{
    driver.type(words.rest());
}

void shot(Driver& driver, Words& words, Json&)
{
    driver.shot(words.rest());
}

void look(Driver&, Words&, Json& answer)
{
    Json items = Json::array();
    for (const Item& item : Screen().visible()) {
        Json entry = Json::object({{item.kind == Item::Kind::Text ? "text" : "picture", item.name},
                                   {"x", tenths(item.bounds.x)},
                                   {"y", tenths(item.bounds.y)},
                                   {"w", tenths(item.bounds.width)},
                                   {"h", tenths(item.bounds.height)}});
        // Present only when true, so a reader takes a missing key as false.
        if (item.overflows)
            entry.set("overflows", true);
        items.push(std::move(entry));
    }
    answer.set("items", std::move(items));
}

void receive(Driver& driver, Words& words, Json&)
{
    // The code has to be read first, as hex() takes everything that is left.
    const auto code = static_cast<MessageCode>(words.number(0, MAX_CODE));
    driver.receive(code, words.hex());
}

void traffic(Driver& driver, Words&, Json& answer)
{
    Json packets = Json::array();
    for (const LoggedPacket& packet : driver.traffic().packets()) {
        // The body is written as two digits a byte, so 10 and 255 become "0aff", a form that recv
        // can read back.
        packets.push(Json::object({{"from", packet.from == Side::Client ? "client" : "server"},
                                   {"code", packet.code},
                                   {"body", fmt::format("{:02x}", fmt::join(packet.body, ""))}}));
    }
    // Emptied once copied, so the next traffic command tells only of packets logged after this
    // one.
    driver.traffic().clear();
    answer.set("packets", std::move(packets));
}

void event(Driver& driver, Words& words, Json&)
{
    const std::string_view name = words.word();
    if (name == "activate")
        driver.raise(Runtime::ACTIVATE);
    else if (name == "deactivate")
        driver.raise(Runtime::DEACTIVATE);
    else if (name == "contextlost")
        driver.raise(Runtime::CONTEXT_LOST);
    else if (name == "disconnect")
        driver.disconnect();
    else
        throw DriveError("the events are activate, deactivate, contextlost and disconnect");
}

void stats(Driver& driver, Words&, Json& answer)
{
    const Stats stats = driver.stats();
    const Diagnostics faults = driver.faults();
    answer.set("objects", stats.objects);
    answer.set("textureBytes", stats.textureBytes);
    answer.set("drawCalls", stats.drawCalls);
    answer.set("frameMs", stats.frameMs);
    answer.set("dropped", faults.droppedMessages);
    answer.set("misses", Json::arrayOf(faults.misses));
}

void enterRealm(Driver& driver, Words& words, Json&)
{
    const std::string_view name = words.word();
    // With other names refused here, anything but "new" below can only be "veteran".
    if (name != "new" && name != "veteran")
        throw DriveError("the servers are new and veteran");
    enter(driver, name == "new" ? server::RealmKind::New : server::RealmKind::Veteran);
}

// A command's name and its function, which reports results through the answer and failures by
// throwing.
struct Command {
    std::string_view name;
    void (*run)(Driver&, Words&, Json& answer);
};

// Names are matched exactly, in lower case. A new command needs a row here to be found.
constexpr Command COMMANDS[] = {
    {"wait", wait},       {"tap", tap},     {"tapat", tapAt}, {"drag", drag},
    {"type", type},       {"shot", shot},   {"look", look},   {"recv", receive},
    {"traffic", traffic}, {"event", event}, {"stats", stats}, {"enter", enterRealm},
};

} // namespace

Json runCommand(Driver& driver, std::string_view line)
{
    // A line that ended in CRLF may still carry the carriage return, which would otherwise stick
    // to the last word.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    try {
        Words words(line);
        const std::string_view name = words.word();
        const auto command = std::ranges::find(COMMANDS, name, &Command::name);
        // An empty line ends here as well, with an empty name.
        if (command == std::end(COMMANDS))
            throw DriveError(fmt::format("unknown command \"{}\"", name));
        Json answer = Json::object({{"ok", true}});
        command->run(driver, words, answer);
        return answer;
    } catch (const std::exception& failure) {
        // A fresh object, so nothing that the command had already put into its answer is sent
        // along with the error.
        return Json::object({{"ok", false}, {"error", failure.what()}});
    }
}

} // namespace tessarune::drive
