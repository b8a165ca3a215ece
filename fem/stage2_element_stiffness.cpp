// Stage 2 of the analysis: the stiffness matrix of one representative
// element per stiffness record, in global freedoms, into "dgeoe11".
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "fem/analysis_messages.h"
#include "fem/analysis_sizes.h"
#include "fem/element_kind.h"
#include "fem/fem_model.h"
#include "fem/record_file.h"
#include "fem/skyline_block.h"
#include "fem/value_stream_file.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace {

// Four corners with six freedoms each.
constexpr int kShell = 24;
// Row 0 and column 0 are left unused so that indices run from 1: term (r, c) is word 25 r + c, and
// 25 * 25 gives 625 words.
constexpr int kRecordWords = (kShell + 1) * (kShell + 1);   // 5000 bytes
// The record number has two decimals in the attribute, so it cannot be above 99.
constexpr int kMaxRecords = 99;

// A wall lies in the plane x-z; its local axes are x' = x, y' = z and the
// normal -y. Block of T for one corner, local freedom from global:
// u = ux, v = uz, normal rotation = -ry, w = -uy, theta_y = rz, theta_x = rx.
void WallTransformation(double* t) {
    CFemModel::ClearMatrix(t, kShell, kShell);
    struct Entry {
        int local, global;
        double sign;
    };
    // Global freedoms count in the order ux, uy, rz, uz, ry, rx. For the second corner (node = 1)
    // the entry {3, 5, -1} puts -1 at row 6 + 3 = 9, column 6 + 5 = 11, which is word 25 * 9 + 11
    // = 236.
    const Entry entries[] = {{1, 1, 1}, {2, 4, 1}, {3, 5, -1}, {4, 2, -1}, {5, 3, 1}, {6, 6, 1}};
    for (int node = 0; node < 4; ++node)
        for (const Entry& e : entries) t[(kShell + 1) * (6 * node + e.local) + 6 * node + e.global] = e.sign;
}

}  // namespace

int CFemModel::FormElementStiffness() {
    ValueStreamFile ds5("DS5");
    if (!ds5.Found()) {
        platform::AfxMessageBox(kDs5Missing, platform::MB_ICONINFORMATION);
        return 0;
    }
    {
        std::string text;
        platform::ReadTextFile("DS5", text);
        // A file with nothing but separators gets its own message here, before the reading below
        // could report it as damaged.
        if (text.find_first_not_of(" ,\t\r\n") == std::string::npos) {
            platform::AfxMessageBox(kDs5Empty, platform::MB_ICONINFORMATION);
            return 0;
        }
    }
    // The count, then as many representative elements, one per record.
    int count = 0;
    if (!ds5.Next({count, read_ranges::kElementCount})) return StopOverDamagedFile(ds5.Message());
    std::vector<int> list(count + 1, 0);
    for (int i = 1; i <= count; ++i)
        if (!ds5.Next({list[i], read_ranges::kSignedElementNumber})) return StopOverDamagedFile(ds5.Message());
    if (!ds5.AtEnd()) return StopOverDamagedFile(ds5.Message());

    // In this stage the capacity is only printed in the log, so it is not brought into range as in
    // the other two stages.
    int capacity = kBlockCapacity;
    if (!ReadModelHeader(capacity)) return StopOverUnreadTable(kInputFileMissing, "DS");
    std::vector<double> x(kMaxNodes + 1, 0.0), y(kMaxNodes + 1, 0.0), z(kMaxNodes + 1, 0.0);
    std::vector<double> packed(kMaxElements + 1, 0.0), attribute(kMaxElements + 1, 0.0);
    if (!ReadConnectivity(packed.data())) return StopOverUnreadTable(kWorkFileNotRead, "dgaoa11");
    if (!ReadNodeCoordinates(x.data(), y.data(), z.data(), attribute.data()))
        return StopOverUnreadTable(kWorkFileNotRead, "dgaoa01");

    platform::TextFile log;
    if (!log.Open("wdg2", platform::TextFile::Mode::Write)) {
        return StopOverWorkFile(kWorkFileNotWritten, "wdg2");
    }
    std::fprintf(log, "%5d,%5d,%6.2lf,%12.2lf,%12.2lf,%8.4lf,%6d\n", nodeCount, elementCount, skewDeviation,
                 elasticModulus, soilCoefficient, poissonRatio, capacity);
    std::fputs("AMEO=", log);
    for (int e = 1; e <= 8; ++e) std::fprintf(log, "%14.9lf,", packed[e]);
    std::fputs("\nXYZ=", log);
    for (int n = 1; n <= 4; ++n) std::fprintf(log, "%8.3lf,%8.3lf,%8.3lf,", x[n], y[n], z[n]);
    std::fputs("\nATH=", log);
    for (int e = 1; e <= 8; ++e) std::fprintf(log, "%8.3lf,", attribute[e]);

    RecordFile records(kRecordWords);
    if (!records.Create("dgeoe11")) {
        return StopOverWorkFile(kWorkFileNotWritten, "dgeoe11");
    }
    std::vector<double> local(kRecordWords), global(kRecordWords), t(kRecordWords), work(kRecordWords);
    // The transformation is the same for every wall, so it is built once before the loop.
    WallTransformation(t.data());
    std::string text;   // one element's log, its memory kept from element to element
    for (int i = 1; i <= count; ++i) {
        // A number may carry a minus sign.
        const int element = std::abs(list[i]);
        // An element number outside the tables is passed over without a message, before it is used
        // as an index.
        if (element < 1 || element > kMaxElements) continue;
        int nodes[4] = {};
        int type = 0, record = 0;
        double thickness = 0.0;
        DecodeElement(packed.data(), element, attribute.data(), nodes, type, thickness, record);
        // Record 0, as an attribute without a record gives, and corners outside the coordinate
        // tables make the element unusable. It is skipped and nothing is written for it.
        bool known = record >= 1 && record <= kMaxRecords;
        for (int n : nodes) known = known && n >= 1 && n <= kMaxNodes;
        if (!known) continue;
        double a = 0, s = 0, b = 0, area = 0;
        ElementGeometry(x.data(), y.data(), z.data(), nodes, type, a, s, b, area);
        ShellStiffness(a, s, b, area, elasticModulus, thickness, poissonRatio, type, soilCoefficient, local.data());
        if (type == kWallElement) {
            // K = T^T K' T.
            TransposeMatrix(t.data(), work.data(), kShell, kShell);
            // `work` holds the transposed T and `global` receives T^T K'. The next product may
            // then overwrite `work`, since the transpose is no longer needed, and the result is
            // copied back. No product writes into one of its own factors.
            MultiplyMatrices(work.data(), local.data(), global.data(), kShell, kShell, kShell);
            MultiplyMatrices(global.data(), t.data(), work.data(), kShell, kShell, kShell);
            global = work;
        } else {
            // The other kinds need no turning: their local freedoms are taken as the global ones.
            global = local;
        }
        // The record number from the attribute decides the place in the file, not the position in
        // the list. Stage 3 finds the matrix by the same number for all elements that share it.
        if (!records.Write(record, global.data())) {
            return StopOverWorkFile(kWorkFileNotWritten, "dgeoe11");
        }
        std::fprintf(log, type == kWallElement ? "\nmdis=%d\nsk2=\n" : "\nmdis=%d\n", record);
        // "%15.6lf,", four a line, formatted in one piece.
        text.clear();
        {
            platform::TextAppender terms(text);
            for (int r = 1; r <= kShell; ++r)
                for (int c = 1; c <= kShell; ++c) {
                    // The 24 * 24 terms without row 0 and column 0; four a line make six lines for
                    // each matrix row.
                    terms.Fixed(global[(kShell + 1) * r + c], 15, 6);
                    if (c % 4 == 0)
                        terms.Text(",\n", 2);
                    else
                        terms.Char(',');
                }
        }
        std::fwrite(text.data(), 1, text.size(), log);
    }
    // The records are closed and tested before the log, so a failure of both is reported for
    // "dgeoe11".
    if (!records.Close()) {
        return StopOverWorkFile(kWorkFileNotWritten, "dgeoe11");
    }
    if (!log.Close()) {
        return StopOverWorkFile(kWorkFileNotWritten, "wdg2");
    }
    return 1;
}
