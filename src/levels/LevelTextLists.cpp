/*
 * Turns lists of strings or numbers into one text with '&' between the items, and splits such a
 * text back into a list. The number reader goes through the string splitter, so a text cut into
 * three pieces gives three numbers. Items are written unescaped, so an item must not contain '&'
 * if it is to come back whole.
 */
#include <charconv>

#include "levels/Level.h"

namespace wordfill {
namespace {
constexpr char kSeparator = '&';

template <typename T, typename Format>
std::string Join(const std::vector<T>& list, Format format) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += kSeparator;
        text += format(list[i]);
    }
    return text;
}
}  // namespace

std::string Level::ConvertStringListToSavableString(const std::vector<std::string>& list) {
    return Join(list, [](const std::string& item) { return item; });
}

std::string Level::ConvertIntListToSavableString(const std::vector<int32_t>& list) {
    return Join(list, [](int32_t item) { return std::to_string(item); });
}

std::vector<std::string> Level::ConvertSavableStringToStringList(const std::string& text) {
    std::vector<std::string> list;
    // Without this check the empty text would split into one empty piece instead of no items.
    if (text.empty()) return list;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(kSeparator, start);
        if (end == std::string::npos) {
            list.push_back(text.substr(start));
            return list;
        }
        list.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<int32_t> Level::ConvertSavableStringToIntList(const std::string& text) {
    std::vector<int32_t> list;
    for (const auto& piece : ConvertSavableStringToStringList(text)) {
        int32_t value = 0;
        const char* first = piece.data();
        const char* last = piece.data() + piece.size();
        // std::from_chars takes a minus sign but no plus, so "+7" needs its sign skipped to read
        // as 7.
        if (!piece.empty() && *first == '+') ++first;
        const auto result = std::from_chars(first, last, value);
        // A piece that is not wholly a decimal int32 counts as 0.
        if (result.ec != std::errc() || result.ptr != last) value = 0;
        list.push_back(value);
    }
    return list;
}

}  // namespace wordfill
