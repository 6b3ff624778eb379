// A window's once-a-second callback from the frame manager's heartbeat.
#pragma once

class ITimerSink {
public:
    virtual void OnTimerTick() = 0;

protected:
    ~ITimerSink() = default;
};
