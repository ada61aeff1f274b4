/*
 * Decides which web addresses the game may open and hands those to the app shell. The store pages
 * are built from checked identifiers and the social pages are taken from build macros, each
 * becoming an empty optional when its form is wrong. Open compares the requested address with
 * these four and refuses everything else, so a new page must be added to IsAllowed as well.
 */
#include "services/ExternalAddress.h"

#include <string_view>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "progress/Configuration.h"

#ifndef WORDFILL_FACEBOOK_ADDRESS
#define WORDFILL_FACEBOOK_ADDRESS ""
#endif
#ifndef WORDFILL_TWITTER_ADDRESS
#define WORDFILL_TWITTER_ADDRESS ""
#endif

namespace wordfill::ExternalAddress {
namespace {

constexpr size_t kMaxAddressBytes = 512;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsAndroidPackageName(const std::string& text) {
    // Segments of letters, digits and underscores, each starting with a letter, joined by dots;
    // at least two segments, as every Play Store package has.
    if (text.empty() || text.size() > 255) return false;
    // Counts the dots passed, that is, the segments already closed. For "com.game" it ends at 1,
    // and the last segment, which no dot closes, makes 2.
    size_t segments = 0;
    size_t segmentLength = 0;
    for (const char c : text) {
        if (c == '.') {
            if (segmentLength == 0) return false;
            ++segments;
            segmentLength = 0;
            continue;
        }
        if (segmentLength == 0 && !IsAsciiLetter(c)) return false;
        if (!IsAsciiLetter(c) && !IsDigit(c) && c != '_') return false;
        ++segmentLength;
    }
    // Catches a trailing dot, as in "com.game."; the loop itself catches a leading or doubled one.
    if (segmentLength == 0) return false;
    return segments + 1 >= 2;
}

bool IsITunesId(const std::string& text) {
    // One to fifteen digits without a leading zero; the id stays text and is never converted to a
    // number.
    if (text.empty() || text.size() > 15 || text[0] == '0') return false;
    for (const char c : text) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

bool IsPlainHttpsAddress(const std::string& text) {
    constexpr std::string_view kScheme = "https://";
    if (text.size() <= kScheme.size() || text.size() > kMaxAddressBytes) return false;
    // The comparison is case-sensitive, so a scheme in capitals is refused.
    if (text.compare(0, kScheme.size(), kScheme) != 0) return false;
    // Printable ASCII without blanks, quotes, angle brackets or a backslash: nothing a shell, a
    // browser or a log could read as more than one address.
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative; as unsigned they fall under
        // the upper bound and are refused.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`') {
            return false;
        }
    }
    // A host name of letters, digits, dots and hyphens, then the end or a path.
    const size_t hostEnd = text.find_first_of("/?#", kScheme.size());
    // The host runs up to the first '/', '?' or '#', or to the end of the text when none follows.
    const std::string host = text.substr(kScheme.size(), hostEnd == std::string::npos ? std::string::npos
                                                                                       : hostEnd - kScheme.size());
    // At least one inner dot is required, so a bare name such as "localhost" is refused.
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.find('.') == std::string::npos) return false;
    for (const char c : host) {
        // A ':' or '@' is refused here too, so the address can carry neither a port nor a user
        // name before the host.
        if (!IsAsciiLetter(c) && !IsDigit(c) && c != '.' && c != '-') return false;
    }
    return true;
}

std::optional<std::string> StorePageFor(PlatformKind platform, const std::string& bundleNameAndroid,
                                        const std::string& iTunesId) {
    if (platform == PlatformKind::Android) {
        if (!IsAndroidPackageName(bundleNameAndroid)) return std::nullopt;
        return "https://play.google.com/store/apps/details?id=" + bundleNameAndroid;
    }
    // Every platform other than Android takes this branch.
    if (!IsITunesId(iTunesId)) return std::nullopt;
    return "https://apps.apple.com/app/id" + iTunesId;
}

std::optional<std::string> StorePage(PlatformKind platform) {
    return StorePageFor(platform, Configuration::BundleNameAndroid, Configuration::ITunesId);
}

std::optional<std::string> FacebookPage() {
    const std::string page = WORDFILL_FACEBOOK_ADDRESS;
    if (!IsPlainHttpsAddress(page)) return std::nullopt;
    return page;
}

std::optional<std::string> TwitterPage() {
    const std::string page = WORDFILL_TWITTER_ADDRESS;
    if (!IsPlainHttpsAddress(page)) return std::nullopt;
    return page;
}

bool IsAllowedAmong(const std::string& url, std::initializer_list<std::optional<std::string>> allowed) {
    if (url.empty()) return false;
    for (const auto& address : allowed) {
        // The whole text must match exactly; an added slash or query makes it a different address.
        if (address && *address == url) return true;
    }
    return false;
}

bool IsAllowed(const std::string& url) {
    // Both store pages are allowed whatever device the game runs on.
    return IsAllowedAmong(url, {StorePage(PlatformKind::Android), StorePage(PlatformKind::IOS), FacebookPage(),
                                TwitterPage()});
}

bool Open(const std::string& url) {
    if (!IsAllowed(url)) {
        // The address itself is not logged: it may be anything.
        Log("refused to open an address that is not one of the build's own pages (" + std::to_string(url.size()) +
            " bytes)");
        return false;
    }
    // Looked up only after the check, so the address logged below is one of the build's own pages.
    AppShell* shell = Platform::Services().shell;
    if (!shell) {
        Log("no app shell to open " + url);
        return false;
    }
    shell->OpenUrl(url);
    // True means the address was handed to the shell, not that a page was shown.
    return true;
}

}  // namespace wordfill::ExternalAddress
