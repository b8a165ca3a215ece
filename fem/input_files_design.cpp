// The solver input files of the output pairs, the influence lines and the
// section design: "DS12", "DS21", "DS22", "DS16", the fixed tables "DS222",
// "DS15" and "DSDK1", and the settings record "dgarg", written after the
// model files at every mesh generation.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "fem/fem_model.h"
#include "fem/input_file_layout.h"
#include "fem/section_thickness.h"

using zum::fem::solver_input::ExtraSection;
using zum::fem::solver_input::InputFileLayout;
using zum::fem::solver_input::PartLength;
using zum::fem::solver_input::WriteWorkFile;

namespace {

// Output pairs: each element across the width of a control section with the
// element the half-turn about the frame's vertical centre line carries it
// onto (same place counted from the other edge, in the mirrored strip).
void WriteOutputPairs(FILE* f, const CFemModel& model, const InputFileLayout& g) {
    std::fprintf(f, "5,%d,%d,%d,%d,%d,%d\n", g.W, model.nodeCount, model.elementCount, g.K * g.n, g.P * g.n,
                 g.S + 1);
    auto pairs = [&](int first, int mirrorFirst) {
        for (int e = 0; e < g.n; ++e) std::fprintf(f, "%d\n%d\n", first + e, mirrorFirst + g.n - 1 - e);
    };
    for (int member = 0; member < 2; ++member) {
        const std::vector<int>& sections = member == 0 ? model.topControlSections : model.bottomControlSections;
        for (int p : sections) pairs(g.FirstElement(member, p), g.FirstElement(member, g.S - 1 - p));
    }
    // The extra sections of the slabs are slab pairs too; those of the
    // walls follow the walls' control sections.
    const std::vector<ExtraSection> extras = g.Extras();
    auto extraPairs = [&](bool slabs) {
        for (const ExtraSection& e : extras)
            if ((e.member < 2) == slabs)
                pairs(g.FirstElement(e.member, e.strip), g.FirstElement(e.mirrorMember, e.mirrorStrip));
    };
    extraPairs(true);
    for (int k = 0; k < (g.s + 1) / 2; ++k)
        for (int p : model.wallControlSections) pairs(g.FirstElement(2 + k, p), g.FirstElement(2 + g.s - k, p));
    if (g.s % 2 == 0) {
        const int central = 2 + g.s / 2;
        for (int p : model.wallControlSections) pairs(g.FirstElement(central, p), g.FirstElement(central, p));
    }
    extraPairs(false);
}

// Counts and the load positions: the top slab's node rows in metres from
// its left end, ten a line within a span. The live-load factor keeps every
// digit it has (1.25 is not 1.2).
void WriteLoadPositions(FILE* f, const CFemModel& model, const InputFileLayout& g) {
    double total = 0.0;
    for (int span = 0; span < g.s; ++span) total += model.spanLength[span];
    std::fprintf(f, "%d,%d,%d,%d,%d,%d,%.15g,%.3lf,%.3lf,%.3lf,\n", g.K * g.n, 5 + g.W, model.nodeCount,
                 model.elementCount, g.P * g.n, g.S + 1, model.liveLoadValue, model.spanLength[0],
                 model.spanLength[1], total);
    double position = 0.0;
    for (int span = 0; span < g.s; ++span) {
        const double step = PartLength(model.spanLength[span], g.d[span]);
        for (int j = 0; j < g.d[span]; ++j) {
            std::fprintf(f, "%.3lf,", position);
            if ((j + 1) % 10 == 0) std::fputs("\n", f);
            position += step;
        }
    }
    std::fprintf(f, "%.3lf,", position);
}

// Which output pairs belong to edge spans and side walls (1) and which to
// middle spans and the middle and central walls (2), as triples of first
// pair, last pair and type: one triple a run of sections of one kind. The
// middle wall of two unequal spans takes the shorter span's, whose dynamic
// factor is the larger, whichever side that span lies on.
void WriteSpanTypes(FILE* f, const CFemModel& model, const InputFileLayout& g, const std::vector<ExtraSection>& extras) {
    std::vector<std::pair<int, int>> runs;   // sections, type
    auto add = [&](int sections, int type) {
        if (sections > 0) runs.push_back({sections, type});
    };
    switch (g.s) {
    case 1: add(4, 1); add(3, 1); break;
    case 2: add(7, 1); add(5, 1); break;
    case 3: add(5, 1); add(4, 2); add(3, 1); add(3, 2); break;
    default: add(5, 1); add(7, 2); add(3, 1); add(5, 2); break;
    }
    // The extra sections, a run for each stretch of one type.
    auto addExtras = [&](bool slabs) {
        bool open = false;
        for (const ExtraSection& e : extras) {
            if ((e.member < 2) != slabs) continue;
            if (open && runs.back().second == e.spanType)
                ++runs.back().first;
            else
                runs.push_back({1, e.spanType});
            open = true;
        }
    };
    addExtras(true);
    switch (g.s) {
    case 1: add(3, 1); break;
    case 2:
    case 3: add(3, 1); add(3, g.unequal && model.spanLength[0] <= model.spanLength[1] ? 1 : 2); break;
    default: add(3, 1); add(3, 2); add(3, 2); break;
    }
    addExtras(false);
    std::fprintf(f, "%d,%d,\n", g.S + 1, 3 * static_cast<int>(runs.size()));
    int section = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        std::fprintf(f, i == 0 ? "%d,%d,%d" : ",%d,%d,%d", section * g.n + 1, (section + runs[i].first) * g.n,
                     runs[i].second);
        section += runs[i].first;
    }
}

// Centimetres from each slab section's element centre to the previous one
// (the first from the slab's end). From three spans on the list crosses
// into the middle span at its first section there.
void WriteSectionSpacings(FILE* f, const CFemModel& model, const InputFileLayout& g, const std::vector<int>& p,
                          int middleStart) {
    const int d0 = g.d[0];
    const double e0 = PartLength(model.spanLength[0], model.spanDivisions[0]);
    const double e1 = PartLength(model.spanLength[1], model.spanDivisions[1]);
    double e = e0;
    for (size_t c = 0; c < p.size(); ++c) {
        double spacing = 0.0;
        if (c == 0) {
            spacing = (p[0] + 0.5) * e * 100;
        } else if (g.s >= 3 && static_cast<int>(c) == middleStart) {
            spacing = (d0 - p[c - 1] - 0.5) * e0 * 100 + (p[c] - d0 + 0.5) * e1 * 100;
            e = e1;
        } else {
            spacing = (p[c] - p[c - 1]) * e * 100;
        }
        std::fprintf(f, "%.2lf,", spacing);
    }
    std::fputs("\n", f);
}

// The thickness of the top-slab element on strip p (counted along the whole
// slab) as the model's element groups give it: the first and second strip
// from either end of a span carry the haunch as far as it reaches them (t1,
// t2 in an edge span, tm1, tm2 in a middle span), the others the plain slab;
// the right span of two unequal spans has its own slab and haunch.
double TopStripThickness(const CFemModel& m, const zum::fem::solver_input::SectionThickness& t,
                         const InputFileLayout& g, int p) {
    int span = 0;
    while (span < g.s - 1 && p >= g.d[span]) p -= g.d[span++];
    const bool middle = g.s >= 3 && span > 0 && span < g.s - 1;
    const bool right = g.unequal && span == 1;
    const int fromEnd = std::min(p, g.d[span] - 1 - p);
    if (fromEnd == 0) return middle ? t.tm1 : right ? t.rightT1 : t.t1;
    if (fromEnd == 1) return middle ? t.tm2 : right ? t.rightT2 : t.t2;
    return right ? m.D3() : m.D1();
}

// The bottom slab is plain; the right span of two unequal spans has its own.
double BottomStripThickness(const CFemModel& m, const InputFileLayout& g, int p) {
    return g.unequal && p >= g.d[0] ? m.D4() : m.D2();
}

// Design data: allowable stresses, cover, spacings, thicknesses and the
// mid-span sections with their buckling lengths.
void WriteDesignData(FILE* f, const CFemModel& model, const InputFileLayout& g,
                     const std::vector<ExtraSection>& extras) {
    const CFemModel& m = model;
    std::fprintf(f, "%.1lf,%.1lf,%.1lf,%.1lf,%.1lf,%.1lf,%.1lf,%.1lf,%.1lf,%d,%d,\n", m.steelAllowable,
                 m.concreteAllowable, m.tensionNoStirrups, m.tensionConcrete, m.tensionWithStirrups, m.modularRatio,
                 m.skewDeviation, m.HC() * 100, m.stirrupDiameter, 100, g.K * g.n);
    std::fprintf(f, "%d,%d,%d,%d,%.1lf,%.1lf,%.1lf,%.1lf,%.1lf,\n", g.K, g.n, 2, 12, 1.3 * m.steelAllowable,
                 1.3 * m.concreteAllowable, m.tensionNoStirrups, m.tensionConcrete, m.tensionWithStirrups);
    WriteSectionSpacings(f, m, g, m.topControlSections, 5);
    WriteSectionSpacings(f, m, g, m.bottomControlSections, 3);
    // The extra sections of the slabs keep no spacing of their own, as the
    // walls; nor do those of the walls.
    for (int i = 0; i < g.slabExtras; ++i) std::fputs("0,", f);
    for (int i = 0; i < (g.s + 2) / 2; ++i) std::fputs("0,0,0,", f);
    for (int i = 0; i < g.wallExtras; ++i) std::fputs("0,", f);
    std::fputs("\n", f);

    // Each section is designed with the thickness of the element it lies
    // on, as the model gives it, wherever the engineer has put it.
    const zum::fem::solver_input::SectionThickness t = zum::fem::solver_input::ComputeSectionThickness(m);
    std::vector<double> top, bottom(g.bottomSections, m.D2()), walls;
    for (int p : m.topControlSections) top.push_back(TopStripThickness(m, t, g, p));
    const double side = t.cs * m.H1(), middle = t.cs * m.H2(), central = t.cs * m.H3();
    const double middleFirst = g.unequal ? t.middleUnequal : g.s == 2 ? t.middleTwoSpans : t.middleFirst;
    // Side walls, middle walls, the central wall of four spans.
    const double firstRow[3] = {t.sideFirst, middleFirst, t.centralFirst};
    const double otherRows[3] = {side, middle, central};
    const int wallKinds = g.s == 1 ? 1 : g.s == 4 ? 3 : 2;
    for (int kind = 0; kind < wallKinds; ++kind)
        for (int p : m.wallControlSections) walls.push_back(p == 0 ? firstRow[kind] : otherRows[kind]);
    // The extra strips of the slabs at the thickness of their span; the
    // right side wall of two unequal spans has a thickness of its own.
    std::vector<double> slabExtras, wallExtras;
    for (const ExtraSection& e : extras) {
        if (e.member == 0) slabExtras.push_back(TopStripThickness(m, t, g, e.strip));
        else if (e.member == 1) slabExtras.push_back(BottomStripThickness(m, g, e.strip));
        else wallExtras.push_back(e.strip == 0 ? t.rightFirst : t.rightOther);
    }
    walls.insert(walls.end(), wallExtras.begin(), wallExtras.end());
    const std::vector<double>* const lists[] = {&top, &bottom, &slabExtras, &walls};
    for (const std::vector<double>* list : lists) {
        if (list->empty()) continue;
        for (double thickness : *list) std::fprintf(f, "%.0lf,", thickness * 100);
        std::fputs("\n", f);
    }

    // Mid-span sections: section number + buckling length (cm) / 10000.
    const double l0 = static_cast<int>(m.spanLength[0] * 100) / 10000.0;
    const double l1 = static_cast<int>(m.spanLength[1] * 100) / 10000.0;
    const double hw = static_cast<int>(m.wallHeight * 100) / 10000.0;
    const int walls0 = g.topSections + g.bottomSections + g.slabExtras;   // sections before the walls
    std::vector<double> midSpan;
    switch (g.s) {
    case 1: midSpan = {4 + l0, 7 + l0}; break;
    case 2: midSpan = {4 + l0, 10 + l0}; break;
    case 3: midSpan = {3 + l0, 9 + l1, 11 + l0, 15 + l1}; break;
    default: midSpan = {3 + l0, 9 + l1, 14 + l0, 18 + l1}; break;
    }
    // The extra sections count on after the slabs' and after the walls'
    // control sections.
    int slabNumber = g.topSections + g.bottomSections;
    for (const ExtraSection& e : extras) {
        if (e.member >= 2) continue;
        ++slabNumber;
        if (e.midSpan) midSpan.push_back(slabNumber + (e.spanType == 2 ? l1 : l0));
    }
    for (int wall = 0; wall < (g.s == 1 ? 1 : g.s == 4 ? 3 : 2); ++wall) midSpan.push_back(walls0 + 3 * wall + 2 + hw);
    int wallNumber = g.controlSections + g.slabExtras;
    for (const ExtraSection& e : extras) {
        if (e.member < 2) continue;
        ++wallNumber;
        if (e.midSpan) midSpan.push_back(wallNumber + hw);
    }
    std::fprintf(f, "%.1lf,%d,", m.elasticModulus, static_cast<int>(midSpan.size()));
    for (double v : midSpan) std::fprintf(f, "%.4lf,", v);
    std::fputs("\n", f);
}

// Surcharge coefficients of the earth pressure for depths of 1 to 20 m.
const char kSurcharge[] =
    "0.84,0.73,0.66,0.6,0.55,\n"
    "0.51,0.48,0.45,0.42,0.4,\n"
    "0.38,0.37,0.35,0.34,0.32,\n"
    "0.31,0.30,0.29,0.28,0.27,\n";

// Bar diameters (mm) by diameter index 1 to 12.
const char kBarDiameters[] = "10,12,14,16,18,20,\n22,25,28,32,36,40,\n";

// Equivalent uniform live load K (t/m) by loaded length (m) and by the
// position of the influence line's vertex (0, 0.125, 0.25, 0.375, 0.5).
struct EquivalentLoadRow {
    const char* length;
    const char* k[5];
};

const EquivalentLoadRow kEquivalentLoads[] = {
    {"1.", {"50.", "50.", "50.", "50.", "50."}},
    {"2.", {"31.25", "28.57", "25.", "25.", "25."}},
    {"3.", {"25.", "23.81", "22.22", "20.", "18.75"}},
    {"4.", {"23.44", "21.43", "18.75", "17.5", "18.75"}},
    {"5.", {"21.", "19.71", "18.", "17.2", "18."}},
    {"6.", {"18.75", "17.86", "16.67", "16.11", "16.67"}},
    {"7.", {"17.96", "16.18", "15.31", "15.09", "15.31"}},
    {"8.", {"17.22", "15.71", "15.13", "14.85", "15.13"}},
    {"9.", {"16.55", "15.15", "14.75", "14.45", "14.67"}},
    {"10.", {"15.98", "14.62", "14.36", "14.", "14.13"}},
    {"12.", {"15.04", "13.75", "13.6", "13.39", "13.12"}},
    {"14.", {"14.33", "13.08", "12.94", "12.76", "12.5"}},
    {"16.", {"13.77", "12.55", "12.38", "12.19", "11.94"}},
    {"18.", {"13.32", "12.28", "12.03", "11.73", "11.42"}},
    {"20.", {"12.94", "12.03", "11.74", "11.42", "11.02"}},
    {"24.", {"12.37", "11.57", "11.22", "10.83", "10.4"}},
    {"25.", {"12.25", "11.47", "11.1", "10.7", "10.25"}},
    {"30.", {"11.78", "11.03", "10.66", "10.24", "9.92"}},
    {"32.", {"11.62", "10.89", "10.53", "10.08", "9.84"}},
    {"35.", {"11.43", "10.69", "10.33", "9.91", "9.73"}},
    {"40.", {"11.16", "10.48", "10.08", "9.74", "9.61"}},
    {"45.", {"10.92", "10.29", "9.88", "9.62", "9.51"}},
    {"48.", {"10.79", "10.18", "9.76", "9.55", "9.45"}},
    {"50.", {"10.71", "10.11", "9.68", "9.5", "9.41"}},
    {"60.", {"10.36", "9.78", "9.42", "9.28", "9.19"}},
    {"64.", {"10.24", "9.68", "9.34", "9.2", "9.11"}},
    {"70.", {"10.08", "9.54", "9.22", "9.09", "8.99"}},
    {"80.", {"9.86", "9.33", "9.06", "8.93", "8.82"}},
    {"90.", {"9.69", "9.16", "8.92", "8.8", "8.68"}},
    {"100.", {"9.54", "9.02", "8.81", "8.69", "8.55"}},
    {"110.", {"9.41", "8.9", "8.72", "8.59", "8.46"}},
    {"120.", {"9.31", "8.81", "8.64", "8.51", "8.38"}},
    {"140.", {"9.14", "8.67", "8.51", "8.38", "8.28"}},
    {"160.", {"9.", "8.57", "8.42", "8.29", "8.22"}},
    {"180.", {"8.9", "8.49", "8.34", "8.23", "8.17"}},
    {"200.", {"8.81", "8.42", "8.28", "8.18", "8.14"}},
};

// The table column by column, then the lengths, then the vertex positions;
// five values a line (six on the lengths' last line), so that a column runs
// on from one line into the next.
void WriteEquivalentLoads(FILE* f) {
    const int lengths = static_cast<int>(sizeof kEquivalentLoads / sizeof kEquivalentLoads[0]);
    int written = 0;
    for (int column = 0; column < 5; ++column) {
        for (int i = 0; i < lengths; ++i) {
            std::fputs(kEquivalentLoads[i].k[column], f);
            std::fputs(++written % 5 == 0 ? "\n" : ",", f);
        }
    }
    for (int i = 0; i < lengths; ++i) {
        std::fputs(kEquivalentLoads[i].length, f);
        const bool lineEnd = (i + 1 <= 30 && (i + 1) % 5 == 0) || i + 1 == lengths;
        std::fputs(lineEnd ? "\n" : ",", f);
    }
    std::fputs("0.,0.125,0.25,0.375,0.5\n", f);
}

}  // namespace

std::vector<std::string> CFemModel::WriteDesignInputFiles() {
    const InputFileLayout g(*this);
    // A wall section below the wall's top or above its bottom strip is
    // taken as the nearest strip, and kept so.
    for (int& p : wallControlSections) {
        if (p > g.w - 1) p = g.w - 1;
        if (p < 0) p = 0;
    }
    std::vector<std::string> unwritten;
    WriteWorkFile("DS12", [&](FILE* f) { WriteOutputPairs(f, *this, g); }, unwritten);
    WriteWorkFile("DS21", [&](FILE* f) { WriteLoadPositions(f, *this, g); }, unwritten);
    const std::vector<ExtraSection> extras = g.Extras();
    WriteWorkFile("DS22", [&](FILE* f) { WriteSpanTypes(f, *this, g, extras); }, unwritten);
    WriteWorkFile("DS16", [&](FILE* f) { WriteDesignData(f, *this, g, extras); }, unwritten);
    WriteWorkFile("DS222", [&](FILE* f) { std::fputs(kSurcharge, f); }, unwritten);
    WriteWorkFile("DS15", [&](FILE* f) { std::fputs(kBarDiameters, f); }, unwritten);
    WriteWorkFile("DSDK1", [&](FILE* f) { WriteEquivalentLoads(f); }, unwritten);

    analysisOptions[0] = 1;
    analysisOptions[1] = g.K;
    analysisOptions[4] = 1;
    analysisOptions[5] = g.n;
    WriteWorkFile("dgarg", [&](FILE* f) {
        std::fprintf(f, "%.3lf\n", lineLoad);
        // The node that carries the horizontal (braking) load case.
        const int element = (g.n + 1) / 2;
        int node = 0;
        if (g.S > 0 && element < g.n) node = g.FirstRowNode(0, g.S / 2) + element;
        std::fprintf(f, "%d\n", node);
        std::fprintf(f, "%d,%d\n", axialMode, loadingCase == 1 ? (g.S + 2) / 2 + 5 : g.S + 7);
        std::fprintf(f, "%d,%d,%d,%d,%.1lf\n", shearMode, loadingPoints, loadingCase, femMode, temperatureDifference);
        std::fprintf(f, "%d,%d,%d,%d,%d,%d,%d\n", analysisOptions[2], analysisOptions[3], analysisOptions[0],
                     analysisOptions[1], analysisOptions[4], analysisOptions[5], rebarMode);
    }, unwritten);
    return unwritten;
}
