#include "rebar_drawing/common/rebar_drawing.h"

#include <cstdio>
#include <cstring>

#include "core/project_globals.h"
#include "core/struct_data_file.h"
#include "platform/format.h"

CRebarDrawing::CRebarDrawing(std::string basePath) : m_basePath(std::move(basePath)) {}

CRebarDrawing::~CRebarDrawing() = default;

void CRebarDrawing::LoadDrawingData() {
    // Structure data in the layout of the project's type. The reader starts
    // from the members, so that a missing file (or the lines after a damaged
    // one) leaves them as they are.
    if (g_unequalSpans) {
        CStructDataFile file(m_basePath);
        if (file.Read()) {
            StructDataRecord r;
            file.Get(r);
            m_scale = r.Scale;
            m_AF = r.AF;
            m_B = r.B;
            m_L = r.L;
            m_H = r.H;
            m_D1 = r.D1;
            m_D2 = r.D2;
            m_D3 = r.D3;
            m_D4 = r.D4;
            m_H1 = r.H1;
            m_H2 = r.H2;
            m_H3 = r.H3;
            m_L1 = r.L1;
            m_L2 = r.L2;
            m_spare1 = r.reserved1;
            m_spare2 = r.reserved2;
            // The left span's bottom boss takes the place of the middle-span
            // haunch of the other layouts, the right span's top haunch the
            // place of the bottom boss.
            m_A1 = r.A1;
            m_B1 = r.B1;
            m_A3 = r.A2;
            m_B3 = r.B2;
            m_A2 = r.A3;
            m_B2 = r.B3;
            m_A4 = r.A4;
            m_B4 = r.B4;
            m_ZB = r.ZB;
            m_ZD = r.ZD;
            m_HC = r.HC;
            m_barPlacement = r.placementCode;
            m_countMode = r.countingCode;
            m_slabLayout = r.arrangementCode;
        }
    } else {
        StructDataRecord r;
        r.Scale = m_scale;
        r.AF = m_AF;
        r.B = m_B;
        r.L = m_L;
        r.H = m_H;
        r.D1 = m_D1;
        r.D2 = m_D2;
        r.H1 = m_H1;
        r.H2 = m_H2;
        r.H3 = m_H3;
        r.L1 = m_L1;
        r.L2 = m_L2;
        r.A1 = m_A1;
        r.B1 = m_B1;
        r.A2 = m_A2;
        r.B2 = m_B2;
        r.A3 = m_A3;
        r.B3 = m_B3;
        r.ZB = m_ZB;
        r.ZD = m_ZD;
        r.HC = m_HC;
        r.placementCode = m_barPlacement;
        r.countingCode = m_countMode;
        r.arrangementCode = m_slabLayout;
        if (ReadPlainStructData(m_basePath + ".pjs", r).found) {
            m_AF = r.AF;
            m_B = r.B;
            m_L = r.L;
            m_H = r.H;
            m_D1 = r.D1;
            m_D2 = r.D2;
            m_H1 = r.H1;
            m_H2 = r.H2;
            m_H3 = r.H3;
            m_L1 = r.L1;
            m_L2 = r.L2;
            m_A1 = r.A1;
            m_B1 = r.B1;
            m_A2 = r.A2;
            m_B2 = r.B2;
            m_A3 = r.A3;
            m_B3 = r.B3;
            m_ZB = r.ZB;
            m_ZD = r.ZD;
            m_HC = r.HC;
            m_barPlacement = r.placementCode;
            m_countMode = r.countingCode;
            m_slabLayout = r.arrangementCode;
        }
    }
    // The drawing is made at the scale of the dialog, never at the file's.
    m_scale = m_drawScale;

    // The rebar design files in the project folder, named by the span count.
    m_fileName = platform::StrFormat("%dddd.txt", g_spanCount);
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Read)) {
        std::fscanf(m_file, "%d,%d,%d,%d,%d,%d\n", &m_dStirrup, &m_dDistOuter, &m_dDistInner, &m_dDistWall,
                    &m_dHaunch, &m_dCorner);
        std::fscanf(m_file, "%d,%d,%d\n", &m_dMainH, &m_dMainN2, &m_dMainV);
        std::fscanf(m_file, "%d,%d,%d,%d,%d,%d\n", &m_dAuxTopBent, &m_dAuxTopStraight, &m_dAuxBottomBent,
                    &m_dAuxBottomStraight, &m_dAuxOuterWall, &m_dAuxMiddleWall);
        m_file.Close();
    }

    m_fileName = platform::StrFormat("%ddss.txt", g_spanCount);
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Read)) {
        int count = 0;
        if (std::fscanf(m_file, "%d\n", &count) == 1) {
            // The list holds 19 diameters; the rebar design never writes
            // more than 15, and a longer count is cut to what fits.
            if (count > static_cast<int>(m_diameterList.size())) count = static_cast<int>(m_diameterList.size());
            // A negative count (a damaged file) is an empty list.
            if (count < 0) count = 0;
            m_diameterListCount = count;
            for (int i = 0; i < count; ++i) std::fscanf(m_file, i + 1 < count ? "%d," : "%d", &m_diameterList[i]);
        }
        m_file.Close();
    }

    m_fileName = platform::StrFormat("%dfgs.txt", g_spanCount);
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Read)) {
        std::fscanf(m_file, "%d\n", &m_auxLineCount);
        m_file.Close();
    }

    m_fileName = platform::StrFormat("%dfjs.txt", g_spanCount);
    if (m_file.Open(m_fileName, platform::TextFile::Mode::Read)) {
        char word[100];
        for (int i = 0; i < m_auxLineCount; ++i) {
            if (std::fscanf(m_file, "%99s\n", word) != 1) break;
            MarkAuxBars(word);
        }
        m_file.Close();
    }
}

void CRebarDrawing::MarkAuxBars(std::string line) {
    const std::string mark = line.substr(0, 3);
    for (int number = 22; number <= 55; ++number)
        if (mark == platform::StrFormat("G%d", number)) m_auxBarPresent[number - 22] = 1;
}

bool CRebarDrawing::ReadAuxBarList(const std::string& fileName, std::vector<std::string>& words) {
    words.clear();
    m_fileName = fileName;
    if (!m_file.Open(m_fileName, platform::TextFile::Mode::Read)) return false;
    char word[100];
    for (int i = 0; i < m_auxLineCount; ++i) {
        if (std::fscanf(m_file, "%99s\n", word) != 1) break;
        words.emplace_back(word);
    }
    m_file.Close();
    return true;
}
