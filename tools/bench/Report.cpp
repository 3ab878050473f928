/*
 * Collects rows in the order of the calls and lays them out only in print, because a column's
 * width depends on its longest cell. Headings sit in the same list as the figures, and a failure
 * is a figure with a false verdict, so it counts as unmet.
 */
#include "tools/bench/Report.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr std::size_t kIndent = 2;

std::string verdict(std::optional<bool> met) {
    if (!met) return "";
    return *met ? "yes" : "NO";
}

} // namespace

void Report::section(std::string title) {
    _rows.push_back({.what = std::move(title), .isSection = true});
}

void Report::add(std::string what, std::string measured, std::string target, std::optional<bool> met) {
    _rows.push_back({std::move(what), std::move(measured), std::move(target), met});
}

void Report::fail(std::string what, std::string why) {
    add(std::move(what), "failed: " + std::move(why), "", false);
}

std::string Report::print() const {
    std::size_t whatWidth = 0;
    std::size_t measuredWidth = std::string_view("measured").size();
    std::size_t targetWidth = std::string_view("target").size();
    for (const Row& row : _rows) {
        // Headings run across the columns and must not widen the first one.
        if (row.isSection) continue;
        whatWidth = std::max(whatWidth, row.what.size() + kIndent);
        measuredWidth = std::max(measuredWidth, row.measured.size());
        targetWidth = std::max(targetWidth, row.target.size());
    }

    std::string table = fmt::format("{:<{}}  {:>{}}  {:<{}}  {}\n", "", whatWidth, "measured", measuredWidth, "target",
                                    targetWidth, "met");
    for (const Row& row : _rows) {
        if (row.isSection) {
            table += row.what + "\n";
            continue;
        }
        // The width already includes the indent, so taking it off again lines the columns up with
        // the header.
        table += fmt::format("{:<{}}{:<{}}  {:>{}}  {:<{}}  {}\n", "", kIndent, row.what, whatWidth - kIndent,
                             row.measured, measuredWidth, row.target, targetWidth, verdict(row.met));
    }
    return table;
}

int Report::countUnmet() const {
    // Headings and figures without a verdict hold null, which does not equal false.
    return static_cast<int>(std::ranges::count(_rows, std::optional<bool>(false), &Row::met));
}
