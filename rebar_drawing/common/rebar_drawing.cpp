#include "rebar_drawing/common/rebar_drawing.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/bar_mark.h"
#include "core/bridge_type.h"
#include "core/data_file_lines.h"
#include "core/number_file.h"
#include "core/project_file_checks.h"
#include "core/project_globals.h"
#include "platform/file_system.h"
#include "platform/format.h"

using zum::rebar_drawing::kRebarDesignMissing;

namespace {

// A file of the project folder as the engineer finds it: the full path,
// with '/'.
std::string FolderFilePath(const std::string& name) {
    return platform::NativePath(platform::GetCurrentDirectory() + "/" + name);
}

// A line of the auxiliary-bar file: "G", the two digits of a mark the
// drawings know (22 to 55), then the count of its bars.
bool IsAuxBarWord(const std::string& word) {
    int mark = 0, count = 0;
    double value = 0;
    return AuxListMarkNumber(word, mark) && word.size() >= 4 &&
           ReadField(count, read_ranges::kAuxBarCount).Accepts(word.substr(3), value);
}

}  // namespace

CRebarDrawing::CRebarDrawing(std::string basePath) : m_basePath(std::move(basePath)) {}

CRebarDrawing::~CRebarDrawing() = default;

DataFileCheck CRebarDrawing::LoadCheckedProject(const zum::core::ProjectInputs* inputs) {
    // Structure data in the layout of the project's type, the haunch pairs
    // of either layout as the file holds them.
    StructDataRecord project;
    const DataFileCheck check =
        ReadCheckedStructData(inputs, m_basePath, CurrentBridgeType() == BridgeType::TwoUnequalSpans, project);
    if (check.Usable()) TakeDrawingData(project);
    return check;
}

void CRebarDrawing::TakeDrawingData(const StructDataRecord& project) {
    SetProject(project);

    LoadDesignFiles();
}

void CRebarDrawing::LoadDesignFiles() {
    // The rebar design files in the project folder, named by the span count,
    // each read whole through the checked reader; the first damaged one is
    // kept in m_designFault and nothing of it is taken.
    using namespace read_ranges;
    m_designFault.clear();
    auto fail = [this](const NumberFile& file) {
        if (m_designFault.empty()) m_designFault = file.Message();
    };

    m_fileName = platform::StrFormat("%dddd.txt", g_spanCount);
    NumberFile diameters(FolderFilePath(m_fileName));
    const bool designed = diameters.Found();
    // A design file that stands but cannot be read is named as such: the
    // design was made, and "design first" would send the engineer astray.
    if (diameters.Unreadable()) fail(diameters);
    if (designed) {
        // A diameter may be 0 where the span count has no such bar.
        const ValueRange r = kBarDiameterOrNone_mm;
        int d[15] = {m_dStirrup,     m_dDistOuter,     m_dDistInner,      m_dDistWall,         m_dHaunch,
                     m_dCorner,      m_dMainH,         m_dMainN2,         m_dMainV,            m_dAuxTopBent,
                     m_dAuxTopStraight, m_dAuxBottomBent, m_dAuxBottomStraight, m_dAuxOuterWall, m_dAuxMiddleWall};
        diameters.ReadLine({{d[0], r}, {d[1], r}, {d[2], r}, {d[3], r}, {d[4], r}, {d[5], r}});
        diameters.ReadLine({{d[6], r}, {d[7], r}, {d[8], r}});
        diameters.ReadLine({{d[9], r}, {d[10], r}, {d[11], r}, {d[12], r}, {d[13], r}, {d[14], r}});
        if (diameters.AtEnd()) {
            int* members[15] = {&m_dStirrup,     &m_dDistOuter,     &m_dDistInner,      &m_dDistWall,
                                &m_dHaunch,      &m_dCorner,        &m_dMainH,          &m_dMainN2,
                                &m_dMainV,       &m_dAuxTopBent,    &m_dAuxTopStraight, &m_dAuxBottomBent,
                                &m_dAuxBottomStraight, &m_dAuxOuterWall, &m_dAuxMiddleWall};
            for (int i = 0; i < 15; ++i) *members[i] = d[i];
        } else {
            fail(diameters);
        }
    }

    // The distinct diameters: their count, then that many diameters. A
    // design without its list would draw a schedule without weights.
    m_fileName = platform::StrFormat("%ddss.txt", g_spanCount);
    NumberFile list(FolderFilePath(m_fileName));
    if (list.Found()) {
        int count = 0;
        std::vector<int> values;
        if (list.ReadLine({{count, kDistinctDiameterCount}}) &&
            list.ReadValues(values, static_cast<size_t>(count), kBarDiameter_mm) && list.AtEnd()) {
            m_diameterListCount = count;
            for (int i = 0; i < count; ++i) m_diameterList[i] = values[i];
        } else {
            fail(list);
        }
    } else if (list.Unreadable()) {
        fail(list);
    } else if (designed && m_designFault.empty()) {
        m_designFault = kRebarDesignMissing;
    }

    m_fileName = platform::StrFormat("%dfgs.txt", g_spanCount);
    NumberFile lineCount(FolderFilePath(m_fileName));
    if (lineCount.Found()) {
        int count = 0;
        if (lineCount.ReadLine({{count, kAuxLineCount}}) && lineCount.AtEnd())
            m_auxLineCount = count;
        else
            fail(lineCount);
    }

    // One word per auxiliary mark in use, as many as "%dfgs.txt" counts.
    m_fileName = platform::StrFormat("%dfjs.txt", g_spanCount);
    std::vector<std::string> words;
    if (ReadAuxBarList(m_fileName, words)) {
        for (const std::string& word : words) MarkAuxBars(word);
        m_auxWords = words;
        m_auxListFound = true;
    }

    // The files the rebar design writes together must agree: the count of
    // auxiliary bars with their marks, every diameter with the list of
    // distinct diameters. A drawing of files that disagree would leave out
    // bars the design chose, or their weight.
    if (designed && m_designFault.empty()) m_designFault = AuxFilesDisagreement(lineCount);
    if (designed && m_designFault.empty()) m_designFault = UnlistedDiameterMessage();
    if (designed && m_designFault.empty()) m_designFault = DrawnZeroDiameterMessage(FolderFilePath(platform::StrFormat("%dddd.txt", g_spanCount)));
}

namespace {

// What stands at a file's name: nothing, something that cannot be read, or
// a file.
enum class FileState { Missing, Unreadable, Read };
FileState StateOf(const NumberFile& file) {
    if (file.Found()) return FileState::Read;
    return file.Unreadable() ? FileState::Unreadable : FileState::Missing;
}

}  // namespace

std::string CRebarDrawing::AuxFilesDisagreement(const NumberFile& countFile) const {
    const std::string marksName = platform::StrFormat("%dfjs.txt", g_spanCount);
    NumberFile marksFile(FolderFilePath(marksName));
    // Every line of the marks file that is not empty is one mark.
    int marks = 0;
    std::string word;
    while (marksFile.HasMoreLines() && marksFile.ReadWord(word)) ++marks;
    const FileState countState = StateOf(countFile), marksState = StateOf(marksFile);
    const bool agree = countState == FileState::Read &&
                       (marksState == FileState::Read ? marks == m_auxLineCount
                                                      : marksState == FileState::Missing && m_auxLineCount == 0);
    if (agree) return {};
    auto said = [](FileState state, const std::string& read) {
        return state == FileState::Missing ? std::string(zum::rebar_drawing::kFileMissingWord)
               : state == FileState::Unreadable ? std::string(zum::rebar_drawing::kFileUnreadableWord)
                                                : read;
    };
    return platform::StrFormat(
        zum::rebar_drawing::kAuxFilesDisagree, countFile.Path().c_str(),
        said(countState, platform::StrFormat(zum::rebar_drawing::kAuxCountWord, m_auxLineCount)).c_str(),
        marksFile.Path().c_str(),
        said(marksState, platform::StrFormat(zum::rebar_drawing::kAuxMarksWord, marks)).c_str());
}

std::string CRebarDrawing::UnlistedDiameterMessage() const {
    // The list holds the distinct diameters of all fifteen bars, of the
    // first fourteen for one span (a single span has no middle wall).
    const int diameters[15] = {m_dStirrup,       m_dDistOuter,     m_dDistInner,      m_dDistWall,
                               m_dHaunch,        m_dCorner,        m_dMainH,          m_dMainN2,
                               m_dMainV,         m_dAuxTopBent,    m_dAuxTopStraight, m_dAuxBottomBent,
                               m_dAuxBottomStraight, m_dAuxOuterWall, m_dAuxMiddleWall};
    const int listed = g_spanCount == 1 ? 14 : 15;
    for (int i = 0; i < listed; ++i) {
        const int d = diameters[i];
        if (d == 0) continue;
        bool found = false;
        for (int k = 0; k < m_diameterListCount && k < static_cast<int>(m_diameterList.size()); ++k)
            found = found || m_diameterList[k] == d;
        if (!found)
            return platform::StrFormat(zum::rebar_drawing::kDiameterNotListed,
                                       FolderFilePath(platform::StrFormat("%dddd.txt", g_spanCount)).c_str(), d,
                                       FolderFilePath(platform::StrFormat("%ddss.txt", g_spanCount)).c_str());
    }
    return {};
}

std::vector<int> CRebarDrawing::TabledDiameters() const {
    std::vector<int> tabled;
    const int listed = std::min(m_diameterListCount, static_cast<int>(m_diameterList.size()));
    const int rows = std::min(m_rowCount, static_cast<int>(m_schedule.size()));
    // The table shows the main bars and the auxiliary bars the design chose;
    // the row of an auxiliary bar it did not choose carries the values of
    // the row before (and may take its own diameter) but is not shown.
    auto shown = [this](const BarScheduleRow& row) {
        if (row.mark.empty() || row.mark[0] != 'G') return true;
        return AuxBarPresent(std::atoi(row.mark.c_str() + 1));
    };
    for (int k = 0; k < listed; ++k) {
        const int d = m_diameterList[k];
        for (int i = 0; i < rows; ++i) {
            if (m_schedule[i].diameter == d && m_schedule[i].weight > 0 && shown(m_schedule[i])) {
                tabled.push_back(d);
                break;
            }
        }
    }
    return tabled;
}

void CRebarDrawing::MarkAuxBars(std::string line) {
    const std::string mark = line.substr(0, 3);
    for (int number = 22; number <= 55; ++number)
        if (mark == platform::StrFormat("G%d", number)) m_auxBarPresent[number - 22] = 1;
}

bool CRebarDrawing::ReadAuxBarList(const std::string& fileName, std::vector<std::string>& words) {
    words.clear();
    m_fileName = fileName;
    NumberFile file(FolderFilePath(m_fileName));
    if (!file.Found()) return false;
    std::string word;
    // A file with fewer marks than counted ends the list; the loader refuses
    // that disagreement naming both files.
    for (int i = 0; i < m_auxLineCount && file.HasMoreLines() && file.ReadWord(word); ++i) {
        if (!IsAuxBarWord(word)) {
            file.FailLastLine();
            break;
        }
        words.push_back(word);
    }
    if (file.Failed() && m_designFault.empty()) m_designFault = file.Message();
    return true;
}
