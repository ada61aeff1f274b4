#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"

namespace wordfill {
namespace {

// A log line is one line of readable text whatever it quotes: a name from a script or a folder
// with a newline cannot split it or send escape sequences to a terminal.
TEST(LogTest, ControlCharactersAreEscaped) {
    std::vector<std::string> lines;
    SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    struct Case {
        std::string raw;
        std::string shown;
    };
    const Case cases[] = {
        {"plain text stays", "plain text stays"},
        {"папка: Прогресс", "папка: Прогресс"},
        {"folder /tmp/a\nforged line", "folder /tmp/a\\nforged line"},
        {std::string("tap \0name", 9), "tap \\x00name"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"tab\there\rcr", "tab\\there\\rcr"},
        {"del\x7f", "del\\x7f"},
        // C1 controls (U+0080 ... U+009F, the terminal's CSI among them) in UTF-8.
        {"csi \xc2\x9b"
         "2J",
         "csi \\u009b2J"},
        {"\xc2\xa0 is not a control", "\xc2\xa0 is not a control"},
    };
    for (const Case& c : cases) {
        lines.clear();
        Log(c.raw);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.shown);
    }
    SetLogSink({});
}

}  // namespace
}  // namespace wordfill
