#pragma once

#include <string>
#include <string_view>

namespace wordfill::social {

// The maker's social pages, set when the game is built (WORDFILL_FACEBOOK_ADDRESS and
// WORDFILL_TWITTER_ADDRESS in CMake); empty when the build names none.
std::string FaceBookAddress();
std::string TwitterAddress();

// Whether the game may hand the address to the browser: an https address with a host and nothing
// that could break out of it (spaces, control characters, quotes). An empty address is not.
bool IsOpenableAddress(std::string_view address);

}  // namespace wordfill::social
