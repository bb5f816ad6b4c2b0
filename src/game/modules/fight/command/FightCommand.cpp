/*
 * Turns the server's battle texts into parsed reports and passes them on as notifications. A
 * single report is played at once. A list of ids is fetched one by one: each answer is stored and
 * prompts the next request, and when no id is left all the reports go out together. The state of
 * that fetch lives in the data proxy between messages.
 */
#include "game/modules/fight/command/FightCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/fight/Notifications.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/instance/Notifications.h"
#include "platform/formats/Json.h"
#include "platform/runtime/Trace.h"
#include "protocol/battle.h"

#include <deque>

namespace tessarune {

namespace {

/// A list of reports on its way. It belongs to the login, so a log-out abandons it.
struct ReportFetch {
    // While true, an arriving report is taken as the next of the list and not played on its own.
    bool isCollectRpts = false;
    std::deque<int> fightRptIdArr;
    std::vector<Json> fightRptArray;
};

std::optional<Json> parseReport(std::string_view json)
{
    trace("{}", json);
    try {
        // Valid JSON that is not an object, such as [1], is refused as well and gives an empty
        // result.
        if (Json report = Json::parse(json); report.isObject())
            return report;
    } catch (const FormatError& error) {
        trace("The battle report is malformed: {}", error.what());
    }
    return std::nullopt;
}

void fetchNext(ReportFetch& fetch)
{
    if (!fetch.fightRptIdArr.empty()) {
        const int reportId = fetch.fightRptIdArr.front();
        fetch.fightRptIdArr.pop_front();
        connection().send(protocol::FetchBattleReport{reportId});
        return;
    }
    // Empties the fetch, with its flag, before anyone is notified, so the next report to arrive
    // counts as a single one.
    const std::vector<Json> reports = std::exchange(fetch, {}).fightRptArray;
    if (reports.empty())
        fightConfig().requestFailed();
    else
        sendNotification(fight::FIGHT_LIST_CONINUES, reports);
}

void onReport(const protocol::BattleReport& message)
{
    ReportFetch& fetch = dataProxy().model<ReportFetch>();
    if (!fetch.isCollectRpts)
        return FightCommand::showReport(message.json);
    // A malformed report is skipped and the fetch goes on: if the second of three is broken, two
    // are delivered.
    if (std::optional<Json> report = parseReport(message.json))
        fetch.fightRptArray.push_back(std::move(*report));
    fetchNext(fetch);
}

void onReportList(const protocol::BattleReportList& message)
{
    // Without this, an empty list would reach the end of fetchNext and be treated as a failed
    // request.
    if (message.reportIds.empty())
        return;
    ReportFetch& fetch = dataProxy().model<ReportFetch>();
    fetch = {true, {message.reportIds.begin(), message.reportIds.end()}, {}};
    fetchNext(fetch);
}

void onSweep(const protocol::SweepResults& message)
{
    std::vector<Json> results;
    for (const std::string& json : message.results) {
        if (std::optional<Json> result = parseReport(json))
            results.push_back(std::move(*result));
    }
    // Sent even when no result could be parsed, so the list may be empty or shorter than the
    // message's.
    sendNotification(instance::WAPE_INSTANCE, results);
}

} // namespace

void FightCommand::showReport(std::string_view json)
{
    if (const std::optional<Json> report = parseReport(json))
        sendNotification(fight::SHOW, *report);
    else
        fightConfig().requestFailed();
}

void FightCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onReport, onReportList, onSweep);
}

} // namespace tessarune
