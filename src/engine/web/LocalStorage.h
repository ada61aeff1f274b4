#pragma once

#include "platform/TextStorage.h"

namespace wordfill {

// The browser's localStorage for this page's origin. Bytes are kept as a text of the same length,
// one character per byte; a value holding any wider character (written by something else) reads
// as its UTF-8 bytes, which no store decodes.
class LocalStorage final : public TextStorage {
  public:
    bool Available() const override;
    std::optional<std::string> Get(const std::string& key) const override;
    bool Set(const std::string& key, const std::string& bytes) override;
    void Remove(const std::string& key) override;
};

}  // namespace wordfill
