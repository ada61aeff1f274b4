#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/DeviceInfo.h"

namespace wordfill {

// Every web address the game opens goes through here. Only addresses made from the build's own
// settings are opened, and only when they have the form their kind must have; anything else is
// refused with a log line, so a damaged or hostile setting can never send the player elsewhere.
namespace ExternalAddress {

// The store page of the app on that platform, made from the build's store identifiers; none when
// the identifier is missing or malformed (an Android package name of letters, digits, dots and
// underscores; an iOS numeric id).
std::optional<std::string> StorePage(PlatformKind platform);
std::optional<std::string> StorePageFor(PlatformKind platform, const std::string& bundleNameAndroid,
                                        const std::string& iTunesId);

// The maker's two social pages (build settings); none when unset or not a plain https address.
std::optional<std::string> FacebookPage();
std::optional<std::string> TwitterPage();

// True when `url` is one of the addresses above.
bool IsAllowed(const std::string& url);
// True when `url` is one of `allowed` (the build's addresses; unset ones match nothing).
bool IsAllowedAmong(const std::string& url, std::initializer_list<std::optional<std::string>> allowed);
// Opens `url` through the app shell when it is allowed; false (and a log line) otherwise.
bool Open(const std::string& url);

// The shapes themselves, for the checks above and their tests.
bool IsAndroidPackageName(const std::string& text);
bool IsITunesId(const std::string& text);
bool IsPlainHttpsAddress(const std::string& text);

}  // namespace ExternalAddress
}  // namespace wordfill
