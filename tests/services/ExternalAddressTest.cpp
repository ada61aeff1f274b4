// The one gate of every opened address: the store pages and social pages it lets through.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "platform/AppShell.h"
#include "services/ExternalAddress.h"
#include "services/InGameRatingPrompt.h"
#include "support/PlatformFixture.h"

namespace wordfill::testing {
namespace {

namespace EA = ExternalAddress;

// Checks how store addresses are built from ids, which texts count as plain https pages, and how
// an address is matched against a list. The last two tests go through Open and the rating prompt,
// with a recording shell in place of the real one, so an empty record proves that no address
// reached the platform.
TEST(ExternalAddress, StorePagesAreMadeOnlyFromWellFormedIds) {
    // Each row fills one of the two ids and leaves the other empty; an empty page means that no
    // address may be built.
    struct Row {
        PlatformKind platform;
        const char* bundle;
        const char* itunes;
        std::optional<std::string> page;
    };
    // Android uses only the bundle and iOS only the iTunes id, so an id for the other platform
    // gives no page. A bundle needs at least two segments joined by single dots, and characters
    // such as '-', '&', '/', a line break or a non-ASCII letter rule it out. A store id is all
    // digits without a leading zero; ten digits pass and sixteen do not.
    const Row rows[] = {
        {PlatformKind::Android, "com.quillmoor.wordfill", "", "https://play.google.com/store/apps/details?id=com.quillmoor.wordfill"},
        {PlatformKind::Android, "com.studio_2.word_fill9", "", "https://play.google.com/store/apps/details?id=com.studio_2.word_fill9"},
        {PlatformKind::IOS, "", "1234567890", "https://apps.apple.com/app/id1234567890"},
        {PlatformKind::Android, "", "1234567890", std::nullopt},
        {PlatformKind::IOS, "com.quillmoor.wordfill", "", std::nullopt},
        {PlatformKind::Android, "wordfill", "", std::nullopt},           // one segment
        {PlatformKind::Android, "com..wordfill", "", std::nullopt},
        {PlatformKind::Android, "com.wordfill.", "", std::nullopt},
        {PlatformKind::Android, "com.1wordfill", "", std::nullopt},      // a segment starts with a digit
        {PlatformKind::Android, "com.word-fill", "", std::nullopt},
        {PlatformKind::Android, "com.wordfill&evil=1", "", std::nullopt},
        {PlatformKind::Android, "com.wordfill/../x", "", std::nullopt},
        {PlatformKind::Android, "com.wordfill\n", "", std::nullopt},
        {PlatformKind::Android, "com.wörd.fill", "", std::nullopt},
        {PlatformKind::IOS, "", "12a4", std::nullopt},
        {PlatformKind::IOS, "", "0123", std::nullopt},
        {PlatformKind::IOS, "", "1234567890123456", std::nullopt},  // longer than any store id
        {PlatformKind::IOS, "", "-12", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.bundle) + " / " + row.itunes);
        EXPECT_EQ(EA::StorePageFor(row.platform, row.bundle, row.itunes), row.page);
    }
}

TEST(ExternalAddress, SocialPagesMustBePlainHttpsAddresses) {
    // The scheme must be https and the host must be present and contain a dot, which is why
    // localhost fails. A query such as ?lang=ru is fine, but a space, a quote or a control byte
    // anywhere refuses the whole text.
    const std::pair<const char*, bool> rows[] = {
        {"https://www.facebook.com/quillmoor", true},
        {"https://twitter.com/quillmoor?lang=ru", true},
        {"http://www.facebook.com/quillmoor", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://localhost/x", false},
        {"https://face book.com", false},
        {"https://facebook.com/\"; rm -rf ~", false},
        {"https://facebook.com/\x01", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& [text, allowed] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(EA::IsPlainHttpsAddress(text), allowed);
    }
    // This address has only allowed characters and a good host, so its length of 614 characters is
    // what gets it refused.
    EXPECT_FALSE(EA::IsPlainHttpsAddress("https://a.com/" + std::string(600, 'x')));
}

TEST(ExternalAddress, OnlyTheListedAddressesPass) {
    const std::optional<std::string> store = "https://play.google.com/store/apps/details?id=com.a.b";
    // Entries without a value are skipped, so a build may list a page it does not have.
    EXPECT_TRUE(EA::IsAllowedAmong(*store, {store, std::nullopt}));
    // The match is on the whole text: a listed address with one more character at its end is a
    // different address.
    EXPECT_FALSE(EA::IsAllowedAmong(*store + "x", {store}));
    // An empty address is refused even when the list itself holds an empty text, so a blank
    // setting never opens anything.
    EXPECT_FALSE(EA::IsAllowedAmong("", {std::optional<std::string>("")}));
    EXPECT_FALSE(EA::IsAllowedAmong("https://example.com", {std::nullopt, std::nullopt}));
}

// Keeps each address handed to OpenUrl and ignores the other shell calls, so the tests can see
// what would have left the game.
class ShellRecorder : public AppShell {
  public:
    void SendToBackground() override {}
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    void ShowMessage(const std::string&, const std::string&) override {}
    std::vector<std::string> opened;
};

class OpeningAddresses : public PlatformFixture {
  protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // Installed after the base SetUp so that this set, with the recording shell, is the one in
        // force; store and device are still those of the base fixture.
        Platform::Install({&store, &device, nullptr, &shell});
    }
    ShellRecorder shell;
};

TEST_F(OpeningAddresses, ThisBuildWithoutIdsOpensNothingAndSaysSo) {
    // The test build has no store ids and no social pages: every address is refused.
    for (const char* url : {"https://play.google.com/store/apps/details?id=com.a.b", "https://apps.apple.com/app/id1",
                            "https://www.facebook.com/", ""}) {
        // The first two addresses have the right form, yet they are refused because this build has
        // no ids of its own to match them.
        EXPECT_FALSE(EA::Open(url)) << url;
    }
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_TRUE(Logged("refused to open an address"));
    EXPECT_FALSE(Logged("play.google.com")) << "a refused address is not written to the log";
}

TEST_F(OpeningAddresses, RateWithNoStorePageOpensNothingAndClosesThePrompt) {
    Scene scene;
    GameObject& dialog = scene.CreateObject("RatePrompt");
    InGameRatingPrompt prompt;
    prompt.dialog = &dialog;
    // The address is well formed but belongs to another app, so only the comparison with the
    // build's own page can stop it.
    prompt.Initialize("https://play.google.com/store/apps/details?id=com.not.this.build", true);
    prompt.ShowNow({"t", "m", "r", "l"});
    ASSERT_TRUE(prompt.IsShowing());
    prompt.PressedRate();
    EXPECT_TRUE(shell.opened.empty()) << "an address that is not the build's own is refused at the gate";
    // Closing does not depend on the address being opened, so a refusal cannot leave the player
    // stuck in the prompt.
    EXPECT_FALSE(prompt.IsShowing());
    // A prompt closed by Rate can be shown again, and Later closes it without trying an address.
    prompt.ShowNow({"t", "m", "r", "l"});
    prompt.PressedLater();
    EXPECT_FALSE(prompt.IsShowing());
    EXPECT_TRUE(shell.opened.empty());
}

}  // namespace
}  // namespace wordfill::testing
