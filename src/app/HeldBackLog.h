#pragma once

#include <cstddef>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

namespace wordfill {

// The diagnostic log of a tool run without --verbose: the lines are held back, not printed, and
// only the last few are kept, so that a run that fails can still show what led up to it.
class HeldBackLog {
  public:
    static constexpr size_t kLinesKept = 20;

    void Add(std::string_view line) {
        ++count_;
        last_.emplace_back(line);
        if (last_.size() > kLinesKept) last_.pop_front();
    }

    size_t Count() const { return count_; }

    // For a failed run: the last lines kept, then how many there were in all.
    void Report(std::FILE* to, std::string_view program) const {
        if (count_ == 0) return;
        for (const auto& line : last_) std::fprintf(to, "  %s\n", line.c_str());
        std::fprintf(to, "%.*s: the last %zu of %zu diagnostic lines above; --verbose shows them all\n",
                     static_cast<int>(program.size()), program.data(), last_.size(), count_);
    }

  private:
    size_t count_ = 0;
    std::deque<std::string> last_;
};

}  // namespace wordfill
