#pragma once

namespace wordfill {

// The local date and time as seconds since some fixed moment; only differences are used.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double NowSeconds() const = 0;
};

// The system's wall clock.
class SystemClock : public Clock {
public:
    double NowSeconds() const override;
};

// A clock that shows whatever it is set to: tests and the headless simulation, where time is game
// time.
class ManualClock : public Clock {
public:
    double NowSeconds() const override { return seconds; }
    double seconds = 0.0;
};

}  // namespace wordfill
