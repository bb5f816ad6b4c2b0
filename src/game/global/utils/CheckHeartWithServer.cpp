/*
 * Sends a small request at intervals to keep the server informed that the client is alive. One
 * shared `Heartbeat` checks the clock on each frame while its subscription in `running_` lasts,
 * and resetting that scope ends it.
 */
#include "game/global/utils/CheckHeartWithServer.h"

#include "game/global/utils/CommonUtil.h"
#include "platform/runtime/Runtime.h"
#include "protocol/ClientToServerMsg.h"

namespace tessarune {

namespace {

constexpr std::int64_t BEAT_MILLIS = 30000;

class Heartbeat : public Service<Heartbeat> {
public:
    void start()
    {
        // Drops the earlier subscription first, so repeated starts do not leave two checks
        // running.
        stop();
        lastBeat_ = millis();
        runtime().on(Runtime::FRAME, running_, [this] { beatIfDue(); });
    }

    void stop() { running_.reset(); }

private:
    void beatIfDue()
    {
        if (millis() - lastBeat_ <= BEAT_MILLIS)
            return;
        // Counts from now, not from when the beat was due: after a 95-second pause one request
        // goes out, not three.
        lastBeat_ = millis();
        CommonUtil::simpleRequest(ClientToServerMsg::SENT_HEART_REQ);
    }

    Scope running_;
    std::int64_t lastBeat_ = 0;
};

} // namespace

void CheckHeartWithServer::start()
{
    Heartbeat::getInstance().start();
}

void CheckHeartWithServer::stop()
{
    Heartbeat::getInstance().stop();
}

} // namespace tessarune
