#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace balance {

// Small SVG charts for the report, drawn by hand so the page needs nothing but a browser.
struct ChartSeries {
    std::string name;
    std::string colour;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> low;   // optional whiskers, one per point
    std::vector<double> high;
    bool steps = false;        // a staircase rather than a line
};

struct LineChartOptions {
    std::string title;
    std::string xLabel;
    std::string yLabel;
    std::vector<ChartSeries> series;
    std::optional<double> yMin;
    std::optional<double> yMax;
    std::optional<double> limit;  // a dashed line: a designer's rule
    bool percent = false;         // y values are shares, shown as percentages
};

std::string LineChart(const LineChartOptions& chart);
// Horizontal bars, largest first.
std::string BarChart(const std::string& title, std::vector<std::pair<std::string, double>> bars, const std::string& colour);

// Text made safe inside HTML and SVG.
std::string Escape(const std::string& text);

}  // namespace balance
