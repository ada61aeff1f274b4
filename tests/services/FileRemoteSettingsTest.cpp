// The desktop remote settings: values from a JSON file, refused input that keeps the old values,
// and the 2 s look at the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "services/FileRemoteSettings.h"

namespace wordfill::testing {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder with one settings file, and collects the log lines in a list. The
// tests write the file, let FileRemoteSettings look at it through CheckNow or Poll, and then
// compare the values, the number of update calls and the lines logged.
class RemoteSettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side out of each other's
        // files.
        folder = fs::temp_directory_path() / ("wordfill-remote-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "remote-settings.json";
        SetLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be taken out before the fixture is
        // destroyed; a later log line would otherwise write into a dead list.
        SetLogSink({});
        fs::remove_all(folder);
    }
    // The temporary stream replaces the old content and is closed at the end of the statement, so
    // the file is complete before the next look. Binary mode keeps the bytes exactly as given.
    void Write(const std::string& content) { std::ofstream(file, std::ios::binary) << content; }

    fs::path folder;
    fs::path file;
    std::vector<std::string> logLines;
};

TEST_F(RemoteSettingsFile, ReadsTextsAndIntegersWithDefaultsForWhatIsMissingOrOfAnotherType) {
    Write(R"({"RateMode": "31", "CheatOn": 417, "Other": 1.5, "Flag": true})");
    FileRemoteSettings settings(file);
    int updates = 0;
    settings.SetUpdatedHandler([&] { ++updates; });
    EXPECT_TRUE(settings.CheckNow());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(settings.GetString("RateMode", "00"), "31");
    EXPECT_EQ(settings.GetInt("CheatOn", 0), 417);
    // Nothing is converted between types: the number 417 does not become a text, and the text "31"
    // does not become a number. The caller's default is returned instead.
    EXPECT_EQ(settings.GetString("CheatOn", "x"), "x");
    EXPECT_EQ(settings.GetInt("RateMode", 7), 7);
    // 1.5 is accepted in the file but is not cut down to 1; a fraction counts as another type.
    EXPECT_EQ(settings.GetInt("Other", 7), 7);
    EXPECT_EQ(settings.GetInt("Missing", -3), -3);
    // The same content again is no news.
    EXPECT_FALSE(settings.CheckNow());
    EXPECT_EQ(updates, 1);
}

TEST_F(RemoteSettingsFile, EveryRefusedInputKeepsThePreviousValuesWithOneLogLine) {
    const std::string deep = R"({"a":{"b":{"c":{"d":{"e":1}}}}})";  // five levels
    // Several rows carry RateMode "11" in a file that is refused for another reason, so a value
    // taken over before the whole file is checked would show. 2147483648 is one above the 32-bit
    // range. 18446744073709551615 does not fit a signed 64-bit number either, where it would turn
    // into -1 and seem to be in range.
    const std::pair<const char*, std::string> refused[] = {
        {"over 16 KiB", R"({"RateMode": "11", "pad": ")" + std::string(17 * 1024, 'x') + "\"}"},
        {"not JSON", R"({"RateMode": "11",)"},
        {"an array", R"(["RateMode", "11"])"},
        {"a text", R"("RateMode")"},
        {"nested deeper than 4", deep},
        {"a text over 256 bytes", R"({"RateMode": ")" + std::string(257, '1') + "\"}"},
        {"a key over 256 bytes", "{\"" + std::string(257, 'k') + "\": 1}"},
        {"an integer over 32 bits", R"({"CheatOn": 2147483648})"},
        {"an integer under 32 bits", R"({"CheatOn": -2147483649})"},
        {"a huge unsigned integer", R"({"CheatOn": 18446744073709551615})"},
        {"invalid UTF-8 in a text", "{\"RateMode\": \"\xC3\x28\"}"},
        {"invalid UTF-8 in a key", "{\"Rate\xFF\": \"11\"}"},
        {"empty", ""},
        {"nothing but blanks", "   \n"},
    };
    for (const auto& [why, content] : refused) {
        SCOPED_TRACE(why);
        // A good file is read first, with values unlike the defaults "00" and 0, so keeping the
        // old values can be told apart from falling back to defaults.
        Write(R"({"RateMode": "30", "CheatOn": 123})");
        FileRemoteSettings settings(file);
        int updates = 0;
        settings.SetUpdatedHandler([&] { ++updates; });
        ASSERT_TRUE(settings.CheckNow());
        Write(content);
        // The list is emptied here so that the count below covers the refused file alone.
        logLines.clear();
        EXPECT_FALSE(settings.CheckNow());
        EXPECT_EQ(settings.GetString("RateMode", "00"), "30");
        EXPECT_EQ(settings.GetInt("CheatOn", 0), 123);
        EXPECT_EQ(updates, 1);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("refused"), std::string::npos) << logLines[0];
        // Looked at again unchanged, it is not refused (and logged) a second time.
        EXPECT_FALSE(settings.CheckNow());
        EXPECT_EQ(logLines.size(), 1u);
    }
}

TEST_F(RemoteSettingsFile, TheEdgesThatAreStillAccepted) {
    const std::string fourDeep = R"({"a":{"b":{"c":{"d":1}}}})";
    const std::string longest = R"({"RateMode": ")" + std::string(256, '1') + "\"}";
    // These lie exactly on the limits: four levels, 256 bytes and both ends of the 32-bit range.
    // An object without entries is a valid file too, unlike an empty one.
    for (const std::string& content :
         {fourDeep, longest, std::string(R"({"CheatOn": 2147483647, "Low": -2147483648})"), std::string("{}")}) {
        Write(content);
        FileRemoteSettings settings(file);
        EXPECT_TRUE(settings.CheckNow()) << content.substr(0, 60);
    }
}

TEST_F(RemoteSettingsFile, AChangedFileIsSeenAtTheNextLookTwoSecondsApart) {
    double now = 100.0;
    Write(R"({"RateMode": "00"})");
    // The clock is a function that reads now by reference, so the test moves time forward without
    // waiting.
    FileRemoteSettings settings(file, [&] { return now; });
    std::vector<std::string> seen;
    // The handler reads the settings while it is being called, so the new values must be in place
    // before it runs.
    settings.SetUpdatedHandler([&] { seen.push_back(settings.GetString("RateMode", "")); });
    settings.Poll();  // the first look is at once
    EXPECT_EQ(seen, std::vector<std::string>{"00"});
    Write(R"({"RateMode": "11"})");
    // The first look was at 100.0. At 101.9 only 1.9 s have passed and the file is left alone; at
    // 102.1 it is 2.1 s and the new content is read.
    now += 1.9;
    settings.Poll();
    EXPECT_EQ(seen.size(), 1u) << "not looked at before 2 s have passed";
    now += 0.2;
    settings.Poll();
    EXPECT_EQ(seen, (std::vector<std::string>{"00", "11"}));
    // A file that goes away keeps the values; when it comes back it is read again.
    fs::remove(file);
    now += 2.0;
    settings.Poll();
    EXPECT_EQ(settings.GetString("RateMode", ""), "11");
    Write(R"({"RateMode": "11"})");
    now += 2.0;
    settings.Poll();
    // The last "11" is reported although the value is the same as before: once the file has been
    // missing, its content counts as new again.
    EXPECT_EQ(seen, (std::vector<std::string>{"00", "11", "11"}));
}

TEST_F(RemoteSettingsFile, NoFileMeansDefaultsAndOneLogLine) {
    FileRemoteSettings settings(folder / "missing.json");
    EXPECT_FALSE(settings.CheckNow());
    // The second look finds the same missing file and stays silent, so polling does not fill the
    // log.
    EXPECT_FALSE(settings.CheckNow());
    EXPECT_EQ(settings.GetString("RateMode", "00"), "00");
    EXPECT_EQ(logLines.size(), 1u);
}

}  // namespace
}  // namespace wordfill::testing
