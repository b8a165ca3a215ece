// The top slab's stirrup row of the quantity table read as a cutter reads
// it beside the stirrup detail of the same sheet: the row's count is of the
// stirrups outside the sloped haunches, the detail lists those inside them
// (per haunch of a group of two racks, stirrup I "=J-K*I" for I = 1 to m,
// the group's count and the count over the width the detail names), and
// the row's total is the sum of every one of these lengths, as the sheet's
// note says. Every span kind, on its sample frame, per metre and over the
// whole width, and at the ends of every structure field's range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "tests/rebar_drawing/bar_table_sweep.h"

namespace {

using namespace bar_table_sweep;

// One length rule of the stirrup detail: "   =J-K*I" with "(I=1~m)" and the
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

StirrupDetail ReadDetail(const std::vector<std::string>& texts) {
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
        if (r.count < 0 || r.group < 0) d.faults.push_back("a rule without its range or group count");
        else if (r.count > 0 && std::fmod(r.group, r.count) != 0)
            d.faults.push_back(StrFormat("a group of %.0f stirrups of ranges of %.0f", r.group, r.count));
        else if (r.count > 0 && r.first - r.step * r.count <= 0)
            d.faults.push_back(StrFormat("stirrup %.0f of %.0f-%.0f*I no longer than nothing", r.count, r.first, r.step));
    }
    if (d.total < 0) d.faults.push_back("no count of the haunch stirrups");
    return d;
}

// The top slab's stirrup row of each span kind, and its note.
const char* TieMark(const Kind& kind) {
    switch (kind.type) {
        case BridgeType::OneSpan: return "N16";
        case BridgeType::ThreeSpans:
        case BridgeType::FourSpans: return "N21";
        default: return "N20";
    }
}

// Racks over a width: one every 125 mm, 8 a metre.
double Racks(double width_mm) { return std::trunc(width_mm * 0.008); }

// Draws the frame and reads its stirrup row against its detail; returns
// the row (count, length, total) and the detail's sum over the table's
// width, for a test to print or compare. Every fault goes to the sweep.
struct TieRowReading {
    double count = 0, length = 0, total = 0, haunch_m = 0;
    bool drawn = false;
};

TieRowReading ReadTieRow(const Kind& kind, const R& frame, const std::string& where, Sweep& sweep,
                         const RebarDesign& design = RebarDesign()) {
    TieRowReading reading;
    Sheets sheets;
    DrawAndRead(kind, frame, where, sweep, &sheets, false, design);
    if (sheets.rows.empty()) return reading;
    reading.drawn = true;
    const BarScheduleRow* row = sheets.Row(TieMark(kind));
    if (row == nullptr) {
        sweep.Fault(where, "no stirrup row");
        return reading;
    }
    const StirrupDetail detail = ReadDetail(sheets.texts);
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
    if (detail.perMetre != perMetre && !(kind.spans == 2 && !detail.perMetre))
        sweep.Fault(where, "detail counted over another width than the table");
    const double tableRacks = perMetre ? 8 : Racks(frame.B);
    reading.count = row->count;
    reading.length = row->length;
    reading.total = row->totalLength;
    reading.haunch_m = tableRacks / 2 * groupLength * 0.001;
    const double listed = row->count * row->length * 0.001 + reading.haunch_m;
    if (std::fabs(row->totalLength - listed) > 1e-6 * listed + 1e-6)
        sweep.Fault(where, StrFormat("%s total %.3f m, the sheet lists %.0f x %.0f + %.3f = %.3f m", TieMark(kind),
                                     row->totalLength, row->count, row->length, reading.haunch_m, listed));
    // The note under the table says what the row's count and total hold.
    const std::string note = StrFormat("框架顶板上的箍筋(%s)", TieMark(kind));
    bool noted = false;
    for (const std::string& t : sheets.texts) noted = noted || t.find(note) != std::string::npos;
    if (!noted) sweep.Fault(where, "no note on " + note);
    return reading;
}

}  // namespace

// The one-span example as shipped (B 12000 over the whole width, L 8600, H
// 6400, slabs 700 and 800, walls 700, haunch 600 x 300, spacings 100, cover
// 40, stirrups of 8): N16 counts 30 stirrups a rack (7200 / 240) less 2 x
// R(600 / 200) = 6 in the haunches, 24 x 96 = 2304 of 46 + 59 + 636 = 741
// mm. The detail lists 6 a haunch in a group of two racks, 1040 - 50 I (300
// + 636 + 46 + 58, the slope 1 in 2 over 100), 96 / 2 x 2 x 5190 = 498.24
// m. The row's total held 2304 x 0.741 + 3 x 96 x 0.3 = 1793.66 m, 411.84
// m short of the 2205.50 the sheet lists.
TEST(StirrupRows, OneSpanExampleOrdersTheHaunchStirrupsOfItsDetail) {
    BindWriterOnce();
    const Kind& one = kKinds[0];
    R r = SampleFrame(one.type);
    r.B = 12000, r.L = 8600, r.H = 6400, r.D1 = 700, r.D2 = 800, r.H1 = 700;
    r.A1 = 600, r.B1 = 300, r.A3 = 0, r.B3 = 0, r.ZB = 100, r.ZD = 100, r.HC = 40;
    r.countingCode = "Q";
    RebarDesign design;
    design.line1[0] = 8;
    Sweep sweep;
    const TieRowReading n16 = ReadTieRow(one, r, "one example", sweep, design);
    Report(sweep);
    ASSERT_TRUE(n16.drawn);
    EXPECT_EQ(n16.count, 2304);
    EXPECT_EQ(n16.length, 741);
    EXPECT_NEAR(n16.haunch_m, 498.24, 1e-9);
    EXPECT_NEAR(n16.total, 2304 * 0.741 + 498.24, 1e-9);
}

// Every span kind on its sample frame, per metre (8 racks) and over the
// 12 m width (96 racks), square and at 60 degrees in each slab bar
// arrangement: the stirrup row's total is its count times its length and
// the haunch stirrups of the detail, the detail's groups add up to its
// count over the width it names, and the note names the row. The square
// sample frames per metre: one span N16 88 x 881 mm + 29.28 m of haunch
// stirrups = 106.81 m (it held 80.73), two spans N20 128 x 781 + 28.19 =
// 128.16 (128.11), two unequal spans N20 192 x 880 + 32.19 = 201.15
// (200.88, beside a detail whose one rule "=2210-66*I-66*K" added a left
// and a right stirrup), three spans N21 176 x 781 + 81.44 = 218.90 (211.06), four spans
// N21 384 x 881 + 89.92 = 428.22 (376.77).
TEST(StirrupRows, EveryKindTotalsItsStirrupsAndItsDetail) {
    BindWriterOnce();
    Sweep sweep;
    for (const Kind& kind : kKinds) {
        for (const char* counting : {"MI", "Q"}) {
            for (const double angle : {90.0, 60.0}) {
                for (const char* layout : {"Z0", "ZH", "XE"}) {
                    R r = SampleFrame(kind.type);
                    r.countingCode = counting;
                    r.AF = angle;
                    r.arrangementCode = angle == 90 ? "Z0" : layout;
                    ReadTieRow(kind, r, StrFormat("%s %s %.0f° %s", kind.name, counting, angle, layout), sweep);
                    if (angle == 90) break;
                }
            }
        }
    }
    EXPECT_EQ(sweep.drawn, 5 * 2 * 4);
    Report(sweep);
}

// The same at the ends of every structure field's range (the others as in
// the kind's sample frame), square and at 30 degrees in the three slab bar
// arrangements: haunches from none to the longest, slabs from the thinnest
// to the thickest, spacings from the closest to the widest.
TEST(StirrupRows, RangeEndsTotalTheirStirrupsAndTheirDetail) {
    BindWriterOnce();
    Sweep sweep;
    for (const Kind& kind : kKinds) {
        ForEachRangeEnd(kind, {90.0, 30.0}, {"Z0", "ZH", "XE"},
                        [&](const RangeEnd& end) { ReadTieRow(kind, end.frame, end.where, sweep); });
    }
    EXPECT_GT(sweep.drawn, 300);
    Report(sweep);
}
