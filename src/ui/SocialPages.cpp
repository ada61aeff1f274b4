/*
 * Supplies the build's social page addresses and checks whether an address may be opened.
 */
#include "ui/SocialPages.h"

#ifndef WORDFILL_FACEBOOK_ADDRESS
#define WORDFILL_FACEBOOK_ADDRESS ""
#endif
#ifndef WORDFILL_TWITTER_ADDRESS
#define WORDFILL_TWITTER_ADDRESS ""
#endif

namespace wordfill::social {

std::string FaceBookAddress() { return WORDFILL_FACEBOOK_ADDRESS; }
std::string TwitterAddress() { return WORDFILL_TWITTER_ADDRESS; }

bool IsOpenableAddress(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    // After this test the address is at least as long as the scheme, so the next substr cannot
    // throw.
    if (address.substr(0, kScheme.size()) != kScheme) return false;
    const std::string_view rest = address.substr(kScheme.size());
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.find('@') != std::string_view::npos) return false;
    for (const char c : address) {
        // Where char is signed, UTF-8 bytes would be negative and fail the <= 0x20 test without
        // this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\') return false;
    }
    return true;
}

}  // namespace wordfill::social
