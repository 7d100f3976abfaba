#pragma once

#include <deque>
#include <string>

namespace tarrowind {

/// The last few lines of the log.
class CircularStringBuffer {
public:
    void addLine(std::string line)
    {
        _lines.push_back(std::move(line));
        if (_lines.size() > CAPACITY)
            _lines.pop_front();
    }

    /// Oldest first, each followed by a line break.
    std::string toString() const
    {
        std::string text;
        for (const auto& line : _lines)
            text += line + '\n';
        return text;
    }

private:
    static constexpr std::size_t CAPACITY = 10;

    std::deque<std::string> _lines;
};

} // namespace tarrowind
