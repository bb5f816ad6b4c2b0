// The whole client, headless against the embedded server, fed short runs of server messages whose bodies
// are written through their own layouts. Each input starts from a fresh login, so a crash replays from its
// input alone. A sanitizer report, an exception out of a command or a frame, and a broken display list are
// findings; a message that does not decode, or names what does not exist, is not. So is what a player
// would lose after the input: a request that its own layout does not read, a store of the client that no
// longer loads, and a login that the server no longer lets into the role.
//
// TESSARUNE_STEPS=1 tells each step, the time that it took on the clock, and what it leaves on screen. With
// TESSARUNE_DECODED=FILE it writes there, at its end, which codes its inputs delivered with a body that the
// client read. With TESSARUNE_SEEDS=TRAFFIC:CORPUS the target instead turns the journeys' traffic (see
// TESSARUNE_TRAFFIC in docs/testing.md) into inputs in CORPUS, writes the dictionary of codes beside it, and
// stops. fuzz/client_test.py runs it on inputs of its own.

#include "ClientInput.h"
#include "Coverage.h"

#include "game/global/common/Globals.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/login/model/LoginModel.h"
#include "platform/bus/Facade.h"
#include "platform/display/Stage.h"
#include "platform/formats/Files.h"
#include "platform/formats/Json.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Trace.h"
#include "protocol/login.h"
#include "server/world/Refusal.h"
#include "server/world/Tables.h"
#include "tests/support/StageCheck.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Entry.h"
#include "tools/drive/RawConnection.h"
#include "tools/drive/Tour.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <set>

namespace tessarune::fuzz {

namespace {

using drive::DriveError;
using drive::Driver;
using drive::Side;
using protocol::Body;
using protocol::BodyView;
using server::RealmKind;

constexpr int MAX_STEPS = 16;
// A walk of the tour takes up to a second under the sanitizers on a busy machine, and a walk more reaches
// what one of these already has: beyond this many, an input's walks are read and not taken, so that only a
// slow screen, and never the number of walks, makes an input slow.
constexpr int MAX_VISITS = 4;
// A walk from where the input's messages have left the client often meets a screen without what it taps
// next, and waits until it gives up, reading the screen on every frame: the steps of a fuzzing run went
// mostly to that. Within five seconds on the clock, every walk of the corpus that got through in ten still
// does.
constexpr Seconds PATIENCE = 5s;
constexpr Seconds FRAME = 1s / Runtime::FRAME_RATE;
constexpr int MAX_FRAMES_AFTER = 16;
constexpr int PAUSE_STEPS = 32;
constexpr Seconds PAUSE_STEP = 0.2s;
// Seeds: this many bodies of each code at most, from the journeys' traffic.
constexpr std::size_t SEEDS_A_CODE = 6;
// The same uids and ids in every process, so that an input replays.
constexpr std::uint64_t KNOWN_THINGS_SEED = 1;
// A guest is named at random at its first entry, and screens and requests carry the name: one of our own
// names it alike in every process, so that an input that shows the name replays the same in each.
constexpr const char* GUEST = "7a3e5c10-4b2d-4f6e-9c81-2d5e00000002";

/// Both programs write their files, and the fuzzer copies them back, for every input: in memory, where the
/// system keeps a folder for that, rather than on a disk.
std::filesystem::path folderInMemory()
{
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    return std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
}

/// What every input starts from: the files of the client and of the server, and the calendar, as they were
/// after the first entry, and the account and role that it entered with.
struct Start {
    TemporaryDirectory files{folderInMemory()};
    std::int64_t epochMillis = 0;
    std::string user;
    std::string roleUid;
};

drive::DriverOptions writingIn(const TemporaryDirectory& files)
{
    drive::DriverOptions options;
    options.client.dataDirectory = files.path();
    options.patience = PATIENCE;
    return options;
}

struct Fuzzer {
    Driver driver;
    Start start;
    std::vector<drive::Walk> walks;
    std::vector<MessageCode> codes;
    KnownThings known;
    /// The walks of the tour that the input running may still take.
    int visitsLeft = 0;
    /// The codes delivered with a body that the client read, for TESSARUNE_DECODED, and kept only then: a
    /// code that an input decoded first would leave one more allocation than frees, which libFuzzer takes for
    /// a leak and runs the input again.
    std::set<MessageCode> decoded;
    bool tellsDecoded = std::getenv("TESSARUNE_DECODED") != nullptr;
    /// TESSARUNE_STEPS: each step, its time and then what is on screen, for replaying a finding.
    bool tellsSteps = std::getenv("TESSARUNE_STEPS") != nullptr;
    /// What the input's steps covered, put back after the checks that follow them.
    KeptCoverage steps;
};

Fuzzer* fuzzer = nullptr;

[[noreturn]] void finding(const std::string& what, const std::vector<std::string>& steps)
{
    std::cerr << "client-fuzzer finding: " << what << "\nafter:";
    for (const std::string& step : steps)
        std::cerr << ' ' << step;
    std::cerr << std::endl;
    std::abort();
}

std::vector<MessageCode> registeredCodes()
{
    std::vector<MessageCode> codes;
    for (MessageCode code = 0; code <= 0xffff; ++code) {
        if (Facade::getInstance().hasCommand(SocketManager::messageName(code)))
            codes.push_back(code);
    }
    return codes;
}

/// Any 16 bits choose a registered code: itself, or one of them in turn.
MessageCode chooseCode(InputBytes& input)
{
    const auto code = static_cast<MessageCode>(input.number(2));
    const std::vector<MessageCode>& codes = fuzzer->codes;
    return std::ranges::binary_search(codes, code) ? code
                                                   : codes[static_cast<std::size_t>(code) % codes.size()];
}

void checkStages(const std::vector<std::string>& steps)
{
    if (!Runtime::exists())
        return;
    for (Stage* stage : {&runtime().nativeStage(), &runtime().displayStage()}) {
        if (const auto broken = brokenDisplayList(*stage))
            finding(*broken, steps);
    }
}

Body layoutBody(MessageCode code, InputBytes& input)
{
    InputChoices choices(input, fuzzer->known);
    Filler filler(choices);
    return extremeBody(code, filler);
}

void deliver(MessageCode code, BodyView body, InputBytes& input)
{
    const int frames = input.byte() % MAX_FRAMES_AFTER;
    const int dropped = diagnostics().droppedMessages;
    fuzzer->driver.receive(code, body);
    if (fuzzer->tellsDecoded && diagnostics().droppedMessages == dropped)
        fuzzer->decoded.insert(code);
    fuzzer->driver.wait(FRAME * frames);
}

void tapSomething(InputBytes& input)
{
    const drive::Screen screen;
    std::vector<drive::Item> items;
    for (drive::Item& item : screen.visible()) {
        if (item.inView() && !screen.isCovered(item))
            items.push_back(std::move(item));
    }
    const std::uint8_t choice = input.byte();
    if (!items.empty())
        fuzzer->driver.tap(items[choice % items.size()]);
}

/// Follows a walk of the tour up to one of its stops, from wherever the client is.
void walk(const drive::Walk& walk, std::size_t last)
{
    for (std::size_t index = 0; index <= last; ++index) {
        const drive::Stop& stop = walk.stops[index];
        for (const drive::Step& step : stop.way)
            step.take(fuzzer->driver);
        for (const drive::Step& step : index < last ? stop.exit : std::vector<drive::Step>{})
            step.take(fuzzer->driver);
    }
}

/// A way that the input's messages have blocked is no finding.
template <class Action>
void tryTo(const Action& action)
{
    try {
        action();
    } catch (const DriveError&) {
        // Something on the way is not there.
    } catch (const server::Refusal&) {
        // The tour arranges the player whom the client takes itself for, and a message has changed that.
    }
}

/// Names the stop, and whether the walk to it was taken.
std::string visit(InputBytes& input)
{
    const drive::Walk& chosen = fuzzer->walks[input.byte() % fuzzer->walks.size()];
    const std::size_t last = input.byte() % chosen.stops.size();
    const std::string stop = fmt::format("{}/{}", chosen.area, chosen.stops[last].name);
    if (fuzzer->visitsLeft == 0)
        return fmt::format("visit {}(not taken)", stop);
    --fuzzer->visitsLeft;
    tryTo([&] { walk(chosen, last); });
    return "visit " + stop;
}

/// Runs one step of the input and names it.
std::string step(InputBytes& input)
{
    switch (stepKind(input.byte())) {
    case StepKind::Message: {
        const MessageCode code = chooseCode(input);
        deliver(code, layoutBody(code, input), input);
        return std::to_string(code);
    }
    case StepKind::RawMessage: {
        const MessageCode code = chooseCode(input);
        const std::string bytes = input.text(input.number(2));
        deliver(code, BodyView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), input);
        return fmt::format("{}(raw)", code);
    }
    case StepKind::Tap:
        tryTo([&] { tapSomething(input); });
        return "tap";
    case StepKind::Visit:
        return visit(input);
    case StepKind::Pause:
        fuzzer->driver.wait(PAUSE_STEP * (input.byte() % PAUSE_STEPS));
        return "pause";
    }
    return {};
}

/// Replaces what is in `to` with a copy of what is in `from`.
void copyFiles(const std::filesystem::path& from, const std::filesystem::path& to)
{
    for (const auto& entry : std::filesystem::directory_iterator(to))
        std::filesystem::remove_all(entry.path());
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

const std::filesystem::path& dataDirectory()
{
    return fuzzer->driver.options().client.dataDirectory;
}

/// Taken once, after the first entry, with both stopped.
void keepStart()
{
    fuzzer->start.user = LoginModel::getCurrentLoginUser().value_or("");
    fuzzer->start.roleUid = globals().mainRoleUid();
    fuzzer->driver.stopClient();
    fuzzer->driver.stopServer();
    copyFiles(dataDirectory(), fuzzer->start.files.path());
    fuzzer->start.epochMillis = fuzzer->driver.clock().epochMillis();
}

/// Puts back what an earlier input may have changed, on either side, and logs in afresh, so that each input
/// replays alone. Both programs have stopped: what one input makes, it also ends, so that libFuzzer sees no
/// more allocations than frees, and runs no input twice to look for a leak.
void freshLogin()
{
    copyFiles(fuzzer->start.files.path(), dataDirectory());
    fuzzer->driver.setCalendar(LocalTime::fromEpochMillis(fuzzer->start.epochMillis));
    fuzzer->driver.startServer();
    fuzzer->driver.startClient();
    try {
        drive::enter(fuzzer->driver, RealmKind::Veteran);
    } catch (const DriveError& error) {
        // What an earlier input left behind stops a player.
        finding(fmt::format("the client cannot log in again: {}", error.what()), {});
    }
    fuzzer->driver.traffic().clear();
    // Every input logs in alike, so what that covers tells nothing of the input. Forgotten, it leaves
    // libFuzzer the features of the input's own steps, which it weighs many times faster.
    forgetCoverage();
}

// What a player would lose.

/// Each request that the client sent is what its layout writes, so that a server reads it as meant.
void checkRequests(const std::vector<std::string>& steps)
{
    for (const drive::LoggedPacket& packet : fuzzer->driver.traffic().packets()) {
        if (packet.from == Side::Client && !isWrittenByLayout(packet.code, packet.body))
            finding(fmt::format("request {} is not what its layout writes: {:02x}", packet.code,
                                fmt::join(packet.body, " ")),
                    steps);
    }
}

/// Every store of the client still reads as one, and none has been set aside as damaged, which would lose
/// the settings and logins in it.
void checkStores(const std::vector<std::string>& steps)
{
    for (const auto& entry : std::filesystem::directory_iterator(dataDirectory())) {
        const std::filesystem::path& file = entry.path();
        if (file.string().find(".damaged") != std::string::npos)
            finding(fmt::format("the client has set {} aside", file.filename().string()), steps);
        if (file.extension() != ".json")
            continue;
        try {
            if (!Json::parse(readFile(file).value_or("")).isObject())
                finding(fmt::format("the client's store {} holds no object", file.filename().string()),
                        steps);
        } catch (const FormatError& error) {
            finding(fmt::format("the client's store {} no longer loads: {}", file.filename().string(),
                                error.what()),
                    steps);
        }
    }
}

/// Stops both, as a player would, and checks what the next start reads: the client's stores, and the
/// server's database, by logging in to it with the account that the client keeps.
void checkNextLogin(const std::vector<std::string>& steps)
{
    const auto user = LoginModel::getCurrentLoginUser();
    const auto password = LoginModel::getCurrentLoginPws();
    if (!user || !password)
        finding("the client no longer keeps a login that it can use", steps);
    fuzzer->driver.stopClient();
    fuzzer->driver.stopServer();
    checkStores(steps);
    try {
        fuzzer->driver.startServer();
        drive::RawConnection connection(fuzzer->driver.server().port(RealmKind::Veteran));
        connection.send(protocol::frame(protocol::Login{*user, *password}));
        fuzzer->driver.settle();
        const auto roles = connection.traffic().all<protocol::RoleInfo>(Side::Server);
        const bool isFirst = *user == fuzzer->start.user;
        if (roles.empty() ||
            (isFirst && (!roles.back().hasRole || roles.back().uid != fuzzer->start.roleUid)))
            finding("the server no longer lets the player into the role", steps);
    } catch (const std::exception& error) {
        finding(fmt::format("the server cannot let the player in again: {}", error.what()), steps);
    }
    fuzzer->driver.stopServer();
}

/// Frees what the input leaves behind: the packets that it logged and the misses that its client noted. Kept,
/// the misses of every client that has run would pile up over a run of hours, and the next input would free
/// the packets as if they were its own.
void letGo()
{
    fuzzer->driver.traffic() = {};
    fuzzer->driver.forgetFaults();
    diagnostics() = {};
}

// Seeding.

struct Received {
    MessageCode code;
    Body body;
};

std::vector<Received> packetsIn(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const Body bytes{std::istreambuf_iterator<char>(in), {}};
    protocol::PacketFramer framer;
    framer.append(bytes);
    std::vector<Received> packets;
    while (const auto packet = framer.next())
        packets.push_back({packet->code, Body(packet->body.begin(), packet->body.end())});
    return packets;
}

/// The step that delivers the packet again: by its layout, when reading the choices back gives the same
/// body, else as bytes.
Body seedFor(const Received& packet)
{
    ChoiceRecorder recorder;
    Filler filler(recorder);
    try {
        const Body body = refilledBody(packet.code, packet.body, filler);
        InputBytes choices(recorder.bytes());
        if (hasLayout(packet.code) && layoutBody(packet.code, choices) == body)
            return messageStep(packet.code, recorder.bytes());
    } catch (const protocol::DecodeError&) {
        // Delivered as it came.
    }
    return rawMessageStep(packet.code, packet.body);
}

void writeSeeds(const std::filesystem::path& traffic, const std::filesystem::path& corpus)
{
    std::map<MessageCode, std::set<Body>> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(traffic)) {
        for (const Received& packet : packetsIn(entry.path())) {
            if (!std::ranges::binary_search(fuzzer->codes, packet.code))
                continue;
            if (std::set<Body>& kept = seeds[packet.code]; kept.size() < SEEDS_A_CODE)
                kept.insert(seedFor(packet));
        }
    }
    std::filesystem::create_directories(corpus);
    int raw = 0;
    for (const auto& [code, bodies] : seeds) {
        int index = 0;
        for (const Body& seed : bodies) {
            raw += seed.front() == RAW_MESSAGE_STEP;
            std::ofstream out(corpus / fmt::format("seed-{}-{}", code, index++), std::ios::binary);
            out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
        }
    }
    std::ofstream dictionary(corpus.parent_path() / "client.dict");
    dictionary
        << "# Every message code that the client has a command for, as the two bytes that choose it.\n";
    for (const MessageCode code : fuzzer->codes)
        dictionary << fmt::format("code_{}=\"\\x{:02X}\\x{:02X}\"\n", code, code >> 8, code & 0xff);
    std::cerr << fmt::format(
        "{} codes received of {} registered; {} seeds, {} of them as bytes\n", seeds.size(),
        fuzzer->codes.size(),
        std::accumulate(seeds.begin(), seeds.end(), std::size_t{0},
                        [](std::size_t sum, const auto& each) { return sum + each.second.size(); }),
        raw);
}

/// Which registered codes the inputs of this run delivered with a body that the client read, and which not.
void writeDecoded()
{
    // A merge reads the inputs in a process of its own, and the one that started it has delivered nothing.
    if (fuzzer->decoded.empty())
        return;
    std::ofstream out(std::getenv("TESSARUNE_DECODED"), std::ios::app);
    out << fmt::format("decoded {} of {}:", fuzzer->decoded.size(), fuzzer->codes.size());
    for (const MessageCode code : fuzzer->decoded)
        out << ' ' << code;
    out << "\nnever decoded:";
    for (const MessageCode code : fuzzer->codes) {
        if (!fuzzer->decoded.contains(code))
            out << ' ' << code;
    }
    out << '\n';
}

} // namespace

} // namespace tessarune::fuzz

using namespace tessarune;
using namespace tessarune::fuzz;

// The sanitizer keeps the stack of every allocation and free for its reports; at its default depth of 30
// frames, unwinding and storing them took about a tenth of this fuzzer's time. Two frames name the
// allocating call, which for a container's or a text's memory lies within the standard library; a finding
// replays exactly from its input, and ASAN_OPTIONS=malloc_context_size=30 on the replay, which wins over
// these options, gives the whole stacks, leaks' too.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=2";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TemporaryDirectory files(folderInMemory());
    static Fuzzer instance{.driver = drive::Driver(writingIn(files)),
                           .start = {},
                           .walks = drive::tour(),
                           .codes = {},
                           .known = {},
                           .visitsLeft = 0,
                           .decoded = {},
                           .tellsDecoded = std::getenv("TESSARUNE_DECODED") != nullptr,
                           .tellsSteps = std::getenv("TESSARUNE_STEPS") != nullptr,
                           .steps = {}};
    fuzzer = &instance;
    if (!fuzzer->driver.waitUntil([] { return drive::Screen().shows("btnEntergame"); }, 10s))
        throw DriveError("the client shows no login screen");
    LoginModel::saveCurrentLoginInfo(GUEST, loginModel().guestPassword, "veteran");
    drive::enter(fuzzer->driver, RealmKind::Veteran);
    fuzzer->codes = registeredCodes();
    Random random(KNOWN_THINGS_SEED);
    fuzzer->known =
        knownThings(random, fuzzer->driver.server().realm(RealmKind::Veteran), globals().mainRoleUid());

    if (const char* seeds = std::getenv("TESSARUNE_SEEDS")) {
        const std::string folders = seeds;
        const std::size_t colon = folders.find(':');
        writeSeeds(folders.substr(0, colon), folders.substr(colon + 1));
        std::exit(0);
    }
    if (fuzzer->tellsDecoded)
        std::atexit(writeDecoded);
    // Both programs start again for each input, and their tables are the same every time. Read whole at
    // once, they grow no more while an input runs, which libFuzzer would take for a leak and run it again.
    auto tables = std::make_shared<const server::Tables>(fuzzer->driver.options().server.installDirectory);
    tables->readAll();
    fuzzer->driver.options().server.tables = std::move(tables);
    keepStart();
    // Its room taken now, keeping allocates nothing while an input runs.
    fuzzer->steps.keep();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    InputBytes input(BodyView(data, size));
    std::vector<std::string> steps;
    fuzzer->visitsLeft = MAX_VISITS;
    try {
        freshLogin();
        for (int count = 0; count < MAX_STEPS && !input.atEnd(); ++count) {
            const std::int64_t began = fuzzer->driver.clock().millis();
            steps.push_back(step(input));
            if (fuzzer->tellsSteps)
                std::cerr << fmt::format("step {}: {}, {} ms\n{}\n", count, steps.back(),
                                         fuzzer->driver.clock().millis() - began, drive::Screen().describe());
            checkStages(steps);
        }
    } catch (const DriveError&) {
        // The client has gone back to the login screen or lost its connection: nothing more reaches it.
    } catch (const std::exception& error) {
        finding(fmt::format("{} escaped", error.what()), steps);
    }
    // The checks end both programs and log in once more: what they cover is the end of what the steps made,
    // which tells libFuzzer nothing of the input that the steps have not.
    fuzzer->steps.keep();
    checkRequests(steps);
    checkNextLogin(steps);
    letGo();
    fuzzer->steps.putBack();
    return 0;
}
