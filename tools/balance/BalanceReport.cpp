/*
 * Turns the per-level figures into a CSV table and a single HTML page, and writes both to a
 * folder. Each text is built as one string from the same levels, so the two outputs agree, and
 * only WriteReport touches the disk. The small helpers format numbers, join counts and sum them
 * over levels, while the charts come from LineChart and BarChart. The levels must already carry
 * their flags, because the rules passed in here only supply a bound for one chart.
 */
#include "tools/balance/BalanceReport.h"

#include <cstdio>
#include <fstream>
#include <map>

#include "tools/balance/SvgChart.h"

namespace balance {
namespace {

// The result is cut at 31 characters, since snprintf never writes past the buffer. With 2 digits,
// 3.14159 gives "3.14".
std::string Fixed(double value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// Puts one cell's counts into a single string, in the order of the map's keys: rail speeds {90: 2,
// 120: 1} give "90:2; 120:1". An empty map gives an empty string. LevelsCsv still passes the
// result through Field and ReportHtml through Escape, because item and zone names are copied as
// they are.
template <class Key>
std::string Causes(const std::map<Key, int64_t>& counts) {
    std::string text;
    for (const auto& [key, count] : counts) {
        if (!text.empty()) text += "; ";
        // The choice has to be made at compile time: std::to_string takes no std::string, so a
        // plain if would not compile for the text keys.
        if constexpr (std::is_same_v<Key, std::string>) {
            text += key;
        } else {
            text += std::to_string(key);
        }
        text += ":" + std::to_string(count);
    }
    return text;
}

// A CSV field, quoted when it holds what would split it.
std::string Field(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // A quote inside a quoted field is written twice, so a"b becomes "a""b" with the outer quotes.
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The separator goes in only once there is text before it, so there is none at either end and no
// parts give an empty string.
std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
    return text;
}

// Adds up one of the count maps over all levels. The caller picks the map with a pointer to
// member, from which Key is deduced, so one function serves both text and number keys. Bars come
// out in key order, not by size: two levels with {90: 2} and {90: 1, 120: 4} give 90 with 3, then
// 120 with 4.
template <class Key>
std::vector<std::pair<std::string, double>> Totals(const std::vector<LevelFigures>& levels,
                                                   std::map<Key, int64_t> LevelFigures::*counts, const std::string& unit) {
    std::map<Key, int64_t> sum;
    for (const LevelFigures& level : levels) {
        for (const auto& [key, count] : level.*counts) sum[key] += count;
    }
    std::vector<std::pair<std::string, double>> bars;
    for (const auto& [key, count] : sum) {
        if constexpr (std::is_same_v<Key, std::string>) {
            bars.emplace_back(key, static_cast<double>(count));
        } else {
            bars.emplace_back(std::to_string(key) + unit, static_cast<double>(count));
        }
    }
    return bars;
}

// ReportHtml writes the class names flagged, flags, note and text into its markup, so a class
// renamed here must be renamed there too.
constexpr const char* kStyle = R"(body{font-family:sans-serif;margin:24px;color:#222;max-width:1100px}
h1{font-size:22px}h2{font-size:17px;margin-top:28px}
table{border-collapse:collapse;font-size:13px}td,th{border:1px solid #ccc;padding:3px 7px;text-align:right}
th{background:#f2f2f2}td.text{text-align:left}tr.flagged td{background:#fff1ef}
.chart{width:100%;max-width:760px;display:block;margin:8px 0 18px}
.chart .title{font-size:14px;font-weight:bold}.chart .tick{font-size:11px}.chart .label{font-size:12px}
.chart .grid{stroke:#e4e4e4}.chart .axis{stroke:#555}.chart .limit{stroke:#d33;stroke-dasharray:6 4}
.flags li{margin:3px 0}.note{color:#555;font-size:13px})";

}  // namespace

// The header and the row below are matched by position only, so a new column has to be added at
// the same place in both. Rates stay shares from 0 to 1 here, while the page shows them as
// percentages. The four text columns go through Field, as item names, zone names or flags may hold
// a comma or a quote.
std::string LevelsCsv(const std::vector<LevelFigures>& levels) {
    std::string csv =
        "level,plays,wins,win_rate,win_rate_low,win_rate_high,win_seconds_mean,win_seconds_sd,continues_per_play,"
        "coins_per_play,experience_per_win,deaths,gave_up,deaths_by_item,deaths_by_zone,deaths_by_rail_speed,flags\n";
    for (const LevelFigures& l : levels) {
        csv += std::to_string(l.level) + "," + std::to_string(l.plays) + "," + std::to_string(l.wins) + "," +
               Fixed(l.winRate.value, 4) + "," + Fixed(l.winRate.low, 4) + "," + Fixed(l.winRate.high, 4) + "," +
               Fixed(l.winSeconds.mean, 2) + "," + Fixed(l.winSeconds.spread, 2) + "," + Fixed(l.continues, 3) + "," +
               Fixed(l.coins, 2) + "," + Fixed(l.experience, 1) + "," + std::to_string(l.deaths) + "," +
               std::to_string(l.gaveUp) + "," + Field(Causes(l.deathsByItem)) + "," + Field(Causes(l.deathsByZone)) + "," +
               Field(Causes(l.deathsByRailSpeed)) + "," + Field(Joined(l.flags, "; ")) + "\n";
    }
    return csv;
}

// Builds the page from top to bottom: the chart series first, then the rule breaks, the charts and
// the full table. Names, paths and flags pass through Escape before they enter the markup; numbers
// go in directly.
std::string ReportHtml(const std::vector<LevelFigures>& levels, const ReportInfo& info, const game::BalanceRulesDef& rules) {
    ChartSeries win{"win rate", "#2a7ab9", {}, {}, {}, {}, false};
    ChartSeries time{"mean time to win", "#8a4fbf", {}, {}, {}, {}, false};
    ChartSeries continues{"continues per play", "#d9822b", {}, {}, {}, {}, false};
    ChartSeries coins{"coins per play", "#c9a400", {}, {}, {}, {}, false};
    ChartSeries xp{"experience per win", "#3a9d5d", {}, {}, {}, {}, false};
    for (const LevelFigures& l : levels) {
        const double x = l.level;
        win.x.push_back(x);
        win.y.push_back(l.winRate.value);
        win.low.push_back(l.winRate.low);
        win.high.push_back(l.winRate.high);
        // A level without a win has no time to show, so it is left out of this series instead of
        // being drawn at 0. The four vectors are filled together to keep their lengths equal.
        if (l.winSeconds.count > 0) {
            time.x.push_back(x);
            time.y.push_back(l.winSeconds.mean);
            // The spread can be larger than the mean: a mean of 40 s with a spread of 55 s would
            // reach down to -15 s, so the lower end stops at 0.
            time.low.push_back(std::max(0.0, l.winSeconds.mean - l.winSeconds.spread));
            time.high.push_back(l.winSeconds.mean + l.winSeconds.spread);
        }
        continues.x.push_back(x);
        continues.y.push_back(l.continues);
        coins.x.push_back(x);
        coins.y.push_back(l.coins);
        xp.x.push_back(x);
        xp.y.push_back(l.experience);
    }
    // The curve has one entry per level counted from 1, whichever levels were played, so its x
    // values come from the index and not from the figures.
    ChartSeries rank{"rank", "#b93a5a", {}, {}, {}, {}, true};
    for (size_t i = 0; i < info.rankCurve.size(); ++i) {
        rank.x.push_back(static_cast<double>(i + 1));
        rank.y.push_back(info.rankCurve[i]);
    }

    std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Gobbler balancing report</title>\n<style>";
    html += kStyle;
    html += "</style></head><body>\n<h1>Gobbler balancing report</h1>\n";
    html += "<p class=\"note\">" + std::to_string(info.runs) + " plays of each of " + std::to_string(levels.size()) +
            " levels by the human-like bot (" + Escape(info.modelPath) + "), each from its own seed after " +
            std::to_string(info.seed) + "; " + std::to_string(info.jobs) + " workers, " + Fixed(info.playsPerMinute, 0) +
            " level plays a minute. Rules: " + Escape(info.rulesPath) + ". Win rates carry their 95 % Wilson interval; "
            "times are real seconds of play, from the start to the win, with one standard deviation.</p>\n";

    // Gathered before anything is written, so that the section can say "None." when no level has a
    // flag.
    std::vector<std::string> flags;
    for (const LevelFigures& l : levels) {
        for (const std::string& flag : l.flags) flags.push_back("level " + std::to_string(l.level) + ": " + flag);
    }
    html += "<h2>Levels that break the rules</h2>\n";
    if (flags.empty()) {
        html += "<p>None.</p>\n";
    } else {
        html += "<ul class=\"flags\">\n";
        for (const std::string& flag : flags) html += "<li>" + Escape(flag) + "</li>\n";
        html += "</ul>\n";
    }

    html += "<h2>Win rate</h2>\n" + LineChart({"Win rate per level", "level", "won", {win}, 0.0, 1.0, std::nullopt, true});
    // The bound handed to the chart is the one ApplyRules compares each level's mean with, so the
    // page and the flags speak of the same limit.
    html += "<h2>Time to win</h2>\n" +
            LineChart({"Mean time to win, ± one standard deviation", "level", "seconds", {time}, 0.0, std::nullopt,
                       static_cast<double>(rules.maxMeanWinSeconds), false});
    html += "<h2>Continues, coins and experience</h2>\n" +
            LineChart({"Continues per play", "level", "continues", {continues}, 0.0, std::nullopt, std::nullopt, false}) +
            LineChart({"Coins per play", "level", "coins", {coins}, 0.0, std::nullopt, std::nullopt, false}) +
            LineChart({"Experience per win", "level", "experience", {xp}, 0.0, std::nullopt, std::nullopt, false});
    html += "<h2>Deaths by cause, all levels</h2>\n" +
            BarChart("Which item", Totals(levels, &LevelFigures::deathsByItem, ""), "#c0392b") +
            BarChart("Which zone template", Totals(levels, &LevelFigures::deathsByZone, ""), "#7f5539") +
            BarChart("Which rail speed", Totals(levels, &LevelFigures::deathsByRailSpeed, " °/s"), "#5d6d7e");
    html += "<h2>Rank over the first " + std::to_string(info.rankCurve.size()) + " levels</h2>\n" +
            LineChart({"Rank of the skin after each level won", "level", "rank", {rank}, 0.0, std::nullopt, std::nullopt, false});
    html += "<p class=\"note\">From the experience each level brought here (levels not played: the nearest one played), "
            "through the game's rank table.</p>\n";

    // The thirteen headings must keep the order of the cells written in the loop below.
    html += "<h2>Every level</h2>\n<table>\n<tr><th>level</th><th>plays</th><th>won</th><th>95 % interval</th>"
            "<th>time to win (s)</th><th>continues</th><th>coins</th><th>experience</th><th>deaths</th>"
            "<th>gave up</th><th class=\"text\">deaths by item</th><th class=\"text\">by zone</th>"
            "<th class=\"text\">by rail speed</th></tr>\n";
    for (const LevelFigures& l : levels) {
        // Flags have no column of their own; a level that has some gets its row coloured, and
        // their text stands in the list near the top of the page.
        html += std::string("<tr") + (l.flags.empty() ? "" : " class=\"flagged\"") + "><td>" + std::to_string(l.level) +
                "</td><td>" + std::to_string(l.plays) + "</td><td>" + Fixed(l.winRate.value * 100, 0) + " %</td><td>" +
                Fixed(l.winRate.low * 100, 0) + "–" + Fixed(l.winRate.high * 100, 0) + " %</td><td>" +
                Fixed(l.winSeconds.mean, 1) + " ± " + Fixed(l.winSeconds.spread, 1) + "</td><td>" + Fixed(l.continues, 2) +
                "</td><td>" + Fixed(l.coins, 1) + "</td><td>" + Fixed(l.experience, 0) + "</td><td>" +
                std::to_string(l.deaths) + "</td><td>" + std::to_string(l.gaveUp) + "</td><td class=\"text\">" +
                Escape(Causes(l.deathsByItem)) + "</td><td class=\"text\">" + Escape(Causes(l.deathsByZone)) +
                "</td><td class=\"text\">" + Escape(Causes(l.deathsByRailSpeed)) + "</td></tr>\n";
    }
    html += "</table>\n</body></html>\n";
    return html;
}

// The folder must exist already, because opening a file does not create it. The error text is set
// only when false is returned.
bool WriteReport(const std::string& dir, const std::vector<LevelFigures>& levels, const ReportInfo& info,
                 const game::BalanceRulesDef& rules, std::string& error) {
    // Both texts are complete before the first file is opened. The page goes first, and if it
    // fails the CSV is not tried.
    for (const auto& [name, text] : {std::pair<std::string, std::string>{"report.html", ReportHtml(levels, info, rules)},
                                     std::pair<std::string, std::string>{"levels.csv", LevelsCsv(levels)}}) {
        std::ofstream out(dir + "/" + name, std::ios::binary);
        out << text;
        // A file that could not be opened also leaves the stream in a failed state, so this one
        // test covers opening as well.
        if (!out) {
            error = "cannot write " + dir + "/" + name;
            return false;
        }
    }
    return true;
}

}  // namespace balance
