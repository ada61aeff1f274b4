#pragma once

#include <memory>

namespace wordfill {

// SDL, SDL2_ttf and SDL2_image brought up for the life of this object (one per process).
// Headless starts the dummy video driver, so offscreen rendering needs no display.
class SdlSystem {
  public:
    struct Options {
        bool headless = false;
    };
    // nullptr, with a log line, when SDL cannot start.
    static std::unique_ptr<SdlSystem> Start(const Options& options);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    bool IsHeadless() const { return headless_; }

  private:
    explicit SdlSystem(bool headless) : headless_(headless) {}
    bool headless_;
    bool ttf_ = false;
    bool image_ = false;
};

}  // namespace wordfill
