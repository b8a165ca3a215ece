#include "design/design_adequacy.h"

#include "core/data_file_lines.h"
#include "core/number_file.h"
#include "core/project_paths.h"
#include "design/design_math.h"
#include "design/distribution_check.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_file.h"

using platform::StrFormat;

namespace zum::design {

const char* const kDesignShortRefused =
    "配筋设计的钢筋面积小于有限元计算所需面积(平方毫米/米)：\n%s\n"
    "请在“配筋设计、计算”中增加钢筋，或确认保留此设计。";
const char* const kDesignShortKeptNote = "本图配筋有截面小于计算所需钢筋面积，系设计者确认后保留。";
const char* const kRequiredAreasMissing =
    "找不到有限元计算所需钢筋面积文件：\n%s\n配筋无法与之比较，请先进行有限元计算。";

namespace {

const char* const kRecordCutDetail = "该行没有行尾，记录在此被截断";

const char* KindName(SteelKind kind) { return kind == SteelKind::Main ? "受力筋" : "构造筋"; }

}  // namespace

SectionValues ProvidedMainAreas(const RebarDesign& design) {
    // The section checks work on a copy, so that the caller's session keeps
    // its own provided areas: the one-bar areas from the current diameters,
    // the corner counts from the current marks, each group from its base.
    RebarDesign check = design;
    check.m_recalcAuxAreas = 1;
    check.ComputeBarGeometry();
    check.TakeCornerValues(MemberGroup::Walls);
    SectionValues provided{};
    for (MemberGroup group : {MemberGroup::TopSlab, MemberGroup::BottomSlab, MemberGroup::Walls}) {
        check.SetGroupBase(group);
        check.ApplyGroupMarks(group);
        for (const char* column = GroupColumns(group); *column; ++column)
            for (int n = 1; n <= SectionsUsed(*column, design.m_spanCount); ++n)
                provided[SectionIndex(*column, n)] = check.m_provided[SectionIndex(*column, n)];
    }
    // The centre wall's inner face: the two basic vertical bars per rack.
    const double w = 2 * 3.1416 * design.m_diaWallMain * design.m_diaWallMain;
    for (int n = 1; n <= SectionsUsed('J', design.m_spanCount); ++n) provided[SectionIndex('J', n)] = w;
    return provided;
}

std::vector<SectionShortfall> Shortfalls(const RebarDesign& design) {
    std::vector<SectionShortfall> shortfalls;
    const SectionValues provided = ProvidedMainAreas(design);
    for (char column = 'A'; column <= 'J'; ++column)
        for (int n = 1; n <= SectionsUsed(column, design.m_spanCount); ++n) {
            const int i = SectionIndex(column, n);
            const int surplus = RoundHalfAway(provided[i] - design.m_required[i]);
            if (surplus < 0) shortfalls.push_back({i, SteelKind::Main, -surplus});
        }
    if (design.m_areaState != 1) return shortfalls;
    const auto surplus = DistributionSurpluses(design, design.m_structure.ZB, design.m_structure.ZD,
                                               design.m_requiredDist, design.m_spanCount);
    for (char column = 'A'; column <= 'J'; ++column)
        for (int n = 1; n <= SectionsUsed(column, design.m_spanCount); ++n) {
            const int i = SectionIndex(column, n);
            if (surplus[i] < 0) shortfalls.push_back({i, SteelKind::Distribution, -surplus[i]});
        }
    return shortfalls;
}

std::string ShortfallLines(const std::vector<SectionShortfall>& shortfalls) {
    std::string text;
    for (const SectionShortfall& s : shortfalls)
        text += StrFormat("%s%s %s 少 %d", text.empty() ? "" : "\n", SectionName(s.section).c_str(),
                          KindName(s.kind), s.shortfall_mm2);
    return text;
}

std::string ShortDesignKeptFileName(int spanCount) { return StrFormat("%dshort.txt", spanCount); }

std::string FormatShortDesignKept(const std::vector<SectionShortfall>& shortfalls) {
    std::string text;
    for (const SectionShortfall& s : shortfalls)
        text += StrFormat("%s %c %d\n", SectionName(s.section).c_str(), s.kind == SteelKind::Main ? 'M' : 'D',
                          s.shortfall_mm2);
    return text;
}

bool ReadShortDesignKept(int spanCount, std::vector<SectionShortfall>& kept, std::string* fault) {
    kept.clear();
    NumberFile file(ShortDesignKeptFileName(spanCount));
    // Only a record that is not there keeps nothing by intent; one that
    // stands but cannot be read is as damaged as a garbled one.
    if (!file.Found()) {
        if (file.Unreadable() && fault) *fault = file.Message();
        return false;
    }
    std::vector<SectionShortfall> read;
    std::vector<std::string> words;
    // A line is a section name, M or D and the shortfall; a line that is
    // not such a record keeps nothing of the file.
    while (file.HasMoreLines() && file.ReadWords(words, 3)) {
        SectionShortfall s;
        s.section = -1;
        for (int i = 0; i < kSectionCount && s.section < 0; ++i)
            if (SectionName(i) == words[0]) s.section = i;
        const ReadField shortfall(s.shortfall_mm2, read_ranges::kShortfall_mm2);
        double value = 0;
        std::string detail;
        if (s.section < 0)
            detail = StrFormat("第1个数“%s”应为控制截面名", QuotedValue(words[0]).c_str());
        else if (words[1] != "M" && words[1] != "D")
            detail = StrFormat("第2个数“%s”应为 M 或 D", QuotedValue(words[1]).c_str());
        else
            detail = ValueFault(3, words[2], shortfall, value);
        if (!detail.empty()) {
            file.FailLastLine(detail);
            break;
        }
        shortfall.Store(value);
        s.kind = words[1] == "M" ? SteelKind::Main : SteelKind::Distribution;
        read.push_back(s);
    }
    // The record is written only for a shortfall kept: one without a line
    // was cut before its first. Each line is written with its line end, so
    // a last line without one was cut inside or at the end of its record
    // (a shortfall of 1087 cut to 10, a fifth line lost): what it keeps
    // cannot be told.
    if (read.empty() && !file.Failed()) file.FailLastLine(kLineMissingDetail);
    if (!file.Failed() && !file.EndsWithLineEnd()) file.FailLastLine(kRecordCutDetail);
    if (file.Failed()) {
        if (fault) *fault = file.Message();
        return false;
    }
    kept = read;
    return true;
}

bool WriteShortDesignKept(int spanCount, const std::vector<SectionShortfall>& shortfalls) {
    const std::string name = ShortDesignKeptFileName(spanCount);
    if (shortfalls.empty()) return !platform::FileExists(name) || platform::RemoveFile(name);
    return platform::WriteTextFile(name, FormatShortDesignKept(shortfalls));
}

bool LoadWrittenDesign(RebarDesign& design, std::string* fault, const StructDataRecord* structure) {
    // Both area files are needed: without one a design cannot be shown to
    // provide what the analysis requires, and counts as nothing to pass.
    std::string damaged;
    design.m_areaState = design.ReadRequiredAreas(&damaged);
    if (design.m_areaState != 1) {
        const std::string missing = design.m_areaState == -1 ? DistributionAreaFilePath() : MainBarAreaFilePath();
        if (fault) *fault = damaged.empty() ? StrFormat(kRequiredAreasMissing, missing.c_str()) : damaged;
        return false;
    }
    if (structure)
        design.TakeStructureData(*structure);
    else
        design.ReadStructureData();
    design.SetDefaultDiameters();
    // A damaged design file would leave the defaults to be judged.
    bool designDamaged = false;
    const std::string told = design.ReloadEarlierDesign(&designDamaged);
    if (designDamaged) {
        if (fault) *fault = told;
        return false;
    }
    // Auxiliary bars whose marks' file is missing or cut would be judged
    // as no auxiliary bars at all, a shortfall the design never had.
    if (const std::string disagreement = AuxBarFilesDisagreement(design.m_spanCount); !disagreement.empty()) {
        if (fault) *fault = disagreement;
        return false;
    }
    return true;
}

bool ShortfallRemovesSheets(const DesignVerdict& verdict) {
    return verdict.status == DesignVerdict::kShort && verdict.recordFault.empty();
}

bool ShortfallsKept(const std::vector<SectionShortfall>& shortfalls, const std::vector<SectionShortfall>& kept) {
    for (const SectionShortfall& s : shortfalls) {
        bool found = false;
        for (const SectionShortfall& k : kept)
            found = found || (k.section == s.section && k.kind == s.kind && k.shortfall_mm2 >= s.shortfall_mm2);
        if (!found) return false;
    }
    return true;
}

DesignVerdict JudgeWrittenDesign(const StructDataRecord* structure) {
    DesignVerdict verdict;
    RebarDesign design;
    if (!LoadWrittenDesign(design, &verdict.areaFault, structure)) return verdict;
    verdict.provided = ProvidedMainAreas(design);
    verdict.required = design.m_required;
    verdict.shortfalls = Shortfalls(design);
    if (verdict.shortfalls.empty()) {
        verdict.status = DesignVerdict::kSound;
        return verdict;
    }
    std::vector<SectionShortfall> kept;
    const bool recorded = ReadShortDesignKept(design.m_spanCount, kept, &verdict.recordFault);
    verdict.status = recorded && ShortfallsKept(verdict.shortfalls, kept) ? DesignVerdict::kKept : DesignVerdict::kShort;
    return verdict;
}

std::string RefusalMessage(const DesignVerdict& verdict) {
    switch (verdict.status) {
        case DesignVerdict::kAreasUnread:
            return verdict.areaFault;
        case DesignVerdict::kShort:
            // A damaged record of kept shortfalls is named by its line.
            return !verdict.recordFault.empty()
                       ? verdict.recordFault
                       : StrFormat(kDesignShortRefused, ShortfallLines(verdict.shortfalls).c_str());
        default:
            return {};
    }
}

}  // namespace zum::design
