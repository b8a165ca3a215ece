#pragma once
// The rebar design files of a test project, written by hand in the layouts
// the rebar design writes them: the fifteen diameters ", "-separated, the
// list of distinct diameters largest first, the auxiliary bars as mark +
// count ("G224": G22, 4 bars), each file named with the span count.
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/text_file.h"

struct RebarDesign {
    std::vector<int> line1 = {10, 12, 12, 12, 16, 16};  // stirrup, distribution out/in/wall, haunch, corner
    std::vector<int> line2 = {25, 22, 22};              // main horizontal, N2, main vertical
    std::vector<int> line3 = {20, 18, 20, 18, 20, 16};  // auxiliary bars
    std::vector<std::string> auxBars;

    static std::string Join(const std::vector<int>& values) {
        std::string s;
        for (size_t i = 0; i < values.size(); ++i) s += (i ? ", " : "") + std::to_string(values[i]);
        return s + "\n";
    }
    // The distinct diameters, largest first: of all fifteen, or of the first
    // fourteen for one span (a single span has no middle-wall auxiliary bar).
    std::vector<int> Distinct(int spanCount = 1) const {
        std::vector<int> all(line1);
        all.insert(all.end(), line2.begin(), line2.end());
        all.insert(all.end(), line3.begin(), spanCount == 1 ? line3.end() - 1 : line3.end());
        std::vector<int> list;
        for (int d : all) {
            auto at = list.begin();
            while (at != list.end() && *at > d) ++at;
            if (at == list.end() || *at != d) list.insert(at, d);
        }
        return list;
    }
    // Into the project folder, the current directory ("3fjs.txt").
    void Write(int spanCount = 1) const {
        platform::WriteTextFile(platform::StrFormat("%dddd.txt", spanCount), Join(line1) + Join(line2) + Join(line3));
        const std::vector<int> list = Distinct(spanCount);
        platform::WriteTextFile(platform::StrFormat("%ddss.txt", spanCount),
                                std::to_string(list.size()) + "\n" + Join(list));
        platform::WriteTextFile(platform::StrFormat("%dfgs.txt", spanCount), std::to_string(auxBars.size()) + "\n");
        std::string lines;
        for (const std::string& bar : auxBars) lines += bar + "\n";
        platform::WriteTextFile(platform::StrFormat("%dfjs.txt", spanCount), lines);
    }
};
