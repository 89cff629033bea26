#pragma once

// The lines a log wrote while a capture lived, and the questions tests ask of them. The captures of the two
// logs build on it: Testing::LogCapture (the core Logger, LogLevel) and MotorTest::EngineLogCapture (the
// engine's application log, Motor::LogType).

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarnwick::Skarvo::Testing {

template <class Level> class CapturedLog {
public:
    struct Line {
        Level level;
        std::string text;
    };

    const std::vector<Line>& Lines() const { return lines_; }
    int Count(Level level) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                              [&](const Line& line) { return line.level == level; }));
    }
    bool Contains(Level level, std::string_view text) const {
        return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
            return line.level == level && line.text.find(text) != std::string::npos;
        });
    }
    // The texts of the lines of one level, in order.
    std::vector<std::string> Messages(Level level) const {
        std::vector<std::string> texts;
        for (const auto& line : lines_)
            if (line.level == level) texts.push_back(line.text);
        return texts;
    }
    void Clear() { lines_.clear(); }

protected:
    void Add(Level level, std::string text) { lines_.push_back({level, std::move(text)}); }

private:
    std::vector<Line> lines_;
};

} // namespace Tarnwick::Skarvo::Testing
