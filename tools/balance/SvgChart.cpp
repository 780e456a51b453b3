/*
 * Builds SVG charts as strings, appending elements in paint order so that later ones cover earlier
 * ones. The line chart first settles the range of its data, then sends every data point through
 * two small mappings into a fixed drawing area. The bar chart needs no axes: it sorts its rows and
 * scales them to the largest. Both share the same margins, number format and escaping, and leave
 * the look of text, grid and axes to class names.
 */
#include "tools/balance/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace balance {
namespace {

// These are viewBox units, not pixels. The margins leave the line chart a plot of 568 by 190.
constexpr double kWidth = 640, kHeight = 260;
constexpr double kLeft = 56, kRight = 16, kTop = 30, kBottom = 40;

// One decimal at most, and none for whole values: 2.5 stays 2.5, while 56.0 becomes 56.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string s = text;
    if (s.size() > 2 && s.substr(s.size() - 2) == ".0") s.resize(s.size() - 2);
    return s;
}

// A round step that puts about five ticks over the span.
double TickStep(double span) {
    // A zero span has no logarithm to take a power of ten from.
    if (span <= 0) return 1;
    const double raw = span / 5;
    // The power of ten at or below the raw step. A span of 37 gives a raw step of 7.4 and a power
    // of 1, so the loop settles on 10; a span of 12 gives 2.4 and settles on 5.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (raw <= factor * power) return factor * power;
    }
    // Reached only when rounding in log10 or pow leaves raw just above ten powers.
    return 10 * power;
}

}  // namespace

// One pass over the input, so the ampersand of an inserted entity is not escaped again.
// Apostrophes pass through, so an attribute holding this text must use double quotes.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string LineChart(const LineChartOptions& chart) {
    // The limits start inside out, so the first point replaces them all. Each series needs at
    // least as many y values as x values.
    double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
    for (const ChartSeries& s : chart.series) {
        for (size_t i = 0; i < s.x.size(); ++i) {
            xMin = std::min(xMin, s.x[i]);
            xMax = std::max(xMax, s.x[i]);
            // Whiskers widen the range so they stay inside the plot; a point without one counts
            // with its y.
            yMin = std::min(yMin, i < s.low.size() ? s.low[i] : s.y[i]);
            yMax = std::max(yMax, i < s.high.size() ? s.high[i] : s.y[i]);
        }
    }
    // Still inside out means there was no point at all, and a unit range keeps the axes drawable.
    if (xMin > xMax) xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    if (chart.limit) yMax = std::max(yMax, *chart.limit * 1.1);
    // Without a fixed minimum the axis starts at zero, or lower if the data go below it.
    yMin = chart.yMin.value_or(std::min(0.0, yMin));
    // A flat range is opened by 1, because Y divides by its height. Fixed bounds skip this and
    // must differ.
    yMax = chart.yMax.value_or(yMax <= yMin ? yMin + 1 : yMax * 1.05);
    // A single x would make X divide by zero; widened, it sits on the left edge.
    if (xMax == xMin) xMax = xMin + 1;
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    auto X = [&](double x) { return kLeft + (x - xMin) / (xMax - xMin) * plotW; };
    // SVG counts y downwards, hence the 1 minus: yMin lands at 220 and yMax at 30.
    auto Y = [&](double y) { return kTop + (1 - (y - yMin) / (yMax - yMin)) * plotH; };
    const double scale = chart.percent ? 100 : 1;

    std::string svg = "<svg class=\"chart\" viewBox=\"0 0 " + Number(kWidth) + " " + Number(kHeight) +
                      "\" xmlns=\"http://www.w3.org/2000/svg\" role=\"img\">\n";
    svg += "<text x=\"" + Number(kLeft) + "\" y=\"18\" class=\"title\">" + Escape(chart.title) + "</text>\n";
    // The axes, their ticks and a light grid.
    const double yStep = TickStep((yMax - yMin) * scale) / scale;
    // Starts on the first multiple of the step inside the range. The small allowance keeps a top
    // tick that repeated adding has pushed slightly past yMax.
    for (double y = std::ceil(yMin / yStep) * yStep; y <= yMax + 1e-9; y += yStep) {
        svg += "<line x1=\"" + Number(kLeft) + "\" x2=\"" + Number(kWidth - kRight) + "\" y1=\"" + Number(Y(y)) +
               "\" y2=\"" + Number(Y(y)) + "\" class=\"grid\"/>\n";
        svg += "<text x=\"" + Number(kLeft - 6) + "\" y=\"" + Number(Y(y) + 4) + "\" class=\"tick\" text-anchor=\"end\">" +
               Number(y * scale) + (chart.percent ? "%" : "") + "</text>\n";
    }
    // At least 1, so x ticks fall on whole numbers: a span of 2 would otherwise get steps of 0.5.
    const double xStep = std::max(1.0, TickStep(xMax - xMin));
    // From 3 to 12 the step is 2, with ticks at 4, 6, 8, 10 and 12.
    for (double x = std::ceil(xMin / xStep) * xStep; x <= xMax + 1e-9; x += xStep) {
        svg += "<text x=\"" + Number(X(x)) + "\" y=\"" + Number(kHeight - kBottom + 16) +
               "\" class=\"tick\" text-anchor=\"middle\">" + Number(x) + "</text>\n";
    }
    svg += "<line x1=\"" + Number(kLeft) + "\" x2=\"" + Number(kLeft) + "\" y1=\"" + Number(kTop) + "\" y2=\"" +
           Number(kTop + plotH) + "\" class=\"axis\"/>\n";
    svg += "<line x1=\"" + Number(kLeft) + "\" x2=\"" + Number(kWidth - kRight) + "\" y1=\"" + Number(kTop + plotH) +
           "\" y2=\"" + Number(kTop + plotH) + "\" class=\"axis\"/>\n";
    svg += "<text x=\"" + Number(kLeft + plotW / 2) + "\" y=\"" + Number(kHeight - 6) +
           "\" class=\"label\" text-anchor=\"middle\">" + Escape(chart.xLabel) + "</text>\n";
    svg += "<text x=\"14\" y=\"" + Number(kTop + plotH / 2) + "\" class=\"label\" text-anchor=\"middle\" transform=\"rotate(-90 14 " +
           Number(kTop + plotH / 2) + ")\">" + Escape(chart.yLabel) + "</text>\n";
    if (chart.limit) {
        svg += "<line x1=\"" + Number(kLeft) + "\" x2=\"" + Number(kWidth - kRight) + "\" y1=\"" + Number(Y(*chart.limit)) +
               "\" y2=\"" + Number(Y(*chart.limit)) + "\" class=\"limit\"/>\n";
    }
    double legendX = kWidth - kRight;
    // Works from the right edge leftwards, last series first, so the names read in series order.
    // Widths are estimated at 7 units a character plus 12 for the square.
    for (auto s = chart.series.rbegin(); s != chart.series.rend(); ++s) {
        legendX -= 12 + 7.0 * static_cast<double>(s->name.size());
        svg += "<text x=\"" + Number(legendX) + "\" y=\"18\" class=\"tick\" fill=\"" + s->colour + "\">&#9632; " +
               Escape(s->name) + "</text>\n";
    }
    for (const ChartSeries& s : chart.series) {
        std::string points;
        for (size_t i = 0; i < s.x.size(); ++i) {
            // The extra corner holds the previous y up to the new x: (1,3) and (2,5) are joined
            // through (2,3).
            if (s.steps && i > 0) points += Number(X(s.x[i])) + "," + Number(Y(s.y[i - 1])) + " ";
            points += Number(X(s.x[i])) + "," + Number(Y(s.y[i])) + " ";
        }
        svg += "<polyline fill=\"none\" stroke=\"" + s.colour + "\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
        for (size_t i = 0; i < s.x.size(); ++i) {
            // A whisker needs both ends, so a point with only one is drawn without it.
            if (i < s.low.size() && i < s.high.size()) {
                svg += "<line x1=\"" + Number(X(s.x[i])) + "\" x2=\"" + Number(X(s.x[i])) + "\" y1=\"" + Number(Y(s.low[i])) +
                       "\" y2=\"" + Number(Y(s.high[i])) + "\" stroke=\"" + s.colour + "\" stroke-width=\"1.5\"/>\n";
            }
            // The title inside the circle is what a browser shows on hover; staircases get no
            // markers.
            if (!s.steps) {
                svg += "<circle cx=\"" + Number(X(s.x[i])) + "\" cy=\"" + Number(Y(s.y[i])) + "\" r=\"3\" fill=\"" + s.colour +
                       "\"><title>" + Number(s.x[i]) + ": " + Number(s.y[i] * scale) + (chart.percent ? "%" : "") +
                       "</title></circle>\n";
            }
        }
    }
    return svg + "</svg>\n";
}

std::string BarChart(const std::string& title, std::vector<std::pair<std::string, double>> bars, const std::string& colour) {
    // Stable, so bars of equal value keep the order they came in.
    std::stable_sort(bars.begin(), bars.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    constexpr double kRow = 20, kLabel = 170;
    // Room for at least one row, which an empty chart uses for its "none".
    const double height = kTop + kRow * static_cast<double>(std::max<size_t>(bars.size(), 1)) + 10;
    double most = 0;
    for (const auto& bar : bars) most = std::max(most, bar.second);
    std::string svg = "<svg class=\"chart bars\" viewBox=\"0 0 " + Number(kWidth) + " " + Number(height) +
                      "\" xmlns=\"http://www.w3.org/2000/svg\" role=\"img\">\n";
    svg += "<text x=\"8\" y=\"18\" class=\"title\">" + Escape(title) + "</text>\n";
    double y = kTop;
    for (const auto& [name, value] : bars) {
        // The longest bar takes 410 units, leaving 60 for its figure; half its value gets 205.
        // When no value is above zero, the test avoids dividing by zero.
        const double w = most > 0 ? value / most * (kWidth - kLabel - 60) : 0;
        svg += "<text x=\"" + Number(kLabel - 6) + "\" y=\"" + Number(y + 14) + "\" class=\"tick\" text-anchor=\"end\">" +
               Escape(name) + "</text>\n";
        svg += "<rect x=\"" + Number(kLabel) + "\" y=\"" + Number(y + 3) + "\" width=\"" + Number(w) + "\" height=\"" +
               Number(kRow - 6) + "\" fill=\"" + colour + "\"/>\n";
        svg += "<text x=\"" + Number(kLabel + w + 6) + "\" y=\"" + Number(y + 14) + "\" class=\"tick\">" + Number(value) +
               "</text>\n";
        y += kRow;
    }
    if (bars.empty()) svg += "<text x=\"8\" y=\"" + Number(kTop + 14) + "\" class=\"tick\">none</text>\n";
    return svg + "</svg>\n";
}

}  // namespace balance
