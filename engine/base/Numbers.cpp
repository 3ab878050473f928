#include "engine/base/Numbers.h"

#include <charconv>
#include <cmath>

namespace engine {

std::vector<float> parseNumbers(std::string_view text) {
    constexpr std::string_view kSeparators = " ,\t\r\n";
    std::vector<float> numbers;
    for (auto start = text.find_first_not_of(kSeparators); start != text.npos;) {
        float number = 0;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), number);
        if (error != std::errc{} || !std::isfinite(number)) break;
        numbers.push_back(number);
        start = text.find_first_not_of(kSeparators, end - text.data());
    }
    return numbers;
}

} // namespace engine
