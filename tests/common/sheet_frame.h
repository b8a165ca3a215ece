#pragma once
// A drawing read back against its sheet as sheet_check.py reads it with
// ezdxf, for tests that read many drawings: the outer frame is the largest
// closed polyline, and every point of every entity (a line's ends, a
// polyline's vertices, a text's start and alignment points, a circle or
// arc whole) must lie inside it and be finite.
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/fem_drawings/drawing_entities.h"

struct OffTheSheet {
    int points = 0;       // points outside the frame or not finite
    std::string first;    // the first of them, for the message
    bool framed = false;  // a closed polyline was found to be the frame
    double left = 0, bottom = 0, right = 0, top = 0;   // the frame
};

inline OffTheSheet PointsOffTheSheet(const std::vector<DrawingEntity>& entities) {
    // The writers round coordinates to three decimals.
    const double tolerance = 0.0015;
    OffTheSheet off;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, area = -1;
    for (const DrawingEntity& e : entities) {
        if (e.type != "POLYLINE" || e.vertices.empty() || (std::atoi(e.Group(70).c_str()) & 1) == 0) continue;
        double l = HUGE_VAL, b = HUGE_VAL, r = -HUGE_VAL, t = -HUGE_VAL;
        for (const auto& [x, y] : e.vertices) {
            l = std::fmin(l, x), r = std::fmax(r, x), b = std::fmin(b, y), t = std::fmax(t, y);
        }
        if (std::isfinite(l + b + r + t) && (r - l) * (t - b) > area) {
            area = (r - l) * (t - b);
            x0 = l, y0 = b, x1 = r, y1 = t;
            off.framed = true;
            off.left = l, off.bottom = b, off.right = r, off.top = t;
        }
    }
    for (const DrawingEntity& e : entities) {
        std::vector<std::pair<double, double>> points;
        const auto at = [&](int x, int y) {
            if (!e.Group(x).empty()) points.emplace_back(e.Real(x), e.Real(y));
        };
        if (e.type == "POLYLINE") {
            points = e.vertices;
        } else if (e.type == "CIRCLE" || e.type == "ARC") {
            const double r = e.Real(40);
            points = {{e.Real(10) - r, e.Real(20) - r}, {e.Real(10) + r, e.Real(20) + r}};
        } else {
            // LINE, TEXT, SOLID, TRACE and the like: their corner points.
            at(10, 20), at(11, 21), at(12, 22), at(13, 23);
        }
        for (const auto& [x, y] : points) {
            const bool inside = std::isfinite(x) && std::isfinite(y) && x >= x0 - tolerance && x <= x1 + tolerance &&
                                y >= y0 - tolerance && y <= y1 + tolerance;
            if (inside) continue;
            if (off.points++ == 0) {
                char text[160];
                std::snprintf(text, sizeof text, "%s on %s at (%.1f, %.1f), frame (%.1f, %.1f)-(%.1f, %.1f)",
                              e.type.c_str(), e.layer.c_str(), x, y, x0, y0, x1, y1);
                off.first = text;
            }
        }
    }
    return off;
}
