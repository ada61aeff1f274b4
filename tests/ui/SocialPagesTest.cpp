// Which social-page addresses the game hands to the browser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/SocialPages.h"

namespace wordfill {
namespace {

TEST(SocialPages, OnlyPlainHttpsAddressesWithAHostAreOpened) {
    struct Case {
        // A std::string because the last row has a zero byte inside and gives its length of 20; a
        // plain C string would end after "exa" and hide the rest from the check.
        std::string address;
        bool openable;
    };
    // The scheme must match in lower case from the first character, and a host must follow it.
    // User names before the host, spaces, quotes and control characters are refused wherever they
    // stand in these rows.
    const std::vector<Case> cases = {
        {"https://www.facebook.com/quillmoor", true},
        {"https://twitter.com/quillmoor?lang=ru", true},
        {"https://example.org", true},
        {"", false},
        {"http://www.facebook.com/quillmoor", false},
        {"HTTPS://www.facebook.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.example/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\"onload", false},
        {std::string("https://example.org/\n"), false},
        {std::string("https://exa\0mple.org", 20), false},
    };
    for (const Case& c : cases) EXPECT_EQ(social::IsOpenableAddress(c.address), c.openable) << c.address;
}

// An empty address is allowed here although it is not openable: it means that the build has no
// such page.
TEST(SocialPages, TheBuildsAddressesAreEmptyOrOpenable) {
    for (const std::string& address : {social::FaceBookAddress(), social::TwitterAddress()}) {
        EXPECT_TRUE(address.empty() || social::IsOpenableAddress(address)) << address;
    }
}

}  // namespace
}  // namespace wordfill
