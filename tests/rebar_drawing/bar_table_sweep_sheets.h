#pragma once
// What the label sweeps share: a kept sheet read back as its marks (texts,
// upright and level lines) or as turned text boxes, a frame drawn and kept
// for the drawing checker, the sketch values read over their chain, and the
// bar runs that lie on one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/sheet_kit/text_extent.h"
#include "platform/format.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/text_run.h"
#include "tests/fem_drawings/drawing_entities.h"
#include "tests/rebar_drawing/drawing_support.h"

#include "tests/rebar_drawing/bar_table_sweep.h"

namespace bar_table_sweep {

// What a sheet prints and draws in model space, read from its DXF text:
// the texts with their insertion point, height and width factor, and the
// upright and level lines, those of the inserted blocks with them.
struct SheetMarks {
    struct Text {
        std::string text;
        double x, y, height, widthFactor;
    };
    struct Upright {
        double x, y0, y1;
    };
    struct Level {
        double y, x0, x1;
    };
    std::vector<Text> texts;
    std::vector<Upright> uprights;
    std::vector<Level> levels;
};

inline SheetMarks ReadSheetMarks(const std::string& path) {
    const std::string dxf = DrawingText(path);
    SheetMarks marks;
    // Group code and value pairs, one entity from each "0" to the next.
    std::vector<std::pair<int, std::string>> pairs;
    std::istringstream in(dxf);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        if (!value.empty() && value.back() == '\r') value.pop_back();
        while (!value.empty() && value.front() == ' ') value.erase(value.begin());
        pairs.emplace_back(std::atoi(code.c_str()), value);
    }
    // The lines of each block, and the model space's lines and texts; a
    // block's lines count where it is inserted (moved and scaled).
    struct Line {
        double x0, y0, x1, y1;
    };
    std::map<std::string, std::vector<Line>> blocks;
    std::vector<Line> lines;
    std::string block;   // the block being read, empty in model space
    for (size_t k = 0; k < pairs.size(); ++k) {
        if (pairs[k].first != 0) continue;
        const std::string& type = pairs[k].second;
        std::map<int, std::string> group;
        for (size_t j = k + 1; j < pairs.size() && pairs[j].first != 0; ++j) group.emplace(pairs[j]);
        auto number = [&](int c, double otherwise = 0) { return group.count(c) ? std::atof(group[c].c_str()) : otherwise; };
        if (type == "BLOCK") block = group[2];
        if (type == "ENDBLK") block.clear();
        if (type == "LINE") (block.empty() ? lines : blocks[block]).push_back({number(10), number(20), number(11), number(21)});
        if (type == "TEXT" && block.empty())
            marks.texts.push_back({platform::GbkToUtf8(group[1]), number(10), number(20), number(40), number(41, 1.0)});
        if (type == "INSERT" && block.empty()) {
            const double x = number(10), y = number(20), sx = number(41, 1.0), sy = number(42, 1.0);
            for (const Line& l : blocks[group[2]]) lines.push_back({x + sx * l.x0, y + sy * l.y0, x + sx * l.x1, y + sy * l.y1});
        }
    }
    for (const Line& l : lines) {
        if (std::fabs(l.x0 - l.x1) < 1e-6) marks.uprights.push_back({l.x0, std::min(l.y0, l.y1), std::max(l.y0, l.y1)});
        else if (std::fabs(l.y0 - l.y1) < 1e-6) marks.levels.push_back({l.y0, std::min(l.x0, l.x1), std::max(l.x0, l.x1)});
    }
    return marks;
}

// A text of a sheet as a turned box: its insertion point, direction, run
// (the wider of its TrueType and its rendered run) and height.
struct SheetText {
    std::string text;
    double x, y, cx, sy, run, h;
    bool Overlaps(const SheetText& o) const {
        // Separating axes: the two directions of each box.
        const SheetText* boxes[] = {this, &o};
        for (const SheetText* b : boxes) {
            for (const auto& [ax, ay] : {std::pair{b->cx, b->sy}, std::pair{-b->sy, b->cx}}) {
                double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
                for (int k = 0; k < 2; ++k) {
                    const SheetText& t = k == 0 ? *this : o;
                    const double m = 0.05 * std::min(h, o.h);
                    for (const auto& [a, c] : {std::pair{m, m}, std::pair{t.run - m, m}, std::pair{m, t.h - m},
                                               std::pair{t.run - m, t.h - m}}) {
                        const double px = t.x + a * t.cx - c * t.sy, py = t.y + a * t.sy + c * t.cx;
                        lo[k] = std::min(lo[k], px * ax + py * ay);
                        hi[k] = std::max(hi[k], px * ax + py * ay);
                    }
                }
                if (hi[0] <= lo[1] || hi[1] <= lo[0]) return false;
            }
        }
        return true;
    }
};

inline std::vector<SheetText> TurnedTexts(const std::string& path) {
    std::string bytes;
    platform::ReadBinaryFile(path, bytes);
    std::vector<SheetText> texts;
    for (const DrawingEntity& e : ReadEntities(bytes)) {
        if (e.type != "TEXT") continue;
        const std::string text = platform::GbkToUtf8(e.Group(1));
        // The labels and values of the drawings; the table's and notes'
        // Chinese headings are read by the drawing checker.
        if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE0; }))
            continue;
        const double h = e.Real(40), turn = e.Real(50) * 3.14159265358979 / 180;
        const double run =
            std::max(zum::rebar_drawing::TextRunTrueType(text, h), zum::rebar_drawing::RenderedRun(text, h));
        texts.push_back({text, e.Real(10), e.Real(20), std::cos(turn), std::sin(turn), run, h});
    }
    return texts;
}

// Fails for every two texts that stand over one another.
inline void ExpectNoTextOverAnother(const std::vector<SheetText>& texts) {
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].Overlaps(texts[j]))
                ADD_FAILURE() << "\"" << texts[i].text << "\" at (" << texts[i].x << ", " << texts[i].y << ") over \""
                              << texts[j].text << "\" at (" << texts[j].x << ", " << texts[j].y << ")";
}

// Draws a frame of the span kind and keeps both sheets under name for the
// drawing checker, which reads every label clear; fails with each fault of
// the bars the sweep finds. Whether the frame was drawn.
inline bool DrawAndKeepClear(const Kind& kind, const R& frame, const std::string& name, Sheets& sheets,
                      const RebarDesign& design = RebarDesign(), double scale = 50,
                      const char* expected = kLabelsClear) {
    Sweep sweep;
    sheets.readBackName = name;
    sheets.readBackExpected = expected;
    DrawAndRead(kind, frame, name, sweep, &sheets, true, design, scale);
    Report(sweep);
    return sweep.drawn == 1;
}

// Reads back the sketch of the slab's longitudinal bars on a kept bar
// sheet: its spacing chain ("@200X99=19800"), the end gaps on the chain's
// row (texts matching `gap`) and the length of the frame stand over their
// level lines, none struck by one; the end gaps' middles lie within the
// first tenth and the last of the chain's line.
inline void ExpectSketchValuesOverTheirChain(const std::string& readBackName, const R& r, const std::regex& gap) {
    const SheetMarks marks = ReadSheetMarks(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + readBackName + "_pjt.dxf");
    auto width = [](const SheetMarks::Text& t) {
        return zum::core::kRenderedFigureWidth * t.height * t.widthFactor * t.text.size();
    };
    auto struck = [&](const SheetMarks::Text& t) {
        for (const SheetMarks::Level& line : marks.levels)
            if (line.y > t.y && line.y < t.y + t.height && line.x0 < t.x + width(t) && line.x1 > t.x) return true;
        return false;
    };
    // The level line right under a text (within its height): its line.
    auto lineUnder = [&](const SheetMarks::Text& t) {
        const SheetMarks::Level* under = nullptr;
        for (const SheetMarks::Level& line : marks.levels)
            if (line.y < t.y && t.y - line.y < t.height && line.x0 < t.x && line.x1 > t.x + width(t) &&
                (!under || line.y > under->y))
                under = &line;
        return under;
    };
    static const std::regex chain(R"(@[0-9]+X[0-9]+=[0-9]+)");
    const SheetMarks::Text* row = nullptr;
    for (const SheetMarks::Text& t : marks.texts)
        if (std::regex_match(t.text, chain)) row = &t;
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(struck(*row)) << row->text;
    const SheetMarks::Level* line = lineUnder(*row);
    ASSERT_NE(line, nullptr);
    const double tenth = 0.1 * (line->x1 - line->x0);
    std::vector<double> middles;
    for (const SheetMarks::Text& t : marks.texts) {
        if (&t == row || std::fabs(t.y - row->y) > 1e-6 || !std::regex_match(t.text, gap)) continue;
        EXPECT_FALSE(struck(t)) << t.text;
        middles.push_back(t.x + 0.5 * width(t));
    }
    ASSERT_EQ(middles.size(), 2u);
    std::sort(middles.begin(), middles.end());
    EXPECT_TRUE(middles[0] > line->x0 && middles[0] < line->x0 + tenth) << middles[0];
    EXPECT_TRUE(middles[1] > line->x1 - tenth && middles[1] < line->x1) << middles[1];
    int lengths = 0;
    for (const SheetMarks::Text& t : marks.texts)
        if (t.text == StrFormat("%.0f", r.L) && t.y < row->y && row->y - t.y < 10 * t.height) {
            ++lengths;
            EXPECT_FALSE(struck(t)) << t.text;
            EXPECT_NE(lineUnder(t), nullptr) << t.text;
        }
    EXPECT_GT(lengths, 0);
}

// The level runs of the bars on the kept bar sheet (the pieces of the
// polylines on layer "C") that lie on another polyline's level run over
// more than a millimetre: a single-bar drawing run into another.
inline std::vector<std::string> BarRunsOverOneAnother(const std::string& readBackName) {
    struct Run {
        size_t bar;
        double y, x0, x1;
    };
    std::vector<Run> runs;
    const std::vector<DrawingEntity> entities =
        ReadEntities(DrawingText(std::string(ZUM_REBAR_DRAWINGS_DIR) + "/" + readBackName + "_pjt.dxf"));
    for (size_t i = 0; i < entities.size(); ++i) {
        const DrawingEntity& e = entities[i];
        if (e.type != "POLYLINE" || e.layer != "C") continue;
        for (size_t k = 0; k + 1 < e.vertices.size(); ++k) {
            const auto& [xa, ya] = e.vertices[k];
            const auto& [xb, yb] = e.vertices[k + 1];
            if (std::fabs(ya - yb) < 1e-6 && std::fabs(xa - xb) > 1e-6)
                runs.push_back({i, ya, std::min(xa, xb), std::max(xa, xb)});
        }
    }
    std::vector<std::string> met;
    for (size_t a = 0; a < runs.size(); ++a)
        for (size_t b = a + 1; b < runs.size(); ++b)
            if (runs[a].bar != runs[b].bar && std::fabs(runs[a].y - runs[b].y) < 1 &&
                std::min(runs[a].x1, runs[b].x1) - std::max(runs[a].x0, runs[b].x0) > 1)
                met.push_back(StrFormat("y %.0f: %.0f-%.0f and %.0f-%.0f", runs[a].y, runs[a].x0, runs[a].x1,
                                        runs[b].x0, runs[b].x1));
    return met;
}

}  // namespace bar_table_sweep
