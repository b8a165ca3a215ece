#pragma once
// What the bar-table sweeps share: the span kinds with their sample frames,
// the structure fields moved to the ends of the ranges the structure check
// gives them, and one frame drawn and read back as a cutter reads it (its
// schedule, the texts of both sheets, the long-bar values of the layout
// sheet), with the faults a sweep finds gathered by kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/dimension_data.h"
#include "core/project_globals.h"
#include "core/struct_data_file.h"
#include "core/struct_data_ranges.h"
#include "platform/format.h"
#include "platform/headless_host.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "tests/design/design_project.h"
#include "tests/rebar_drawing/drawing_support.h"
#include "tests/rebar_drawing/rebar_design_files.h"
#include "tests/support/script_text.h"
#include "tests/support/temp_project.h"

namespace bar_table_sweep {

using platform::StrFormat;
using R = StructDataRecord;

struct Kind {
    const char* name;
    BridgeType type;
    int spans;
    bool unequal;
};

// The sample frames of the span kinds' own tests.
inline R SampleFrame(BridgeType type) {
    R r;
    r.Scale = 75;
    r.AF = 90;
    r.B = 12000;
    r.ZB = 200, r.ZD = 150, r.HC = 35;
    r.placementCode = "Y", r.countingCode = "MI", r.arrangementCode = "Z0";
    switch (type) {
        case BridgeType::OneSpan:
            r.L = 9000, r.H = 7000, r.D1 = 800, r.D2 = 900, r.H1 = 800;
            r.A1 = 600, r.B1 = 200, r.A3 = 400, r.B3 = 150;
            break;
        case BridgeType::TwoSpans:
            r.L = 12000, r.H = 6000, r.D1 = 700, r.D2 = 800, r.H1 = 700, r.H2 = 600;
            r.A1 = 600, r.B1 = 200, r.A3 = 400, r.B3 = 150;
            break;
        case BridgeType::ThreeSpans:
            r.L = 20000, r.H = 6000, r.D1 = 700, r.D2 = 800, r.H1 = 700, r.H2 = 600, r.L2 = 8000;
            r.A1 = 600, r.B1 = 200, r.A2 = 900, r.B2 = 300, r.A3 = 150, r.B3 = 150;
            break;
        case BridgeType::FourSpans:
            r.L = 33000, r.H = 7000, r.D1 = 800, r.D2 = 900, r.H1 = 800, r.H2 = 700, r.H3 = 800, r.L2 = 8500;
            r.A1 = 600, r.B1 = 200, r.A2 = 500, r.B2 = 250, r.A3 = 300, r.B3 = 150;
            break;
        case BridgeType::TwoUnequalSpans:
            r.L = 16000, r.H = 7000, r.D1 = 800, r.D2 = 900, r.D3 = 800, r.D4 = 900;
            r.H1 = 800, r.H2 = 800, r.H3 = 900, r.L1 = 7000;
            r.A1 = 600, r.B1 = 200, r.A2 = 750, r.B2 = 250, r.A3 = 300, r.B3 = 180, r.A4 = 400, r.B4 = 200;
            break;
        default: break;
    }
    return r;
}

// The frame as the dimension dialog stores it.
inline R Stored(const R& r, BridgeType type) { return DimensionDataForType(r, type); }

// Moves one field of the frame to the end of the range the check allows it
// with the others as they are: the check's own bound, found by offering a
// value beyond every bound. Returns false when the field has no such end
// (the check refuses another field first).
inline bool ToRangeEnd(R& r, BridgeType type, double R::*field, bool high) {
    R probe = r;
    probe.*field = high ? 1e9 : -1e9;
    // The field's own range first, then the bounds the other fields set.
    for (int step = 0; step < 4; ++step) {
        const StructRangeBreak broken = FirstStructRangeBreak(Stored(probe, type), type);
        if (!broken) {
            r = probe;
            return true;
        }
        if (broken.field->field != field) return false;
        probe.*field = high ? std::floor(broken.range.hi) : std::ceil(broken.range.lo);
        if (!high && broken.range.zeroAllowed) probe.*field = 0;
    }
    return false;
}

// The texts of a drawing (group code 1 of TEXT and MTEXT), in UTF-8.
inline std::vector<std::string> Texts(const std::string& path) {
    const std::string text = DrawingText(path);
    std::vector<std::string> texts;
    size_t at = 0;
    while ((at = text.find("\n  1\n", at)) != std::string::npos) {
        at += 5;
        const size_t end = text.find('\n', at);
        texts.push_back(platform::GbkToUtf8(text.substr(at, end - at)));
    }
    return texts;
}

struct Sweep {
    int drawn = 0, refused = 0;
    int starRows = 0;   // rows of no bars of their own that total others
    // Every shape dimension of every schedule row is read too (none below zero).
    bool shapes = false;
    // The sheets are read for pieces of nothing ("0"). Frames drawn at the
    // very bound of a cranked bar's straight piece keep a piece under a
    // millimetre, printed "0", until the structure check refuses them.
    bool piecesOfNothing = true;
    // The first case of each kind of fault, and how often it came.
    std::map<std::string, std::pair<std::string, int>> faults;
    void Fault(const std::string& where, const std::string& what) {
        const std::string kind = where.substr(0, where.find(' ')) + " " + what;
        auto& f = faults[kind];
        if (f.second++ == 0) f.first = where;
    }
};

const char* const kQuestion = "图形已生成，是否以AutoCAD方式打开查看";

// What the drawing checker reads on a kept sheet: every label clear of the
// others and of the dimension lines, and also of the section's bar lines.
const char* const kLabelsClear = R"({"labels_clear": true})";
const char* const kLabelsAndBarsClear = R"({"labels_clear": true, "bars_clear": true})";

// One length rule of a stirrup detail: "   =J-K*I" with "(I=1~m)" and the
// count of a group of two racks over the haunches it holds for.
struct DetailRule {
    double first = 0, step = 0, count = 0, group = 0;
    // The lengths of a group's stirrups of the rule, mm.
    double GroupLength_mm() const { return count > 0 ? group * (first - step * (count + 1) / 2) : 0; }
};

// The stirrup detail as the sheet prints it, in the order it is written.
struct StirrupDetail {
    std::vector<DetailRule> rules;
    double total = -1;       // the count over the width the detail names
    bool perMetre = false;   // "每延米" before that count, else "全桥"
    std::vector<std::string> faults;
};

inline StirrupDetail ReadStirrupDetail(const std::vector<std::string>& texts) {
    static const std::regex rule(R"(^ *=(-?[0-9]+)-([0-9]+)\*([IK])$)");
    static const std::regex range(R"(^\(([IK])=1~(-?[0-9]+)\)$)");
    static const std::regex group(R"(^每组排架的总根数(=([0-9]+))?$)");
    static const std::regex count(R"(^=([0-9]+)$)");
    StirrupDetail d;
    bool groupNext = false, totalNext = false;
    std::smatch m;
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& t = texts[i];
        if (std::regex_match(t, m, rule)) {
            d.rules.push_back({std::atof(m[1].str().c_str()), std::atof(m[2].str().c_str()), -1, -1});
        } else if (t == "无梗胁内箍筋") {
            d.rules.push_back({0, 0, 0, 0});
        } else if (std::regex_match(t, m, range) && !d.rules.empty()) {
            d.rules.back().count = std::atof(m[2].str().c_str());
        } else if (std::regex_match(t, m, group) && !d.rules.empty()) {
            if (m[2].matched)
                d.rules.back().group = std::atof(m[2].str().c_str());
            else
                groupNext = true;
        } else if (t.find("梗胁内箍筋总根数") != std::string::npos) {
            d.perMetre = t.find("每延米") != std::string::npos || (i > 0 && texts[i - 1] == "每延米");
            totalNext = true;
        } else if (std::regex_match(t, m, count) && (groupNext || totalNext)) {
            if (groupNext && !d.rules.empty()) d.rules.back().group = std::atof(m[1].str().c_str());
            if (!groupNext) d.total = std::atof(m[1].str().c_str());
            groupNext = totalNext = false;
        }
    }
    if (d.rules.empty()) d.faults.push_back("no length rule");
    for (const DetailRule& r : d.rules) {
        if (r.count < 0 || r.group < 0)
            d.faults.push_back("a rule without its range or group count");
        else if (r.count > 0 && std::fmod(r.group, r.count) != 0)
            d.faults.push_back(StrFormat("a group of %.0f stirrups of ranges of %.0f", r.group, r.count));
        else if (r.count > 0 && r.first - r.step * r.count <= 0)
            d.faults.push_back(StrFormat("stirrup %.0f of %.0f-%.0f*I no longer than nothing", r.count, r.first, r.step));
    }
    if (d.total < 0) d.faults.push_back("no count of the haunch stirrups");
    return d;
}

// The top slab's stirrup row of each span kind, the row the sheet's note
// and stirrup detail speak of.
inline const char* TieMark(BridgeType type) {
    switch (type) {
        case BridgeType::OneSpan: return "N16";
        case BridgeType::ThreeSpans:
        case BridgeType::FourSpans: return "N21";
        default: return "N20";
    }
}

// Racks over a width: one every 125 mm, 8 a metre.
inline double Racks(double width_mm) { return std::trunc(width_mm * 0.008); }

// The top slab's stirrup row (count, length, total) and the lengths of the
// haunch stirrups its detail lists over the table's width.
struct TieRowReading {
    double count = 0, length = 0, total = 0, haunch_m = 0;
    bool read = false;
};

// Reads the stirrup row of a drawn frame against the stirrup detail of its
// sheet, as a cutter would: the row's total is its count times its length
// and every haunch stirrup the detail lists, the detail's groups add up to
// its count over the width it names, and the note under the table names the
// row. Every fault goes to the sweep.
inline TieRowReading ReadTieRow(BridgeType type, const R& frame, const std::vector<BarScheduleRow>& rows,
                                const std::vector<std::string>& texts, const std::string& where, Sweep& sweep) {
    TieRowReading reading;
    const std::string mark = TieMark(type);
    const BarScheduleRow* row = nullptr;
    for (const BarScheduleRow& r : rows)
        if (r.mark == mark) row = &r;
    if (row == nullptr) {
        sweep.Fault(where, "no stirrup row");
        return reading;
    }
    const StirrupDetail detail = ReadStirrupDetail(texts);
    for (const std::string& f : detail.faults) sweep.Fault(where, "detail: " + f);
    if (!detail.faults.empty()) return reading;
    const bool perMetre = frame.countingCode == "MI";
    // The detail counts over the width it names, the table over its own.
    double group = 0, groupLength = 0;
    for (const DetailRule& r : detail.rules) {
        group += r.group;
        groupLength += r.GroupLength_mm();
    }
    const double detailRacks = detail.perMetre ? 8 : Racks(frame.B);
    if (detail.total != detailRacks / 2 * group)
        sweep.Fault(where, StrFormat("detail counts %.0f, its groups %.0f x %.0f / 2", detail.total, group, detailRacks));
    // Two spans, equal and unequal, count the detail over the whole width.
    const bool wholeWidthDetail = type == BridgeType::TwoSpans || type == BridgeType::TwoUnequalSpans;
    if (detail.perMetre != perMetre && !(wholeWidthDetail && !detail.perMetre))
        sweep.Fault(where, "detail counted over another width than the table");
    const double tableRacks = perMetre ? 8 : Racks(frame.B);
    reading.read = true;
    reading.count = row->count;
    reading.length = row->length;
    reading.total = row->totalLength;
    reading.haunch_m = tableRacks / 2 * groupLength * 0.001;
    const double listed = row->count * row->length * 0.001 + reading.haunch_m;
    if (std::fabs(row->totalLength - listed) > 1e-6 * listed + 1e-6)
        sweep.Fault(where, StrFormat("%s total %.3f m, the sheet lists %.0f x %.0f + %.3f = %.3f m", mark.c_str(),
                                     row->totalLength, row->count, row->length, reading.haunch_m, listed));
    // The note under the table says what the row's count and total hold.
    const std::string note = "框架顶板上的箍筋(" + mark + ")";
    if (std::none_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(note) != std::string::npos; }))
        sweep.Fault(where, "no note on " + note);
    return reading;
}

// The diameter rows of a quantity table as the sheet prints them: "Ф", the
// diameter, the caption of the summed length or its ditto marks, then the
// summed length ("%.2lf") and weight ("%.1lf").
struct DiameterRow {
    int diameter = 0;
    double length_m = -1, weight_kg = -1;
};

inline std::vector<DiameterRow> DiameterRows(const std::vector<std::string>& texts) {
    static const std::regex whole(R"(^[0-9]+$)"), length(R"(^[0-9]+\.[0-9][0-9]$)"), weight(R"(^[0-9]+\.[0-9]$)");
    std::vector<DiameterRow> rows;
    for (size_t i = 0; i + 2 < texts.size(); ++i) {
        if (texts[i] != "Ф" || !std::regex_match(texts[i + 1], whole)) continue;
        // The caption of the summed length, or its ditto marks, follows (a
        // single-bar drawing also writes "Ф" and the diameter apart).
        const std::string& caption = texts[i + 2];
        if (caption.find("累计总长") == std::string::npos && caption.find("〃") == std::string::npos &&
            caption.find("～") == std::string::npos)
            continue;
        DiameterRow row;
        row.diameter = std::atoi(texts[i + 1].c_str());
        for (size_t k = i + 2; k < texts.size() && k < i + 10; ++k) {
            if (row.length_m < 0 && std::regex_match(texts[k], length)) {
                row.length_m = std::atof(texts[k].c_str());
            } else if (row.length_m >= 0 && std::regex_match(texts[k], weight)) {
                row.weight_kg = std::atof(texts[k].c_str());
                break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// The sheets' figures as a cutter reads them: the stirrup row against its
// detail, a diameter row for bars only, and (pieces: where the shapes are
// read too) no piece of nothing, "0", and no graded rule opening below zero.
inline void ReadSheetFigures(BridgeType type, const R& frame, const std::vector<BarScheduleRow>& rows,
                             const std::vector<std::string>& texts, const std::string& where, Sweep& sweep,
                             bool pieces, TieRowReading* tieRow = nullptr) {
    const TieRowReading reading = ReadTieRow(type, frame, rows, texts, where, sweep);
    if (tieRow) *tieRow = reading;
    for (const DiameterRow& row : DiameterRows(texts))
        if (!(row.length_m > 0) || !(row.weight_kg > 0))
            sweep.Fault(where, StrFormat("diameter row Ф %d %.2f %.1f", row.diameter, row.length_m, row.weight_kg));
    if (!pieces) return;
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string& t = texts[i];
        // A row of the quantity table that orders no bars counts "0" before
        // its total "0.00"; that is no piece of a bar.
        const bool rowOfNone = i + 1 < texts.size() && texts[i + 1] == "0.00";
        if (t == "0" && !rowOfNone && sweep.piecesOfNothing) sweep.Fault(where, "a piece of nothing");
        if (t.rfind("L(V)=-", 0) == 0) sweep.Fault(where, "rule \"" + t + "\"");
    }
}

// What a drawing left for a test to look at: the texts of both sheets and
// the long-bar values of the layout sheet ("nZS.NST").
struct Sheets {
    std::vector<std::string> texts;
    std::string layoutValues;
    int starRows = 0;
    // The schedule's rows, and its shape dimensions below zero ("N3 a4 -996").
    std::vector<BarScheduleRow> rows;
    std::vector<std::string> negativeDims;
    // Set: both sheets are kept under this name for the drawing checker,
    // with these expectations.
    std::string readBackName;
    std::string readBackExpected = "{}";
    // The top slab's stirrup row as read against its detail.
    TieRowReading tieRow;
    const BarScheduleRow* Row(const std::string& mark) const {
        for (const BarScheduleRow& row : rows)
            if (row.mark == mark) return &row;
        return nullptr;
    }
    bool Has(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
};

// Whether a drawing refused a frame for the bars the design chose, which
// the structure data do not know: a slab or wall too thin for the cover
// and the bars of both faces, a slab too thin for the slope between the two
// bends of a crank ("不小于", the bound of a thicker slab), or an auxiliary
// bar the engineer chose without room for its cranks.
inline bool RefusedForTheDesignsBars(const std::string& message) {
    const auto has = [&](const char* text) { return message.find(text) != std::string::npos; };
    return has("放不下上下两层受力筋") || has("放不下两侧受力筋") ||
           (has("放不下") && has("弯起钢筋") && has("不小于") && !has("跨度") && !has("斜长(L")) ||
           (has("放不下") && has("辅助") && has("不选用"));
}

// Draws one frame and reads its schedule and sheets back, the stirrup row
// against its detail and the diameter rows against the bars (see
// ReadSheetFigures).
// checkDimensions: no text of the bar sheet is a number below zero, as none
// of the layout sheet is, and no schedule row has a shape dimension below
// zero, and no piece of the sheets is of nothing. design: the rebar design files (no auxiliary bars unless given).
// scale: the drawing's scale, 1:scale.
inline void DrawAndRead(const Kind& kind, const R& frame, const std::string& where, Sweep& sweep, Sheets* sheets = nullptr,
                 bool checkDimensions = true, const RebarDesign& design = RebarDesign(), double scale = 50) {
    const R stored = Stored(frame, kind.type);
    if (const StructRangeBreak broken = FirstStructRangeBreak(stored, kind.type)) {
        ++sweep.refused;
        const std::string message = StructRangeMessage("x.pjs", kind.type, broken);
        if (message.find("超出") == std::string::npos && message.find("不符") == std::string::npos)
            sweep.Fault(where, "refusal without bound: " + message);
        return;
    }
    TempProject project(kind.spans, kind.unequal);
    project.WriteBeside(".pjs",
                        kind.unequal ? "ZUMJG V5.0\n" + FormatVersionedStructBody(stored)
                                     : FormatPlainStructData(stored));
    design.Write(kind.spans);
    project.WriteBeside(".abs", StageAreaText(AllAreas(0)));
    project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
    platform::HeadlessHost host;
    host.Script("message " + ScriptText(kQuestion) + " no\n");
    CRebarDrawing dwg(g_projectBasePath);
    dwg.DrawRebarStructure(scale);
    if (!host.Finished()) {
        // A frame the structure check takes is drawn, unless the bars the
        // design chose do not fit it: a slab or wall too thin for their
        // cover and diameters, a slab too thin for the slope of a crank, an
        // auxiliary bar the engineer chose. The check has refused a frame
        // whose cranked slab bars keep no straight piece or whose top face
        // has no long bar; a work file's message (a layout value out of its
        // rule) names no field of the frame. Either is a fault.
        const std::vector<std::string> said = host.Messages();
        const std::string last = said.empty() ? host.Error() : said.back();
        if (RefusedForTheDesignsBars(last))
            ++sweep.refused;
        else
            sweep.Fault(where, "not drawn: " + last.substr(0, last.find('\n')));
        return;
    }
    ++sweep.drawn;
    std::vector<BarScheduleRow> rows;
    std::vector<std::string> texts;
    for (int i = 0; i < dwg.m_rowCount; ++i) {
        const BarScheduleRow& row = dwg.m_schedule[i];
        rows.push_back(row);
        const std::string mark = row.mark + " ";
        if (!(row.count >= 0)) sweep.Fault(where, mark + StrFormat("count %.0f", row.count));
        if (row.count > 0 && !(row.length > 0)) sweep.Fault(where, mark + StrFormat("length %.0f", row.length));
        if (!(row.totalLength >= 0) || !std::isfinite(row.weight) || row.weight < 0)
            sweep.Fault(where, mark + StrFormat("total %.3f m, %.3f kg", row.totalLength, row.weight));
        if (row.count == 0 && row.totalLength > 0) ++(sheets ? sheets->starRows : sweep.starRows);
        if (checkDimensions || sweep.shapes)
            for (size_t k = 0; k < row.dims.size(); ++k)
                if (row.dims[k] < 0) sweep.Fault(where, mark + StrFormat("dimension %zu %d", k + 1, row.dims[k]));
        if (!sheets) continue;
        sheets->rows.push_back(row);
        for (size_t k = 0; k < row.dims.size(); ++k)
            if (row.dims[k] < 0) sheets->negativeDims.push_back(row.mark + StrFormat(" a%zu %d", k + 1, row.dims[k]));
    }
    // Counts and runs below zero or of no bars; a graded length rule
    // "L(V)=-11+346*V" whose first bar is positive is a rule, not a count.
    static const std::regex negative(R"((^|[^0-9A-Za-z.])-[0-9]+X|~-|根数=-|=-[0-9]+X|\( ?-[0-9]|-[0-9]+根|^0X|=0根|\( ?0 ?根\)|\(0根\))");
    // A dimension's value: a plain number, never below zero.
    static const std::regex dimension(R"(-[0-9]+(\.[0-9]+)?)");
    for (const char* sheet : {"zjt", "pjt"}) {
        const std::string file = StrFormat("%d%s.dxf", kind.spans, sheet);
        for (const std::string& t : Texts(file)) {
            if (std::regex_search(t, negative)) sweep.Fault(where, std::string(sheet) + " text \"" + t + "\"");
            if ((checkDimensions || std::string(sheet) == "zjt") && std::regex_match(t, dimension))
                sweep.Fault(where, std::string(sheet) + " dimension \"" + t + "\"");
            texts.push_back(t);
        }
    }
    ReadSheetFigures(kind.type, frame, rows, texts, where, sweep, checkDimensions || sweep.shapes,
                     sheets ? &sheets->tieRow : nullptr);
    if (sheets) sheets->texts.insert(sheets->texts.end(), texts.begin(), texts.end());
    if (sheets) platform::ReadBinaryFile(StrFormat("%dZS.NST", kind.spans), sheets->layoutValues);
    if (sheets && !sheets->readBackName.empty()) {
        for (const char* sheet : {"zjt", "pjt"}) {
            const std::string file = StrFormat("%d%s.dxf", kind.spans, sheet);
            if (std::filesystem::exists(file)) KeepForReadBack(file, sheets->readBackName + "_" + sheet, sheets->readBackExpected);
        }
    }
}

const Kind kKinds[] = {{"one", BridgeType::OneSpan, 1, false},
                       {"two", BridgeType::TwoSpans, 2, false},
                       {"three", BridgeType::ThreeSpans, 3, false},
                       {"four", BridgeType::FourSpans, 4, false},
                       {"unequal", BridgeType::TwoUnequalSpans, 2, true}};

// Draws a frame the structure check takes and expects the drawing to
// refuse it with a message that matches pattern ("*" for any text), and
// to leave neither sheet.
inline void ExpectDrawingRefused(const Kind& kind, const R& frame, const std::string& pattern,
                          const RebarDesign& design = RebarDesign()) {
    const R stored = Stored(frame, kind.type);
    ASSERT_FALSE(FirstStructRangeBreak(stored, kind.type));
    TempProject project(kind.spans, kind.unequal);
    project.WriteBeside(".pjs", kind.unequal ? "ZUMJG V5.0\n" + FormatVersionedStructBody(stored)
                                             : FormatPlainStructData(stored));
    design.Write(kind.spans);
    project.WriteBeside(".abs", StageAreaText(AllAreas(0)));
    project.WriteBeside(".bbs", StageAreaText(AllAreas(0)));
    platform::HeadlessHost host;
    host.Script("message \"" + pattern + "\"\n");
    CRebarDrawing(g_projectBasePath).DrawRebarStructure(50);
    EXPECT_TRUE(host.Finished()) << host.Error();
    EXPECT_FALSE(std::filesystem::exists(StrFormat("%dpjt.dxf", kind.spans)));
    EXPECT_FALSE(std::filesystem::exists(StrFormat("%dzjt.dxf", kind.spans)));
}

// One frame of a range-end run: a structure field of the kind at one end
// of its range, the others as in the kind's sample frame, at an angle and
// in a slab bar arrangement.
struct RangeEnd {
    R frame;
    const StructField& field;
    bool high;
    std::string where;   // "two D1=3000 60° ZH"
};

// Calls draw for every structure field of a span kind at both ends of the
// range the check gives it, at each angle; square only "Z0", at a skew in
// each of the arrangements.
template <typename Draw>
void ForEachRangeEnd(const Kind& kind, std::initializer_list<double> angles,
                     std::initializer_list<const char*> arrangements, Draw draw) {
    for (const StructField& f : kStructFields) {
        if (f.field == &R::AF || !TypeHasField(kind.type, f.field)) continue;
        for (const bool high : {false, true}) {
            R frame = SampleFrame(kind.type);
            if (!ToRangeEnd(frame, kind.type, f.field, high)) continue;
            for (const double angle : angles) {
                for (const char* layout : arrangements) {
                    R r = frame;
                    r.AF = angle;
                    r.arrangementCode = angle == 90 ? "Z0" : layout;
                    draw(RangeEnd{r, f, high,
                                  StrFormat("%s %s=%.0f %.0f° %s", kind.name, f.symbol, r.*f.field, angle,
                                            r.arrangementCode.c_str())});
                    if (angle == 90) break;
                }
            }
        }
    }
}

// Every structure field of a span kind at both ends of its range, at the
// given angles, in the three slab bar arrangements (square only "Z0").
inline void SweepRangeEnds(const Kind& kind, std::initializer_list<double> angles, Sweep& sweep, bool checkDimensions) {
    ForEachRangeEnd(kind, angles, {"Z0", "ZH", "XE"}, [&](const RangeEnd& end) {
        DrawAndRead(kind, end.frame, end.where, sweep, nullptr, checkDimensions);
    });
}

// Every structure field of a span kind at both ends of its range, drawn
// with the given design at the given angles, square "Z0" and at a skew
// with the slab bars square to the frame ("ZH"); every shape dimension is
// checked.
inline void SweepRangeEndsWith(const Kind& kind, const RebarDesign& design, std::initializer_list<double> angles,
                        Sweep& sweep) {
    ForEachRangeEnd(kind, angles, {"ZH"}, [&](const RangeEnd& end) {
        DrawAndRead(kind, end.frame, end.where, sweep, nullptr, true, design);
    });
}

// Prints what a sweep drew and fails with each fault it found.
inline void Report(const Sweep& sweep, double seconds = -1) {
    if (seconds >= 0) std::printf("drawn %d, refused %d, %.1f s\n", sweep.drawn, sweep.refused, seconds);
    for (const auto& [what, first] : sweep.faults)
        ADD_FAILURE() << what << " (" << first.second << "x, first: " << first.first << ")";
}

// Every auxiliary bar the single span offers, one bar of each.
inline RebarDesign OneSpanWithEveryAuxBar() {
    RebarDesign design;
    design.auxBars = {"G221", "G231", "G241", "G251", "G261", "G271", "G281", "G291", "G301", "G311", "G321"};
    return design;
}

// A three-span rebar design that chose every auxiliary bar, G28 to G45, one
// per rack ("G281"), but the marks left out.
inline RebarDesign ThreeSpanAuxBars(std::initializer_list<int> leftOut = {}) {
    RebarDesign design;
    for (int mark = 28; mark <= 45; ++mark)
        if (std::find(leftOut.begin(), leftOut.end(), mark) == leftOut.end())
            design.auxBars.push_back(StrFormat("G%d1", mark));
    return design;
}

}  // namespace bar_table_sweep
