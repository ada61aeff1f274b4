// Clips are made when first needed, once, whichever thread asks first.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/AudioClip.h"
#include "engine/audio/BackgroundSynthesis.h"
#include "engine/audio/Synth.h"

namespace wordfill {
namespace {

// A clip of `count` samples 1, 2, 3, ... whose synthesis is counted and takes at least `delay`.
AudioClipPtr CountedClip(std::atomic<int>& synthesised, size_t count, size_t madeCount,
                         std::chrono::milliseconds delay = {}) {
    // The lambda holds `synthesised` by reference and runs only when samples are first needed, so
    // a test must declare its counter before its clips. `count` is the length the clip promises
    // and `madeCount` the length the synthesis delivers; they differ where a wrong length is
    // tried.
    return std::make_shared<AudioClip>("counted", 44100, count, [&synthesised, madeCount, delay] {
        ++synthesised;
        std::this_thread::sleep_for(delay);
        std::vector<int16_t> samples(madeCount);
        // Values above 32767 wrap to negative ones: i = 49999 gives 50000, which is stored as
        // -15536.
        for (size_t i = 0; i < madeCount; ++i) samples[i] = int16_t(i + 1);
        return samples;
    });
}

TEST(LazyClipTest, ABuiltClipIsMadeOnlyWhenItsSamplesAreAskedFor) {
    const AudioClipPtr clip = synth::ClipBuilder("chime")
                                  .Arpeggio({72, 76, 79}, 0.0f, 0.1f, 0.1f, synth::Waveform::Sine, {})
                                  .Build();
    EXPECT_FALSE(clip->IsSynthesised());
    EXPECT_EQ(clip->name, "chime");
    // The length is known ahead: the last note starts at 0.2 s, is held 0.1 s and releases in 0.12 s.
    EXPECT_NEAR(clip->DurationSeconds(), 0.42f, 0.001f);
    // Reading the name or the duration must not start the synthesis; the call to Samples() below
    // does.
    EXPECT_FALSE(clip->IsSynthesised());
    const std::vector<int16_t>& samples = clip->Samples();
    EXPECT_TRUE(clip->IsSynthesised());
    EXPECT_EQ(samples.size(), clip->SampleCount());
    int loudest = 0;
    for (int16_t s : samples) loudest = std::max(loudest, std::abs(int(s)));
    EXPECT_GT(loudest, 10000) << "the chime is audible";
    // Comparing addresses shows that the second call hands back the same vector, not an equal
    // copy.
    EXPECT_EQ(&clip->Samples(), &samples) << "asked again, the same samples";
}

TEST(LazyClipTest, ManyThreadsAskingAtOnceMakeItOnceAndSeeTheSameSamples) {
    std::atomic<int> synthesised = 0;
    const AudioClipPtr clip = CountedClip(synthesised, 50000, 50000);
    std::vector<std::thread> askers;
    // Atomic because the askers count their successes at the same time.
    std::atomic<int> sameSamples = 0;
    for (int i = 0; i < 8; ++i) {
        askers.emplace_back([&] {
            const std::vector<int16_t>& samples = clip->Samples();
            // The expected value goes through the same wrap as in CountedClip, so both sides are
            // -15536. A thread that got a vector not yet filled to its end would not be counted.
            if (samples.size() == 50000 && samples[49999] == int16_t(50000)) ++sameSamples;
        });
    }
    // The joins must come before the counters are read, and before the locals that the threads
    // refer to go away.
    for (auto& t : askers) t.join();
    EXPECT_EQ(synthesised.load(), 1);
    EXPECT_EQ(sameSamples.load(), 8);
}

TEST(LazyClipTest, ASynthesisOfTheWrongLengthKeepsTheLengthTheClipPromised) {
    std::atomic<int> synthesised = 0;
    // The promise is 100 samples and 60 are made: indexes 0 to 59 hold 1 to 60, and the last 40
    // are zero.
    const AudioClipPtr shorter = CountedClip(synthesised, 100, 60);
    ASSERT_EQ(shorter->Samples().size(), 100u);
    EXPECT_EQ(shorter->Samples()[59], 60);
    EXPECT_EQ(shorter->Samples()[60], 0) << "padded with silence";
    // Here 500 samples are made for a promise of 10, and the surplus is cut.
    const AudioClipPtr longer = CountedClip(synthesised, 10, 500);
    EXPECT_EQ(longer->Samples().size(), 10u);
    EXPECT_FLOAT_EQ(longer->DurationSeconds(), 10.0f / 44100.0f);
}

TEST(LazyClipTest, AClipWithItsSamplesGivenIsReadyAtOnce) {
    const AudioClip clip("given", 22050, std::vector<int16_t>(2205, 7));
    EXPECT_TRUE(clip.IsSynthesised());
    // 2205 samples at 22050 a second last 0.1 s.
    EXPECT_FLOAT_EQ(clip.DurationSeconds(), 0.1f);
    EXPECT_EQ(clip.Samples()[2204], 7);
}

TEST(BackgroundSynthesisTest, MakesEveryClipOnceEvenWhenTheMainThreadAsksFirst) {
    std::atomic<int> synthesised = 0;
    std::vector<AudioClipPtr> clips;
    for (int i = 0; i < 6; ++i)
        clips.push_back(CountedClip(synthesised, 20000, 20000, std::chrono::milliseconds(1)));
    clips.push_back(nullptr);  // a missing clip is skipped
    // The last clip is played at once, before the background thread can have reached it.
    clips[5]->Samples();
    BackgroundSynthesis background(clips);
    // This request may meet the background thread at any point: before, during or after it makes
    // clip 3. Whichever way it falls, the count at the end must still be 6.
    clips[3]->Samples();
    // Without this wait the checks below could run while clips are still being made.
    background.Wait();
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(clips[i]->IsSynthesised()) << i;
    EXPECT_EQ(synthesised.load(), 6);
}

TEST(BackgroundSynthesisTest, StoppingEarlyLeavesTheRestToFirstUse) {
    std::atomic<int> synthesised = 0;
    std::vector<AudioClipPtr> clips;
    // At 2 ms or more each, all 200 clips would take one thread at least 0.4 s, far longer than
    // the object below lives.
    for (int i = 0; i < 200; ++i)
        clips.push_back(CountedClip(synthesised, 2000, 2000, std::chrono::milliseconds(2)));
    { BackgroundSynthesis background(clips); }
    const int made = synthesised.load();
    EXPECT_LT(made, 200) << "the destructor should not wait for every clip";
    // Asking for samples here makes the clips that the background did not reach. The total of 200
    // then shows that none was made twice.
    for (const AudioClipPtr& clip : clips) EXPECT_EQ(clip->Samples().size(), 2000u);
    EXPECT_EQ(synthesised.load(), 200);
}

}  // namespace
}  // namespace wordfill
