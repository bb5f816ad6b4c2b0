#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class SingleButton;
class TextField;

/// A tab of the daily panel that describes an activity and leads to it.
class DailyDesc : public Node {
protected:
    /// The description is markup.
    DailyDesc(std::string name, std::string description, std::string buttonLabel);

    virtual void enter() = 0;

    SingleButton* button = nullptr;
};

/// The escort (yunbiao).
class DailyYunbiaoDesc : public DailyDesc {
public:
    DailyYunbiaoDesc();

protected:
    void enter() override;
};

/// The world boss, with whether its fight has begun.
class DailyWorldbossDesc : public DailyDesc {
public:
    DailyWorldbossDesc();

    /// Reads the state from the model.
    void updateState();

protected:
    void enter() override;

private:
    void countDown();

    TextField* status_ = nullptr;
    Handle countdown_;
};

/// The fight for the boxes that the world boss leaves behind.
class DailyBoxFightDesc : public DailyDesc {
public:
    DailyBoxFightDesc();

protected:
    void enter() override;
};

} // namespace tessarune
