#pragma once

#include <optional>
#include <string>
#include <vector>

/// The bench's one table: each figure beside its target, and whether it is met.
class Report {
public:
    void section(std::string title);
    /// A figure without a verdict when `met` is null.
    void add(std::string what, std::string measured, std::string target = "", std::optional<bool> met = {});
    /// A line that says why a scenario could not be measured.
    void fail(std::string what, std::string why);

    std::string print() const;
    int countUnmet() const;

private:
    struct Row {
        std::string what;
        std::string measured;
        std::string target;
        std::optional<bool> met;
        bool isSection = false;
    };
    std::vector<Row> _rows;
};
