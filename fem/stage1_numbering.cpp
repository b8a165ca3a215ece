// Stage 1 of the analysis: the element tables, the active freedoms, the
// equation numbers, the skyline and the blocks of the out-of-core solver.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "fem/analysis_messages.h"
#include "fem/analysis_sizes.h"
#include "fem/element_kind.h"
#include "fem/equation_numbering.h"
#include "fem/fem_model.h"
#include "fem/skyline_block.h"
#include "fem/value_stream_file.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace {

// Element corners packed into one double: k1 + k2 10^-3 + k3 10^-6 + k4 10^-9,
// with 10^-10 so that truncation on unpacking never falls short.
double PackElement(int k1, int k2, int k3, int k4) {
    // The second, third and fourth corners have three decimals each, so a number of 1000 or more
    // would carry into the corner before it. Corners 1, 2, 11, 12 give 1.0020110121, which
    // DecodeElement takes apart again.
    return k1 + k2 * 1.0e-3 + k3 * 1.0e-6 + k4 * 1.0e-9 + 1.0e-10;
}

// Writes values[1 .. count], each "%<width>.<precision>lf" (or "%<width>d")
// and then `after`, a line break after every perLine, formatted in one piece.
void WriteTable(std::FILE* file, int width, int precision, const char* after, const double* values, int count,
                int perLine) {
    std::string text;
    {
        const size_t afterLength = std::strlen(after);
        platform::TextAppender line(text);
        // Entry 0 is skipped because the tables count from 1, so the caller's array needs count +
        // 1 entries. A last line with fewer than perLine values gets no line break.
        for (int i = 1; i <= count; ++i) {
            line.Fixed(values[i], width, precision);
            line.Text(after, afterLength);
            if (i % perLine == 0) line.Char('\n');
        }
    }
    std::fwrite(text.data(), 1, text.size(), file);
}
void WriteTable(std::FILE* file, int width, const char* after, const int* values, int count, int perLine) {
    std::string text;
    {
        const size_t afterLength = std::strlen(after);
        platform::TextAppender line(text);
        for (int i = 1; i <= count; ++i) {
            line.Int(values[i], width);
            line.Text(after, afterLength);
            if (i % perLine == 0) line.Char('\n');
        }
    }
    std::fwrite(text.data(), 1, text.size(), file);
}

// The message appears only when Close fails. Callers that write inside "if (Open)" come here even
// when the file did not open, so this one result has to answer for both the opening and the
// writing.
bool ReportUnwritten(platform::TextFile& file, const char* name) {
    return file.Close() || StopOverWorkFile(kWorkFileNotWritten, name);
}

// The node coordinates of "dgzb" into x, y, z[1 .. nodes]; 0 after the
// message when the file cannot be read or is damaged.
int ReadNodeFile(int nodes, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) {
    ValueStreamFile dgzb("dgzb");
    if (!dgzb.Found()) return StopOverWorkFile(kWorkFileNotRead, "dgzb");
    using read_ranges::kNodeCoordinate_m;
    for (int i = 1; i <= nodes; ++i) {
        int number = 0;
        // The node number is read only to move past it: the coordinates are stored by their
        // position i in the file, so the nodes must stand there in order 1, 2, 3 and so on.
        if (!dgzb.Next({number, read_ranges::kNodeNumber}) || !dgzb.Next({x[i], kNodeCoordinate_m}) ||
            !dgzb.Next({y[i], kNodeCoordinate_m}) || !dgzb.Next({z[i], kNodeCoordinate_m}))
            return StopOverDamagedFile(dgzb.Message());
    }
    // Values left over after the last node mean that the file does not match the node count, which
    // counts as damage too.
    if (!dgzb.AtEnd()) return StopOverDamagedFile(dgzb.Message());
    return 1;
}

// The connectivity of "DS4", by groups of element rows: each element's
// corners and their packed value; 0 after the message when the file is
// missing or damaged.
int ReadConnectivityGroups(int elements, std::vector<std::array<int, 4>>& corners, std::vector<double>& packed) {
    ValueStreamFile ds4("DS4");
    if (!ds4.Found()) return StopOverWorkFile(kInputFileMissing, "DS4");
    const auto& head = read_ranges::kConnectivityHeader;
    const auto& group = read_ranges::kConnectivityGroup;
    int h = 0, across = 0, groups = 0, along = 0;
    if (!ds4.Next({h, head[0]}) || !ds4.Next({across, head[1]}) || !ds4.Next({groups, head[2]}) ||
        !ds4.Next({along, head[3]}))
        return StopOverDamagedFile(ds4.Message());
    // Each group is a grid of `rows` rows with h elements in a row. o is its first element and m
    // that element's first corner; X leads from corner 1 to 2, `across` from 1 to 3, `along` to
    // the next element in the row and r to the next row.
    for (int g = 0; g < groups; ++g) {
        int o = 0, m = 0, X = 0, r = 0, rows = 0;
        if (!ds4.Next({o, group[0]}) || !ds4.Next({m, group[1]}) || !ds4.Next({X, group[2]}) ||
            !ds4.Next({r, group[3]}) || !ds4.Next({rows, group[4]}))
            return StopOverDamagedFile(ds4.Message());
        for (int k = 0; k < rows; ++k) {
            for (int i = 0; i < h; ++i) {
                // With h = 2, along = 1, across = 10 and a group o = 5, m = 3, X = 1, r = 20, the
                // place k = 1, i = 1 is element 5 + 2 + 1 = 8 with k1 = 3 + 20 + 1 = 24, so its
                // corners are 24, 25, 34, 35.
                const int e = o + k * h + i;
                // `corners` ends at `elements`, so a group that reaches past the count is cut off
                // here without a message. An element named by two groups keeps the corners of the
                // later one.
                if (e < 1 || e > elements) continue;
                const int k1 = m + k * r + i * along;
                corners[e] = {k1, k1 + X, k1 + across, k1 + X + across};
                packed[e] = PackElement(k1, k1 + X, k1 + across, k1 + X + across);
            }
        }
    }
    if (!ds4.AtEnd()) return StopOverDamagedFile(ds4.Message());
    return 1;
}

// The attributes of "DS9": groups of consecutive elements with one value;
// 0 after the message when the file is missing or damaged.
int ReadAttributes(std::vector<double>& attribute) {
    ValueStreamFile ds9("DS9");
    if (!ds9.Found()) return StopOverWorkFile(kInputFileMissing, "DS9");
    const auto& group = read_ranges::kAttributeGroup;
    int groups = 0;
    if (!ds9.Next({groups, read_ranges::kAttributeGroupCount})) return StopOverDamagedFile(ds9.Message());
    int e = 1;
    for (int g = 0; g < groups; ++g) {
        int count = 0;
        double attributeValue = 0.0;
        if (!ds9.Next({count, group[0]}) || !ds9.Next({attributeValue, group[1]}))
            return StopOverDamagedFile(ds9.Message());
        // e runs on from group to group: counts 3 and 2 fill elements 1 to 3 and then 4 to 5. The
        // bound keeps a too large count inside the table; elements after the last group keep the
        // value the caller gave them.
        for (int i = 0; i < count && e <= kMaxElements; ++i) attribute[e++] = attributeValue;
    }
    if (!ds9.AtEnd()) return StopOverDamagedFile(ds9.Message());
    return 1;
}

// Active freedoms: a plate element gives no stiffness to the rotation
// about its own normal, so that freedom is suppressed at its corners;
// slab-wall junctions of "DS1" get all six back, then its supports are
// fixed. Every change is listed in "dgncnn". 0 after the message when a
// file cannot be read or written.
int MarkActiveFreedoms(int nodes, int elements, const std::vector<std::array<int, 4>>& corners,
                       const std::vector<double>& attribute, std::vector<int>& flags) {
    const int freedoms = 6 * nodes;
    // Node n owns the freedoms 6n - 5 to 6n. All freedoms of the model start active, and entries
    // past 6 * nodes keep the caller's value.
    std::fill(flags.begin() + 1, flags.begin() + 1 + freedoms, 1);
    // Numbers outside the model are ignored. An element that no group described has corners 0,
    // which give freedom -1 or -3 and must not touch the table.
    auto setFlag = [&](int f, int v) {
        if (f >= 1 && f <= freedoms) flags[f] = v;
    };
    platform::TextFile dgncnn;
    if (!dgncnn.Open("dgncnn", platform::TextFile::Mode::Write)) {
        return StopOverWorkFile(kWorkFileNotWritten, "dgncnn");
    }
    std::fputs("ll=\n", dgncnn);
    for (int e = 1; e <= elements; ++e) {
        const int type = static_cast<int>(attribute[e]);
        if (!IsElementKind(type)) continue;
        for (int n : corners[e]) {
            // The six freedoms of a node run ux, uy, rz, uz, ry, rx, as the wall transformation of
            // stage 2 uses them. A wall has its normal along y and loses ry, the fifth; the other
            // kinds lose rz, the third. At node 4 that is freedom 23 or 21.
            const int f = type == kWallElement ? 6 * n - 1 : 6 * n - 3;
            std::fprintf(dgncnn, "%5d\n", f);
            setFlag(f, 0);
        }
    }
    ValueStreamFile ds1("DS1");
    if (!ds1.Found()) return StopOverWorkFile(kInputFileMissing, "DS1");
    using namespace read_ranges;
    int junctions = 0;
    if (!ds1.Next({junctions, kJunctionCount})) return StopOverDamagedFile(ds1.Message());
    // The junctions and supports are all read before either is applied, so a damaged "DS1" stops
    // the stage before these changes begin.
    std::vector<int> junctionNodes;
    for (int i = 0; i < junctions; ++i) {
        int n = 0;
        if (!ds1.Next({n, kJunctionNode})) return StopOverDamagedFile(ds1.Message());
        junctionNodes.push_back(n);
    }
    // At most four supports follow their count.
    int supports = 0;
    if (!ds1.Next({supports, kSupportCount})) return StopOverDamagedFile(ds1.Message());
    std::vector<int> fixed;
    for (int i = 0; i < supports; ++i) {
        int f = 0;
        if (!ds1.Next({f, kFreedom})) return StopOverDamagedFile(ds1.Message());
        fixed.push_back(f);
    }
    if (!ds1.AtEnd()) return StopOverDamagedFile(ds1.Message());
    std::fputs("\nll=\n", dgncnn);
    // The order of the three passes decides the result. Junctions come after the elements, or the
    // suppression would take their rotations away again; supports come last, so that a support at
    // a junction node stays fixed.
    for (int n : junctionNodes) {
        // The listed number is the one before the node's first freedom: for node 3 it is 12, and
        // the freedoms made active are 13 to 18.
        std::fprintf(dgncnn, "%5d\n", 6 * n - 6);
        for (int f = 6 * n - 5; f <= 6 * n; ++f) setFlag(f, 1);
    }
    std::fputs("\nnn=\n", dgncnn);
    for (int f : fixed) {
        std::fprintf(dgncnn, "%5d\n", f);
        setFlag(f, 0);
    }
    return ReportUnwritten(dgncnn, "dgncnn") ? 1 : 0;
}

// The skyline addresses ("dgaoa33") and the block table ("dgaoa34", one
// stream of fields, six a line), and the blocks in the log; 0 after the
// message when a file cannot be written.
int WriteSkylineTables(std::FILE* log, int nodes, const EquationNumbering& numbering, const BlockPartition& blocks) {
    std::fprintf(log, "nblok=%5d\nnnip=\n", blocks.Blocks());
    for (int b = 1; b <= blocks.Blocks(); ++b) std::fprintf(log, "%d, ", blocks.lastNode[b]);
    std::fputs("\nkaa=\n", log);
    for (int b = 1; b <= blocks.Blocks(); ++b) std::fprintf(log, "%d, ", blocks.lastAddress[b]);
    std::fputs("\nncol=\n", log);
    for (int b = 1; b <= blocks.Blocks(); ++b) std::fprintf(log, "%d,", blocks.Equations(b));

    // The table is filled up with zeros to kMaxFreedoms entries because stage 3 reads exactly that
    // many addresses and takes any other length for damage.
    std::vector<int> maxa(kMaxFreedoms + 1, 0);
    std::copy(numbering.maxa.begin(), numbering.maxa.end(), maxa.begin());
    platform::TextFile dgaoa33;
    if (dgaoa33.Open("dgaoa33", platform::TextFile::Mode::Write))
        WriteTable(dgaoa33.Stream(), 13, "", maxa.data(), kMaxFreedoms, 6);
    if (!ReportUnwritten(dgaoa33, "dgaoa33")) return 0;

    // The leading 0 only fills entry 0, which WriteTable skips, hence the size less one below. The
    // order of the fields is the file's format: two counts, equations per block, last equation per
    // node, last node per block, last address per block. With 2 blocks and 4 nodes that makes 2 +
    // 2 + 4 + 2 + 2 = 12 values.
    std::vector<int> stream{0, numbering.equationCount, blocks.Blocks()};
    for (int b = 1; b <= blocks.Blocks(); ++b) stream.push_back(blocks.Equations(b));
    for (int n = 1; n <= nodes; ++n) stream.push_back(numbering.lastEquation[n]);
    for (int b = 1; b <= blocks.Blocks(); ++b) stream.push_back(blocks.lastNode[b]);
    for (int b = 1; b <= blocks.Blocks(); ++b) stream.push_back(blocks.lastAddress[b]);
    platform::TextFile dgaoa34;
    if (dgaoa34.Open("dgaoa34", platform::TextFile::Mode::Write))
        WriteTable(dgaoa34.Stream(), 13, "", stream.data(), static_cast<int>(stream.size()) - 1, 6);
    return ReportUnwritten(dgaoa34, "dgaoa34") ? 1 : 0;
}

}  // namespace

// Reverses PackElement for the corners and splits the attribute into kind, thickness and stiffness
// record. Stages 2 and 3 both rely on it, so a change of either packed layout has to be made here
// as well.
void CFemModel::DecodeElement(const double* packed, int element, const double* attribute, int nodes[4], int& type,
                              double& thickness, int& record) {
    double v = packed[element];
    for (int i = 0; i < 3; ++i) {
        // Each pass takes the whole part and moves the next three decimals in front of the point:
        // 1.0020110121 gives 1, then 2.0110121 gives 2, then 11.0121 gives 11, and 12.1 is left
        // for the fourth corner. The small addition keeps rounding errors from truncating to one
        // less.
        nodes[i] = static_cast<int>(v + 1.0e-5);
        v = (v - nodes[i]) * 1000.0;
    }
    nodes[3] = static_cast<int>(v + 0.1 + 1.0e-5);
    const double a = attribute[element];
    type = static_cast<int>(a);
    // The whole part is the kind, the next three decimals the thickness in centimetres and the
    // last two the record. So 2.02507 is kind 2, then 25.07 gives 25 cm or 0.25 m, and 0.07 * 100
    // + 0.1 truncates to record 7.
    const double f = (a - type) * 1000.0;
    const int centimetres = static_cast<int>(f);
    thickness = centimetres * 0.01;
    record = static_cast<int>((f - centimetres) * 100.0 + 0.1);
}

// Returns 1 when all tables are written and 0 after a message. Each step feeds the next: corners
// and attributes decide the active freedoms, these and the neighbour rows give the equation
// numbers, and the numbers give the blocks. The work files are the input of stages 2 and 3, so
// their formats must stay in step with the readers.
int CFemModel::NumberEquations() {
    std::vector<double> x(kMaxNodes + 1, 0.0), y(kMaxNodes + 1, 0.0), z(kMaxNodes + 1, 0.0);
    std::vector<double> packed(kMaxElements + 1, 0.0), attribute(kMaxElements + 1, 0.0);

    // The counts and spans at the head of "DS21"; its load positions are
    // the live loads' and are read there.
    ValueStreamFile ds21("DS21");
    if (!ds21.Found()) {
        platform::AfxMessageBox(kDs21Missing);
        return 0;
    }
    const auto& r = read_ranges::kNumberingHead;
    int counts[6] = {};
    double values[4] = {};
    for (int i = 0; i < 10; ++i) {
        // The first six fields of the head are whole numbers and the last four are real, so field
        // 7 (i = 6) goes to values[0]. Only the node count, the element count and the two spans
        // are used below.
        const ReadField field = i < 6 ? ReadField(counts[i], r[i]) : ReadField(values[i - 6], r[i]);
        if (!ds21.Next(field)) return StopOverDamagedFile(ds21.Message());
    }
    const int N = counts[2];
    const int E = counts[3];
    const double firstSpan = values[1], secondSpan = values[2];
    int capacity = kBlockCapacity;
    if (!ReadModelHeader(capacity)) return StopOverUnreadTable(kInputFileMissing, "DS");
    // A capacity outside 1 to kBlockCapacity is replaced by the full one, not reported. Stage 3
    // applies the same rule, which the two must share because the blocks cut here are filled
    // there.
    if (capacity < 1 || capacity > kBlockCapacity) capacity = kBlockCapacity;
    nodeCount = N;
    elementCount = E;
    if (firstSpan > kMaxSpan_m || secondSpan > kMaxSpan_m) {
        // When both spans are too long, the message names the first.
        platform::AfxMessageBox(SpanTooLongMessage(firstSpan > kMaxSpan_m ? 0 : 1,
                                                   firstSpan > kMaxSpan_m ? firstSpan : secondSpan));
        return 0;
    }
    // This test has to come before the files are read, since the tables above hold only kMaxNodes
    // and kMaxElements entries.
    if (N > kMaxNodes || E > kMaxElements) {
        platform::AfxMessageBox(TooManyElementsMessage(N, E));
        return 0;
    }
    // A negative count acts as an empty model in the loops below, while nodeCount and elementCount
    // keep the value that was read.
    const int nodes = std::max(N, 0);
    const int elements = std::max(E, 0);

    if (!WriteNodeFile()) {
        return StopOverWorkFile(kWorkFileNotWritten, "dgzb");
    }
    if (!ReadNodeFile(nodes, x, y, z)) return 0;

    platform::TextFile log;
    if (!log.Open("wdg1", platform::TextFile::Mode::Write)) {
        return StopOverWorkFile(kWorkFileNotWritten, "wdg1");
    }

    // Elements missing from "DS4" keep corners 0 and a packed value of 0.
    std::vector<std::array<int, 4>> corners(elements + 1, std::array<int, 4>{0, 0, 0, 0});
    if (!ReadConnectivityGroups(elements, corners, packed)) return 0;
    for (int e = 1; e <= elements; ++e) std::fprintf(log, "ameo=%5d,%16.9f \n", e, packed[e]);
    if (!ReadAttributes(attribute)) return 0;
    for (int e = 1; e <= elements; ++e) std::fprintf(log, "ath=%5d,%10.5f \n", e, attribute[e]);

    platform::TextFile dgaoa11;
    // The fourth corner sits in the seventh to ninth decimals and the guard in the tenth, so fewer
    // than ten decimals would spoil the corners on reading back. The whole table is written, not
    // just the elements in use.
    if (dgaoa11.Open("dgaoa11", platform::TextFile::Mode::Write))
        WriteTable(dgaoa11.Stream(), 26, 15, "", packed.data(), kMaxElements, 3);
    if (!ReportUnwritten(dgaoa11, "dgaoa11")) return 0;

    platform::TextFile dgaoa01;
    if (dgaoa01.Open("dgaoa01", platform::TextFile::Mode::Write)) {
        for (const std::vector<double>* c : {&x, &y, &z}) WriteTable(dgaoa01.Stream(), 17, 6, "", c->data(), kMaxNodes, 4);
        // The attribute needs its five decimals: the fourth and fifth hold the stiffness record.
        WriteTable(dgaoa01.Stream(), 17, 5, "", attribute.data(), kMaxElements, 4);
    }
    if (!ReportUnwritten(dgaoa01, "dgaoa01")) return 0;

    const std::vector<std::vector<int>> rows = NeighbourRows(nodes, corners);
    std::fputs("kn2=\n", log);
    for (int i = 1; i <= nodes; ++i) {
        // The log shows eight neighbours a node, with 0 for the empty places; a longer row is cut
        // only in the log.
        for (size_t k = 0; k < 8; ++k) std::fprintf(log, "%5d,", k < rows[i].size() ? rows[i][k] : 0);
        std::fputs("\n\n", log);
    }

    std::vector<int> flags(kMaxFreedoms + 1, 0);
    if (!MarkActiveFreedoms(nodes, elements, corners, attribute, flags)) return 0;
    std::fputs("ncnn=\n", log);
    WriteTable(log.Stream(), 4, ",", flags.data(), 6 * nodes, 30);
    platform::TextFile dgaoa22;
    if (dgaoa22.Open("dgaoa22", platform::TextFile::Mode::Write))
        WriteTable(dgaoa22.Stream(), 6, ",", flags.data(), kMaxFreedoms, 6);
    if (!ReportUnwritten(dgaoa22, "dgaoa22")) return 0;

    // The flags must be final by now, because each later change of an active freedom would shift
    // the equation numbers after it.
    const EquationNumbering numbering = NumberFreedoms(nodes, flags, rows);
    const BlockPartition blocks = PartitionBlocks(nodes, numbering.lastEquation, numbering.maxa, capacity);
    // A nonzero node number means that the partition failed at that node. The stage ends before
    // "dgaoa33" and "dgaoa34" are written, and the log is closed before the message so that it is
    // complete on disk.
    if (blocks.overflowNode != 0) {
        log.Close();
        platform::AfxMessageBox(NodeTooLargeMessage(blocks.overflowNode));
        return 0;
    }
    if (!WriteSkylineTables(log, nodes, numbering, blocks)) return 0;
    return ReportUnwritten(log, "wdg1") ? 1 : 0;
}
