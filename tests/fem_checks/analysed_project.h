#pragma once
// A project of the sample frame taken through the whole analysis, with the
// readers of what the analysis leaves: element forces per case and
// influence-line records, strip element numbers of each member.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fem/fem_model.h"
#include "fem/work_record_file.h"
#include "platform/headless_host.h"
#include "platform/text_file.h"
#include "tests/support/sample_project.h"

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
        WorkRecordFile file(6);
        EXPECT_TRUE(file.Open("dgrw3"));
        file.Read((loadCase - 1) * model.elementCount + element, q.data());
        return q;
    }
    // The membrane resultants (Nx, Ny, Nxy, Nxy).
    std::vector<double> Membrane(int loadCase, int element) const {
        std::vector<double> n(5, 0.0);
        WorkRecordFile file(5);
        EXPECT_TRUE(file.Open("dgrw4"));
        file.Read((loadCase - 1) * model.elementCount + element, n.data());
        return {n[1], n[2], n[3], n[4]};
    }
    // Component b (1 MX ... 10 FYX) of an influence-line record of "dgrw5"
    // at the load positions 1 .. count.
    std::vector<double> InfluenceLine(int record, int component, int count) const {
        std::vector<double> words(1111, 0.0);
        WorkRecordFile file(1111);
        EXPECT_TRUE(file.Open("dgrw5"));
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
