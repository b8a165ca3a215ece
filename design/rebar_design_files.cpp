/*
 * Turns bar diameters and auxiliary bar counts into small text files and reads them back. The
 * Format functions build the text, and WriteRebarDesignFiles writes it in a fixed order, stopping
 * at the first failure. Two ways lead back: the Read functions hand over their values only when
 * the whole file is sound, while the Show functions keep what they can and list the faults. Both
 * ways share the value ranges, the mark parser and one order of the fifteen diameters, which
 * several functions spell out separately and must keep alike.
 */
#include "design/rebar_design_files.h"


#include "core/bridge_type.h"
#include "core/data_file_lines.h"
#include "core/number_file.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_file.h"

using platform::StrFormat;

namespace zum::design {

namespace {

constexpr double kLongFrame_mm = 6000;

// A failure is noted in result and returned as false, so that the caller can chain writes with ||
// and leave at once. A success does not touch result, which therefore has to start as kWritten.
bool Write(const std::string& path, const std::string& text, RebarDesignFilesResult& result) {
    if (platform::WriteTextFile(path, text)) return true;
    result.status = RebarDesignFilesResult::kWriteFailed;
    result.failedFile = path;
    return false;
}

// A design file of the project folder (the current folder) by the path the
// engineer finds it under, so that a message about it names where it is.
std::string FolderPath(const std::string& name) {
    return platform::NativePath(platform::GetCurrentDirectory() + "/" + name);
}

}  // namespace

// Positions matter: DistinctDiameters leaves out the last value for one span, and DiameterLabel
// and DiameterControlId number the fields in this same order.
std::array<int, 15> RebarDiameters::Values() const {
    return {m_diaStirrup,     m_diaDistOuter,   m_diaDistInner,       m_diaDistWall,     m_diaHaunch,
            m_diaCorner,      m_diaMain,        m_diaN2,              m_diaWallMain,     m_diaTopBent,
            m_diaTopStraight, m_diaBottomBent,  m_diaBottomStraight,  m_diaOuterWallAux, m_diaMiddleWallAux};
}

void RebarDiameters::SetValues(const std::array<int, 15>& v) {
    // Must list the fields exactly as Values does, so that SetValues(d.Values()) changes nothing.
    int* fields[] = {&m_diaStirrup,     &m_diaDistOuter,  &m_diaDistInner,      &m_diaDistWall,     &m_diaHaunch,
                     &m_diaCorner,      &m_diaMain,       &m_diaN2,             &m_diaWallMain,     &m_diaTopBent,
                     &m_diaTopStraight, &m_diaBottomBent, &m_diaBottomStraight, &m_diaOuterWallAux, &m_diaMiddleWallAux};
    for (size_t i = 0; i < v.size(); ++i) *fields[i] = v[i];
}

// Only "%d" is replaced; the letters after it belong to the name. For two spans the four names are
// 2ddd.txt, 2dss.txt, 2fgs.txt and 2fjs.txt.
std::string RebarDiameterFileName(int spanCount) { return StrFormat("%dddd.txt", spanCount); }
std::string RebarDiameterListFileName(int spanCount) { return StrFormat("%ddss.txt", spanCount); }
std::string AuxBarCountFileName(int spanCount) { return StrFormat("%dfgs.txt", spanCount); }
std::string AuxBarFileName(int spanCount) { return StrFormat("%dfjs.txt", spanCount); }
// Used as it stands, without FolderPath, by the writer and by both readers.
std::string LongFrameFlagFileName() { return LongFrameFlagFilePath(); }

// The split into lines of 6, 3 and 6 values is the one ReadRebarDiameterFile and
// ShowRebarDiameterFile ask for; a value moved to another line here has to move there too.
std::string FormatRebarDiameterFile(const RebarDiameters& d) {
    return StrFormat("%d, %d, %d, %d, %d, %d\n", d.m_diaStirrup, d.m_diaDistOuter, d.m_diaDistInner, d.m_diaDistWall,
                     d.m_diaHaunch, d.m_diaCorner) +
           StrFormat("%d, %d, %d\n", d.m_diaMain, d.m_diaN2, d.m_diaWallMain) +
           StrFormat("%d, %d, %d, %d, %d, %d\n", d.m_diaTopBent, d.m_diaTopStraight, d.m_diaBottomBent,
                     d.m_diaBottomStraight, d.m_diaOuterWallAux, d.m_diaMiddleWallAux);
}

// The diameters 16 and 12 give the line "2" and then "16, 12". An empty list gives only the line
// "0".
std::string FormatRebarDiameterList(const std::vector<int>& diameters) {
    std::string text = StrFormat("%d\n", static_cast<int>(diameters.size()));
    for (size_t i = 0; i < diameters.size(); ++i)
        text += StrFormat(i + 1 < diameters.size() ? "%d, " : "%d\n", diameters[i]);
    return text;
}

// Counts marks in use, not bars: 4 bars of G22 and 2 of G30 give 2. The test for 0 must stay the
// same as in FormatAuxBarFile, or AuxBarFilesDisagreement would report the pair.
std::string FormatAuxBarCountFile(const AuxCounts& counts) {
    int lines = 0;
    for (int count : counts)
        if (count != 0) ++lines;
    return StrFormat("%d\n", lines);
}

// Mark and count are joined without a separator: 4 bars of mark 22 give "G224", 12 give "G2212".
// The two can be parted again because every mark has two digits.
std::string FormatAuxBarFile(const AuxCounts& counts) {
    std::string text;
    for (int i = 0; i < kAuxMarkCount; ++i)
        if (counts[i] != 0) text += StrFormat("G%d%d\n", kFirstAuxMark + i, counts[i]);
    return text;
}

std::vector<int> DistinctDiameters(const RebarDiameters& diameters, int spanCount) {
    const auto values = diameters.Values();
    // Works by position: m_diaMiddleWallAux stands last in Values.
    const size_t count = spanCount == 1 ? 14 : 15;
    // Each value walks the list from the largest down: an equal entry drops
    // it, a smaller entry takes it in front of itself, the end appends it.
    std::vector<int> list{values[0]};
    // With 12, 16, 12, 10 the list goes from {12} to {16, 12}; the second 12 meets its equal and
    // is dropped, and 10 reaches the end: {16, 12, 10}.
    for (size_t i = 1; i < count; ++i) {
        auto at = list.begin();
        while (at != list.end() && values[i] < *at) ++at;
        if (at == list.end() || values[i] > *at) list.insert(at, values[i]);
    }
    return list;
}

bool ReadRebarDiameterFile(int spanCount, RebarDiameters& d, std::string* fault) {
    NumberFile file(FolderPath(RebarDiameterFileName(spanCount)));
    if (!file.Found()) {
        if (file.Unreadable() && fault) *fault = file.Message();
        return false;
    }
    // A diameter may be 0 where the span count has no such bar.
    const ValueRange r = read_ranges::kBarDiameterOrNone_mm;
    // The lines are read into a copy, so that a fault in the third line does not leave d with new
    // values from the first two.
    RebarDiameters read = d;
    file.ReadLine({{read.m_diaStirrup, r}, {read.m_diaDistOuter, r}, {read.m_diaDistInner, r},
                   {read.m_diaDistWall, r}, {read.m_diaHaunch, r}, {read.m_diaCorner, r}});
    file.ReadLine({{read.m_diaMain, r}, {read.m_diaN2, r}, {read.m_diaWallMain, r}});
    file.ReadLine({{read.m_diaTopBent, r}, {read.m_diaTopStraight, r}, {read.m_diaBottomBent, r},
                   {read.m_diaBottomStraight, r}, {read.m_diaOuterWallAux, r}, {read.m_diaMiddleWallAux, r}});
    // The results of the three reads are not looked at, so this one test decides for all of them
    // as well as for anything left over after the third line.
    if (!file.AtEnd()) {
        if (fault) *fault = file.Message();
        return false;
    }
    d = read;
    return true;
}

// The first three characters are the mark and the rest is the count, so "G2212" gives 22 and 12,
// and a word needs at least four. On false, mark may already have been changed; count is stored
// only on success.
bool ParseAuxBarWord(const std::string& word, int& mark, int& count) {
    if (word.size() < 4) return false;
    mark = AuxMarkNumber(word.substr(0, 3));
    double value = 0;
    const ReadField field(count, read_ranges::kAuxBarCount);
    if (mark == 0 || !field.Accepts(word.substr(3), value)) return false;
    field.Store(value);
    return true;
}

bool ReadAuxBarFile(int spanCount, AuxCounts& counts, std::string* fault) {
    NumberFile file(FolderPath(AuxBarFileName(spanCount)));
    if (!file.Found()) {
        if (file.Unreadable() && fault) *fault = file.Message();
        return false;
    }
    // Starts from the caller's counts, so a mark the file does not name keeps the count passed in.
    // When a mark is named twice, the later line wins.
    AuxCounts read = counts;
    std::string word;
    while (file.HasMoreLines() && file.ReadWord(word)) {
        int mark = 0, count = 0;
        if (!ParseAuxBarWord(word, mark, count)) {
            file.FailLastLine(platform::StrFormat("“%s”应为辅助钢筋号加根数（如 G224）", QuotedValue(word).c_str()));
            break;
        }
        read[mark - kFirstAuxMark] = count;
    }
    // The loop can end at a bad word or at a failed read, so the fault is tested once here for
    // both.
    if (file.Failed()) {
        if (fault) *fault = file.Message();
        return false;
    }
    counts = read;
    return true;
}

// Takes four texts in this order: the path of the count file, what it says, the path of the marks'
// file, what that one says.
const char* const kAuxFilesDisagreeInDesign =
    "辅助钢筋的数量与编号不一致，配筋无法确认：\n%s：%s\n%s：%s\n请重新进行“配筋设计、计算”。";

// Compares numbers of lines only: a count of 3 against 2 words is a disagreement. Whether each
// word is a valid mark and count is left to ReadAuxBarFile.
std::string AuxBarFilesDisagreement(int spanCount) {
    NumberFile countFile(FolderPath(AuxBarCountFileName(spanCount)));
    if (!countFile.Found()) return {};
    int count = 0;
    if (!countFile.ReadLine({{count, read_ranges::kAuxLineCount}}) || !countFile.AtEnd()) return countFile.Message();
    NumberFile marksFile(FolderPath(AuxBarFileName(spanCount)));
    int marks = 0;
    std::string word;
    while (marksFile.HasMoreLines() && marksFile.ReadWord(word)) ++marks;
    // A missing marks' file agrees with a count of 0, but one that cannot be read never agrees,
    // since its content is unknown.
    if (marksFile.Found() ? marks == count : !marksFile.Unreadable() && count == 0) return {};
    const std::string said = !marksFile.Found() ? std::string(marksFile.Unreadable() ? "文件无法读取" : "文件不存在")
                                                : StrFormat("有 %d 个编号", marks);
    return StrFormat(kAuxFilesDisagreeInDesign, platform::NativePath(countFile.Path()).c_str(),
                     StrFormat("数量为 %d", count).c_str(), platform::NativePath(marksFile.Path()).c_str(), said.c_str());
}

// The limit itself is not long: 6000 gives 0, 6001 gives 1.
int LongFrameFlagOf(const StructDataRecord& structure) { return structure.L > kLongFrame_mm ? 1 : 0; }

int ReadLongFrameFlag(std::string* fault) {
    NumberFile file(LongFrameFlagFileName());
    int flag = 0;
    // Only a missing file leaves here. One that cannot be read goes on to the test below, so that
    // its message reaches fault; the returned 0 alone does not tell the two apart.
    if (!file.Found() && !file.Unreadable()) return 0;
    if (!file.ReadLine({{flag, read_ranges::kFlag}}) || !file.AtEnd()) {
        if (fault) *fault = file.Message();
        return 0;
    }
    return flag;
}

const char* const kAuxBarLinesNotRead = "这些行的辅助钢筋没有读入；其余各行的辅助钢筋都已读入。";

ValuesShown ShowRebarDiameterFile(int spanCount, RebarDiameters& d) {
    // A diameter may be 0 where the span count has no such bar.
    const ValueRange r = read_ranges::kBarDiameterOrNone_mm;
    RebarDiameters read = d;
    ShownLayout layout;
    // The fields of the layout write into read, which reaches d only if the file could be read.
    // Unlike ReadRebarDiameterFile, a faulty value does not by itself hold back the others.
    layout.lines = {{{read.m_diaStirrup, r}, {read.m_diaDistOuter, r}, {read.m_diaDistInner, r},
                     {read.m_diaDistWall, r}, {read.m_diaHaunch, r}, {read.m_diaCorner, r}},
                    {{read.m_diaMain, r}, {read.m_diaN2, r}, {read.m_diaWallMain, r}},
                    {{read.m_diaTopBent, r}, {read.m_diaTopStraight, r}, {read.m_diaBottomBent, r},
                     {read.m_diaBottomStraight, r}, {read.m_diaOuterWallAux, r}, {read.m_diaMiddleWallAux, r}}};
    const ValuesShown shown = ShowFileValues(FolderPath(RebarDiameterFileName(spanCount)), layout);
    if (shown.read) d = read;
    return shown;
}

// Writes straight into counts, line by line, where ReadAuxBarFile uses a copy. The mark of a
// faulty line therefore keeps the caller's count unless another line sets it.
ValuesShown ShowAuxBarFile(int spanCount, AuxCounts& counts) {
    const std::string path = FolderPath(AuxBarFileName(spanCount));
    ValuesShown shown;
    const ShownLines file = ReadShownLines(path);
    if (!file.found) {
        if (file.unreadable) shown.message = ReadFailedMessage(path);
        return shown;
    }
    shown.read = true;
    for (size_t i = 0; i < file.texts.size(); ++i) {
        const std::vector<std::string> texts = SplitShownLine(file.texts[i]);
        // A line that splits into several texts is quoted whole in the message.
        const std::string word = texts.size() == 1 ? texts[0] : file.texts[i];
        int mark = 0, count = 0;
        // A last line that was cut can still parse: "G221" may be the start of "G2212". It is
        // therefore tested first and not parsed at all.
        std::string detail;
        // The count the file was cut in is not taken.
        if (file.lastCut && i + 1 == file.texts.size())
            detail = StrFormat("“%s”后文件就结束了，该行没有行尾，根数可能不完整", QuotedValue(word).c_str());
        else if (texts.size() != 1 || !ParseAuxBarWord(word, mark, count))
            detail = StrFormat("“%s”应为辅助钢筋号加根数（如 G224）", QuotedValue(word).c_str());
        // An empty detail means that the parse ran and succeeded, so mark is valid as an index
        // here.
        if (detail.empty())
            counts[mark - kFirstAuxMark] = count;
        else
            shown.faults.push_back({static_cast<int>(i) + 1, 1, file.numbers[i], detail});
    }
    shown.message = ShownFaultsMessage(path, shown.faults, kAuxBarLinesNotRead);
    return shown;
}

ValuesShown ShowLongFrameFlag(int& flag) {
    ShownLayout layout;
    layout.lines = {{{flag, read_ranges::kFlag}}};
    // "%d" without a line end.
    layout.lastLineEnded = false;
    return ShowFileValues(LongFrameFlagFileName(), layout);
}

int DiameterControlId(int index) {
    // The ids skip 1078, so 1070 + index would be wrong from index 8 on: index 7 gives 1077, index
    // 8 gives 1079.
    constexpr int kIds[15] = {1070, 1071, 1072, 1073, 1074, 1075, 1076, 1077, 1079, 1080, 1081, 1082, 1083, 1084, 1085};
    return index >= 0 && index < 15 ? kIds[index] : 0;
}

// counts is taken by value, so the extra bars of a long frame do not reach the caller's counts.
RebarDesignFilesResult WriteRebarDesignFiles(const RebarDiameters& diameters, AuxCounts counts, int spanCount,
                                             const StructDataRecord* structure) {
    RebarDesignFilesResult result;
    if (!Write(RebarDiameterFileName(spanCount), FormatRebarDiameterFile(diameters), result) ||
        !Write(RebarDiameterListFileName(spanCount), FormatRebarDiameterList(DistinctDiameters(diameters, spanCount)),
               result))
        return result;

    // The first two files are already written at this point and stay.
    if (!structure) {
        result.status = RebarDesignFilesResult::kNoStructureData;
        return result;
    }
    const int longFrame = LongFrameFlagOf(*structure);
    if (!Write(LongFrameFlagFileName(), StrFormat("%d", longFrame), result)) return result;
    // The drawings of a long frame get one more bar of these marks; the
    // section checks never counted it, and the dialog takes it back on reading.
    if (longFrame)
        for (int mark : LongFrameMarks(spanCount)) ++counts[mark - kFirstAuxMark];
    // This file and the next are made from the same raised counts. A long-frame mark that stood at
    // 0 now has 1 and gets its own line, and the number of lines includes it.
    if (!Write(AuxBarCountFileName(spanCount), FormatAuxBarCountFile(counts), result)) return result;
    // As the last write it needs no test: a failure is already noted in result.
    Write(AuxBarFileName(spanCount), FormatAuxBarFile(counts), result);
    return result;
}


const char* DiameterLabel(int spanCount, int index) {
    static const char* const kFixed[15] = {
        "箍筋直径", "顶板顶面、底板底面构造筋直径", "顶板底面、底板顶面构造筋直径", "墙构造筋直径",
        nullptr, nullptr, nullptr, nullptr, nullptr,
        "顶板受力辅助弯筋直径", "顶板受力辅助直筋直径", "底板受力辅助弯筋直径", "底板受力辅助直筋直径",
        "外墙受力辅助弯筋直径", "中墙受力辅助直筋直径"};
    static const char* const kBySpans[4][5] = {
        {"梗胁钢筋直径(N7,N12)", "角隅钢筋直径(N8-N16)", "基本受力平筋直径(N1,N3-N5)", "基本受力平筋直径(N2)",
         "基本受力立筋直径(N6)"},
        {"梗胁钢筋直径(N11,N15)", "角隅钢筋直径(N12-N18)", "基本受力平筋直径(N1,N3-N6,N8)", "基本受力平筋直径(N2)",
         "基本受力立筋直径(N7)"},
        {"梗胁钢筋直径(N10-N13)", "角隅钢筋直径(N14-N20)", "基本受力平筋直径(N1,N3-N8)", "基本受力平筋直径(N2)",
         "基本受力立筋直径(N9)"},
        {"梗胁钢筋直径(N10-N13)", "角隅钢筋直径(N14-N20)", "基本受力平筋直径(N1,N3-N8)", "基本受力平筋直径(N2)",
         "基本受力立筋直径(N9)"},
    };
    if (index < 0 || index >= 15) return "";
    // The null entries, index 4 to 8, are the labels that depend on the span count.
    if (kFixed[index]) return kFixed[index];
    // Index 6 with two spans reads row 1, column 2. A span count outside 1 to 4 takes the last
    // row.
    return kBySpans[spanCount >= 1 && spanCount <= 4 ? spanCount - 1 : 3][index - 4];
}

}  // namespace zum::design
