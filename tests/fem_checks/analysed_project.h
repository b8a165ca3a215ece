#pragma once
// A project of the sample frame taken through the whole analysis, with the
// readers of what the analysis leaves: element forces per case and
// influence-line records, strip element numbers of each member.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fem/fem_model.h"
#include "fem/record_file.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "tests/support/sample_project.h"

// The requirement the report "wdg10" gives each section and face (before
// the fill factor): for every element the smallest main-bar area of a
// diameter whose stresses pass (an overstress shows as 100000000.00), the
// largest over the elements. Section number -> {face 1, face 2}.
inline std::map<int, std::vector<double>> ReportedRequirements(const std::string& report) {
    std::map<int, std::vector<double>> required;
    std::istringstream in(report);
    std::string line;
    int section = 0, face = 0;
    double smallest[2] = {DBL_MAX, DBL_MAX};
    auto closeElement = [&] {
        if (section == 0) return;
        std::vector<double>& r = required[section];
        r.resize(2, 0.0);
        for (int f = 0; f < 2; ++f)
            if (smallest[f] < DBL_MAX) r[f] = std::max(r[f], smallest[f]);
        smallest[0] = smallest[1] = DBL_MAX;
    };
    const std::string mainColumn = "受力筋 ";
    while (std::getline(in, line)) {
        int value = 0;
        if (std::sscanf(line.c_str(), "--控制截面序号i = %d", &value) == 1) {
            closeElement();
            section = value;
        } else if (line.rfind("----单元顺序号j", 0) == 0) {
            closeElement();
        } else if (line.rfind("上缘/", 0) == 0) {
            face = 0;
        } else if (line.rfind("下缘/", 0) == 0) {
            face = 1;
        } else if (line.rfind("FI=", 0) == 0) {
            const size_t main = line.find(mainColumn);
            double steel = 0, concrete = 0, shear = 0, count = 0, b1 = 0, b2 = 0, area = 0;
            if (main == std::string::npos ||
                std::sscanf(line.c_str() + main + mainColumn.size(), "%lf,%lf,%lf,%lf,%lf,%lf,%lf", &steel,
                            &concrete, &shear, &count, &b1, &b2, &area) != 7)
                continue;
            if (steel < 1.0e6 && concrete < 1.0e6) smallest[face] = std::min(smallest[face], area);
        }
    }
    closeElement();
    return required;
}

// The main-bar area (mm2 per metre, before the fill factor) each face of a
// control section is drawn with, by the report's closing list: section
// number to the upper and the lower face.
inline std::map<int, std::vector<double>> DrawnMainAreas(const std::string& report) {
    std::map<int, std::vector<double>> drawn;
    std::istringstream in(report);
    const char* const faces[2] = {"上缘/墙外侧 受力筋 ", "下缘/墙内侧 受力筋 "};
    for (std::string line; std::getline(in, line);) {
        int section = 0;
        if (std::sscanf(line.c_str(), "第%d个控制截面", &section) != 1) continue;
        for (int f = 0; f < 2; ++f) {
            const size_t at = line.find(faces[f]);
            if (at == std::string::npos) continue;
            double diameter = 0, area = 0;
            int count = 0;
            if (std::sscanf(line.c_str() + at + std::strlen(faces[f]), "%lfmm %d根 %lf(mm2)", &diameter, &count,
                            &area) != 3)
                continue;
            drawn[section].resize(2, 0.0);
            drawn[section][f] = area;
        }
    }
    return drawn;
}

class AnalysedProject {
public:
    // Writes the sample's files (and the mesh divisions, when given),
    // generates the mesh and runs the ten stages.
    AnalysedProject(int spans, const SampleProject& sample, const std::string& divisions = "",
                    bool unequal = false)
        : project(spans, unequal) {
        sample.WriteTo(project);
        if (!divisions.empty()) project.WriteBeside(".dfs", divisions);
        meshed = model.GenerateMesh(true);
        // The closing message, with the sections whose principal tension
        // passes an allowable where there are any.
        host.Script("message \"截面面积计算已经完成!*\"\n");
        if (meshed) model.RunAnalysis();
        completed = meshed && host.Finished();
    }

    // The six plate resultants (Mx, My, Mxy, Mxy, Qx, Qy) of an element
    // under a load case, as stage 7 keeps them.
    std::vector<double> Plate(int loadCase, int element) const {
        std::vector<double> q(6, 0.0);
        RecordFile file(6);
        EXPECT_TRUE(file.OpenRead("dgrw3"));
        file.Read((loadCase - 1) * model.elementCount + element, q.data());
        return q;
    }
    // The membrane resultants (Nx, Ny, Nxy, Nxy).
    std::vector<double> Membrane(int loadCase, int element) const {
        std::vector<double> n(5, 0.0);
        RecordFile file(5);
        EXPECT_TRUE(file.OpenRead("dgrw4"));
        file.Read((loadCase - 1) * model.elementCount + element, n.data());
        return {n[1], n[2], n[3], n[4]};
    }
    // Component b (1 MX ... 10 FYX) of an influence-line record of "dgrw5"
    // at the load positions 1 .. count.
    std::vector<double> InfluenceLine(int record, int component, int count) const {
        std::vector<double> words(1111, 0.0);
        RecordFile file(1111);
        EXPECT_TRUE(file.OpenRead("dgrw5"));
        file.Read(record, words.data());
        return std::vector<double>(words.begin() + 101 * component + 1, words.begin() + 101 * component + 1 + count);
    }
    // Element numbers of strip k of member m (0 top slab, 1 bottom slab,
    // 2 + j wall j), across the width.
    std::vector<int> Strip(int member, int k) const {
        std::vector<int> numbers;
        for (const CMeshElement& e : model.members[member].strips[k].elements) numbers.push_back(e.number);
        return numbers;
    }
    // Width average of one plate component over a strip under a case.
    double StripMean(int loadCase, int member, int k, int component) const {
        const std::vector<int> strip = Strip(member, k);
        double sum = 0.0;
        for (int e : strip) sum += Plate(loadCase, e)[component];
        return sum / strip.size();
    }
    // The required areas of a result file (".abs" or ".bbs"), every value
    // of its lines in order.
    std::vector<double> Areas(const std::string& extension) const {
        std::vector<double> areas;
        std::string text;
        platform::ReadBinaryFile(g_projectBasePath + extension, text);
        std::string token;
        for (char c : text + "\n") {
            if (c == ',' || c == ' ' || c == '\r' || c == '\n' || c == '\t') {
                if (!token.empty()) areas.push_back(std::stod(token));
                token.clear();
            } else {
                token += c;
            }
        }
        return areas;
    }

    TempProject project;
    platform::HeadlessHost host;
    CFemModel model;
    bool meshed = false;
    bool completed = false;
};
