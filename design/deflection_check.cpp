#include "design/deflection_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/data_file_lines.h"
#include "core/bridge_type.h"
#include "core/load_files.h"
#include "core/material_data.h"
#include "core/number_file.h"
#include "core/project_file_checks.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "design/design_adequacy.h"
#include "design/rebar_design_files.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

using platform::StrFormat;

namespace zum::design {
const char* const kNoTopLoadData = "顶板荷载特性数据不存在！\n必须输入，方可进行有限元计算、生成文件！";
const char* const kDeflectionDataInvalid = "挠度及裂缝无法检算：%s！\n请检查结构尺寸、材料和配筋数据。";
const char* const kDesignKeptShortReport =
    "注：配筋设计有截面小于计算所需钢筋面积，系设计者确认后保留；裂缝宽度按所选钢筋计算。\n";
const char* const kDeflectionInputMissing = "挠度及裂缝无法检算：找不到\n%s\n%s";
const char* const kStructureDataFirst = "请先输入结构尺寸数据。";
const char* const kRebarDesignFirst = "请先进行“配筋设计、计算”，按“关闭”保存所选钢筋。";
const char* const kAnalysisRunFirst = "请先进行有限元计算。";
}  // namespace zum::design

using zum::design::kNoTopLoadData;

namespace {

// A missing input ends the check with a message that names the file and
// the command that makes it: the report the engineer asked for does not
// just fail to appear.
int MissingInput(const std::string& path, const char* remedy) {
    platform::AfxMessageBox(StrFormat(zum::design::kDeflectionInputMissing, path.c_str(), remedy));
    return 0;
}

}  // namespace

namespace {

const char* const kReportNotCreated = "无法建立检算报告文件：\n%s\n检算报告没有保存，以下检算结果只显示不保存。";
const char* const kCrackNotChecked = "%s裂缝未检算：有限元计算没有给出该跨跨中钢筋应力！";

// Moment at the section of the 92 kN/m load (80 kN/m beyond 30 m) that
// begins s to the right of it, on an influence line falling with slope sb
// from the section to the right support b away.
double UniformLoadMoment(double s, double b, double sb) {
    const double v = b - s;
    if (v < 30) return 46 * v * v * sb;
    return 1380 * (v + (v - 30)) * sb + 40 * (v - 30) * (v - 30) * sb;
}

}  // namespace

CDeflectionCheck::CDeflectionCheck() = default;

CDeflectionCheck::~CDeflectionCheck() = default;

int CDeflectionCheck::LoadData(const zum::core::ProjectInputs* inputs) {
    // Damaged project files stop the check, as they stop the analysis: the
    // scanned reads below would take what they reach and report on it.
    const bool unequal = CurrentBridgeType() == BridgeType::TwoUnequalSpans;
    TopLoadRecord top;
    const DataFileCheck topLoad = ReadCheckedTopLoad(TopLoadFilePath(), top);
    // The structure file read once, checked, and kept for the design's
    // verdict.
    StructDataRecord& structure = m_structure;
    structure = StructDataRecord{};
    const DataFileCheck structureCheck = ReadCheckedStructData(inputs, g_projectBasePath, unequal, structure);
    for (const DataFileCheck& check : {structureCheck, CheckMaterialFile(MaterialFilePath()), topLoad})
        if (check.Damaged()) {
            platform::AfxMessageBox(check.message);
            return 0;
        }
    if (!structureCheck.found) return MissingInput(StructureFilePath(), zum::design::kStructureDataFirst);
    h = hEdge = structure.D1 * 0.001;
    if (g_spanCount >= 3 || unequal)
        Ledge = structure.L1 * 0.001;   // two unequal spans: the left span
    else if (g_spanCount == 2)
        Ledge = structure.L * 0.0005;   // two equal spans: half the frame
    else
        Ledge = structure.L * 0.001;
    Lmiddle = structure.L2 * 0.001;
    // The right span of two unequal spans, with its own top slab.
    Lright = unequal ? structure.L2 * 0.001 : 0;
    hRight = structure.D3 * 0.001;

    {
        // A line 1 that does not reach the distance leaves the preset.
        MaterialValues materials{};
        materials[kRailToSlabAxis] = railToSlabAxis;
        ReadMaterialFile(MaterialFilePath(), materials, MaterialReadMode::kScanned);
        railToSlabAxis = materials[kRailToSlabAxis];
    }
    railToSlabAxis = std::min(railToSlabAxis, 15.0);
    hf = railToSlabAxis - h / 2;   // the edge span's; each span sets its own

    if (!topLoad.found) {
        platform::AfxMessageBox(kNoTopLoadData);
        return 0;
    }
    loadingCase = top.loadingCase;
    liveLoadFactor = top.liveLoadFactor;

    {
        zum::design::RebarDiameters diameters;
        std::string fault;
        if (!zum::design::ReadRebarDiameterFile(g_spanCount, diameters, &fault)) {
            if (!fault.empty()) {
                platform::AfxMessageBox(fault);
                return 0;
            }
            // The file lies in the project folder, the current folder.
            const std::string name = zum::design::RebarDiameterFileName(g_spanCount);
            return MissingInput(g_projectBasePath + "/" + name, zum::design::kRebarDesignFirst);
        }
        d = diameters.m_diaN2;
    }

    // The mid-span steel stresses of the analysis: a stress that is missing
    // or negative would pass the crack check with a width of 0.
    NumberFile stresses(MidspanSteelStressFilePath());
    if (!stresses.Found()) return MissingInput(MidspanSteelStressFilePath(), zum::design::kAnalysisRunFirst);
    double edge = 0, middle = 0;
    // The middle (or right) span's stress is 0 where the analysis gave none:
    // the crack check of that span then says so.
    const ValueRange middleRange = OrNone(read_ranges::kSteelStress_MPa);
    if (!stresses.ReadLine({{edge, read_ranges::kSteelStress_MPa}, {middle, middleRange}}) ||
        !stresses.AtEnd()) {
        platform::AfxMessageBox(stresses.Message());
        return 0;
    }
    sigmaEdge = edge;
    sigmaMiddle = middle;
    return 1;
}

void CDeflectionCheck::PrepareSpanValues() {
    lineAllowance = 4.0;
    baseWidth = 2.5;
    loadFactorFlag = 1;

    const double a = Lspan / 2, b = Lspan - a;
    const double eta = a * b / Lspan;   // mid-span ordinate of the influence line
    const double sa = eta / a, sb = eta / b;
    double mmax = 0;
    if (Lspan >= 0 && Lspan <= 6) {
        // Axles of 250 kN, 1.5 m apart. Up to 3 m the axles beside the one
        // at mid-span stand on the supports or off the span, so that one
        // axle alone gives the largest moment; it never exceeds the others.
        if (Lspan > 0) mmax = 250 * eta;
        if (250 / a - 250 / b >= 0 && -500 / b <= 0 && b > 1.5) mmax = std::max(mmax, 250 * (eta + (b - 1.5) * sb));
        if (250 / a - 500 / b >= 0 && -750 / b <= 0 && b > 3)
            mmax = std::max(mmax, 250 * (eta + ((b - 3) + (b - 1.5)) * sb));
        if (500 / a - 250 / b >= 0 && 250 / a - 500 / b <= 0 && a > 1.5 && b > 1.5)
            mmax = std::max(mmax, 250 * (eta + (a - 1.5) * sa + (b - 1.5) * sb));
    } else if (Lspan > 6) {
        // Five axles of 220 kN, 1.5 m apart, then 92 kN/m over 30 m and
        // 80 kN/m beyond, in each position that puts a load at the section.
        double c[10] = {};
        if (b < 7.5) c[0] = 220 * (eta + (4 * b - 15) * sb);
        if (b >= 7.5) c[1] = 220 * (eta + (4 * b - 15) * sb) + UniformLoadMoment(7.5, b, sb);
        const double axles2 = 220 * (eta + (a - 1.5) * sa + (3 * b - 9) * sb);
        if (a >= 1.5 && b < 6) c[2] = axles2;
        if (a >= 1.5 && b >= 6) c[3] = axles2 + UniformLoadMoment(6, b, sb);
        const double axles4 = 220 * (eta + ((a - 3) + (a - 1.5)) * sa + (2 * b - 4.5) * sb);
        if (a >= 3 && b < 4.5) c[4] = axles4;
        // From 4.5 m on, so that a span of 9 m, whose distributed load then
        // begins right at the support, keeps this governing position too.
        if (a >= 3 && b >= 4.5) c[5] = axles4 + UniformLoadMoment(4.5, b, sb);
        if (a >= 4.5)
            c[6] = 220 * (eta + ((a - 3) + (a - 4.5) + (a - 1.5)) * sa + (b - 1.5) * sb) + UniformLoadMoment(3, b, sb);
        if (a >= 6)
            c[7] = 220 * (eta + ((a - 4.5) + (a - 6) + (a - 3) + (a - 1.5)) * sa) + UniformLoadMoment(1.5, b, sb);
        if (a - 4.46 - 7.5 > 0) c[8] = ((a + 11.96) * (a - 4.46 - 7.5) * 46 + 8206) * sa + 46 * b * b * sb;
        const double cc = (1.2 * a - 2) * 0.19230769230769235;
        const double A = a - cc - 7.5;
        const double Bt = Lspan - 7.5 - 30 - cc;
        if (A > 0)
            c[9] = 46 * (b + Bt) * (b - Bt) * sb + 46 * (cc + 7.5 + a) * A * sa + 220 * (5 * cc + 15) * sa +
                   40 * Bt * Bt * sb;
        for (double candidate : c) mmax = std::max(mmax, candidate);
    }
    // No moment means no live load; a span of 0 would otherwise divide 0 by 0.
    qe = mmax == 0 ? 0 : 2 * mmax / (0.5 * a * Lspan) * liveLoadFactor;
}

int CDeflectionCheck::CheckDeflection() {
    B = 2 * (h + hf) + baseWidth;
    if (loadingCase != 1) B += lineAllowance;
    qd = 25 * (h + hf);
    q = qd + 1.8 * qe / B;
    f = 0.000125 * q * std::pow(Lspan, 4) / (921600.0000000001 * h * h * h / 12);
    return f < fa ? 1 : 0;
}

int CDeflectionCheck::CheckCrackWidth() {
    if (loadFactorFlag) {
        K1 = 0.8;
        K2 = 1 + 0.54 * qe / B / q + 0.5 * qd / q;
    } else {
        K1 = 1.0;
        K2 = 1.5;
    }
    // The railway code's crack width, d in millimetres, for the bars the
    // design provides: their ratio to the concrete round them (twice the
    // bar depth h/12 by one metre, in cm²), and the analysis' stress of
    // the required area carried over to the provided one (the same moment
    // on more or less steel).
    const double mu = providedArea * 0.01 / (1666.6666666666665 * h);
    const double sigma = requiredArea > 0 ? sigmaS * requiredArea / providedArea : sigmaS;
    w = ((0.4 * d + 8) / std::sqrt(mu) + 80) * sigma * K2 * K1 * 5.714285714285714e-6;
    return w < 0.2 ? 1 : 0;
}

bool CDeflectionCheck::JudgeDesign() {
    using zum::design::DesignVerdict;
    const DesignVerdict verdict = zum::design::JudgeWrittenDesign(&m_structure);
    if (const std::string refusal = zum::design::RefusalMessage(verdict); !refusal.empty()) {
        platform::AfxMessageBox(refusal);
        return false;
    }
    designKeptShort = verdict.status == DesignVerdict::kKept;
    // The lower face of the top slab at mid-span: B4 of one and two spans,
    // B3 of the edge span and B9 of the middle span with three and four.
    using zum::design::SectionIndex;
    const int edge = SectionIndex('B', g_spanCount >= 3 ? 3 : 4), middle = SectionIndex('B', 9);
    providedEdge = verdict.provided[edge];
    requiredEdge = verdict.required[edge];
    providedMiddle = g_spanCount >= 3 ? verdict.provided[middle] : 0;
    requiredMiddle = g_spanCount >= 3 ? verdict.required[middle] : 0;
    return true;
}

bool CDeflectionCheck::ComputeSpan(double span, double thickness, double sigma, double allowance, double provided,
                                   double required) {
    Lspan = span;
    providedArea = provided;
    requiredArea = required;
    h = thickness;
    hf = railToSlabAxis - h / 2;
    sigmaS = sigma;
    fa = allowance;
    PrepareSpanValues();
    CheckDeflection();
    CheckCrackWidth();
    return std::isfinite(f) && std::isfinite(w) && std::isfinite(qe);
}

int CDeflectionCheck::Run(const zum::core::ProjectInputs* inputs) {
    if (!LoadData(inputs)) return 0;
    if (!JudgeDesign()) return 0;

    // The spans to check: the edge span (the left one of two unequal spans),
    // the middle span of three and four spans, the right span of two
    // unequal spans. The analysis gives the right span's mid-span stress in
    // the middle span's place; where the middle or right span's stress is 0
    // (an analysis that did not give it) that span's deflection is checked
    // alone, without a crack check.
    struct Span {
        const char* name;
        double length, thickness, sigma, allowance;
        bool crack;
        double provided, required;
    };
    std::vector<Span> spans = {
        {"边跨", Ledge, hEdge, sigmaEdge, Ledge * 0.00125, true, providedEdge, requiredEdge}};   // L/800
    if (g_spanCount >= 3)
        spans.push_back({"中跨", Lmiddle, hEdge, sigmaMiddle, Lmiddle * 0.0014285714285714286, sigmaMiddle > 0,
                         providedMiddle, requiredMiddle});   // L/700
    else if (CurrentBridgeType() == BridgeType::TwoUnequalSpans)
        // B4 holds the steel of both spans' mid-spans.
        spans.push_back(
            {"右跨", Lright, hRight, sigmaMiddle, Lright * 0.00125, sigmaMiddle > 0, providedEdge, requiredEdge});

    // Data that would give an infinite or meaningless result stop the check
    // before anything is shown or written.
    for (const Span& span : spans) {
        if (!(span.thickness > 0)) return Refuse(StrFormat("%s顶板厚度为 %.0lf 毫米", span.name, span.thickness * 1000));
        if (!(span.length > 0)) return Refuse(StrFormat("%s跨长为 %.0lf 毫米", span.name, span.length * 1000));
    }
    if (!(d > 0)) return Refuse(StrFormat("N2钢筋直径为 %.0lf 毫米", d));
    for (const Span& span : spans)
        if (span.crack && !(span.provided > 0))
            return Refuse(StrFormat("%s跨中顶板下缘钢筋面积为 %.0lf 平方毫米", span.name, span.provided));

    struct Verdict {
        double f, fa, w;
        bool deflection, crack;
    };
    std::vector<Verdict> verdicts;
    for (const Span& span : spans) {
        if (!ComputeSpan(span.length, span.thickness, span.sigma, span.allowance, span.provided, span.required))
            return Refuse(StrFormat("%s的挠度或裂缝宽度不是有限数值", span.name));
        verdicts.push_back({f, fa, w, f < fa, w < 0.2});
    }

    // The report is written before any verdict is shown: a report that
    // cannot be written is said first, so that no verdict reads as a check
    // that was kept.
    std::string text;
    std::vector<std::string> said;
    for (size_t i = 0; i < spans.size(); ++i) {
        const char* name = spans[i].name;
        const Verdict& v = verdicts[i];
        said.push_back(StrFormat("%s挠度检算%s！", name, v.deflection ? "合格" : "不合格"));
        text += StrFormat("%s挠度 Nd = %.4lf米,%s容许挠度 Y_Nd = %.4lf米\n", name, v.f, name, v.fa);
        if (spans[i].crack) {
            said.push_back(StrFormat("%s裂缝检算%s！", name, v.crack ? "合格" : "不合格"));
            text += StrFormat("%s裂缝 Lf = %.4lf毫米\n", name, v.w);
        } else {
            said.push_back(StrFormat(kCrackNotChecked, name));
            text += StrFormat("%s裂缝 未检算（有限元计算没有给出该跨跨中钢筋应力）\n", name);
        }
        if (i == 0) text += "\n\n";
    }
    if (designKeptShort) text += zum::design::kDesignKeptShortReport;
    const std::string path = DeflectionReportPath();
    platform::TextFile report;
    bool written = report.Open(path, platform::TextFile::Mode::Write);
    if (written) {
        std::fputs(platform::Utf8ToGbk(text).c_str(), report);
        written = report.Close();
    }
    if (!written) platform::AfxMessageBox(WithNotWrittenCause(StrFormat(kReportNotCreated, path.c_str()), path));
    for (const std::string& verdict : said) platform::AfxMessageBox(verdict);
    return written ? 1 : 0;
}

int CDeflectionCheck::Refuse(const std::string& what) {
    platform::AfxMessageBox(StrFormat(zum::design::kDeflectionDataInvalid, what.c_str()));
    return 0;
}
