// Stage 9: the live-load envelopes. The railway live load is placed over
// every stretch of one sign of each influence line as the equivalent uniform
// load K of the loaded length and the vertex position, with the dynamic
// factor, a correction for lines that are not triangular and the load's
// intensity factor; the largest and smallest effects are combined with the
// permanent cases, the bottom-slab traffic, braking and temperature.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "core/number_file.h"
#include "core/read_ranges.h"
#include "fem/analysis_messages.h"
#include "fem/analysis_sizes.h"
#include "fem/fem_model.h"
#include "fem/output_pairs_file.h"
#include "fem/value_stream_file.h"
#include "fem/record_file.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace {

const char* const kDs21FileMissing = "缺少数据文件DS21,程序将中断！";
const char* const kDk1Missing = "缺少数据文件dk1,程序将中断！";
const char* const kDs22Missing = "缺少数据文件DS22,程序将中断！";
const char* const kDs12Missing = "缺少数据文件DS12,程序将中断！";

const int kComponents = 10;
const int kAccumulators = 9;

// The nine accumulators of one pair and component.
enum Accumulator {
    kPositiveLength,
    kPositiveEffect,
    kPositiveLoad,
    kNegativeLength,
    kNegativeEffect,
    kNegativeLoad,
    kTotalArea,
    kPositiveBraking,   // sum of K x length, later times the braking force
    kNegativeBraking,
};

// Twisting moments and membrane shears count by magnitude, the others by sign.
bool ByMagnitude(int component) { return component == 3 || component == 4 || component == 9 || component == 10; }

int Stop(const char* message) {
    platform::AfxMessageBox(message, platform::MB_ICONINFORMATION);
    return 0;
}

// "DS21": counts, the live-load factor, span lengths and load positions.
struct LoadPositions {
    int pairs = 0;
    int horizontalCase = 0;
    int nodes = 0;
    int elements = 0;
    int slabPairs = 0;
    int count = 0;
    double factor = 0.0;
    double edgeSpan = 0.0;
    double middleSpan = 0.0;
    double total = 0.0;
    std::vector<double> x;   // 1-based
};

// False when the file is missing; a damaged one leaves its message in
// damaged.
bool ReadLoadPositions(LoadPositions& p, std::string& damaged) {
    ValueStreamFile file("DS21");
    if (!file.Found()) return false;
    const auto& r = read_ranges::kLoadPositionsHeader;
    LoadPositions read;
    bool sound = file.Next({read.pairs, r[0]}) && file.Next({read.horizontalCase, r[1]}) &&
                 file.Next({read.nodes, r[2]}) && file.Next({read.elements, r[3]}) &&
                 file.Next({read.slabPairs, r[4]}) && file.Next({read.count, r[5]}) && file.Next({read.factor, r[6]}) &&
                 file.Next({read.edgeSpan, r[7]}) && file.Next({read.middleSpan, r[8]}) &&
                 file.Next({read.total, r[9]});
    if (sound) {
        read.x.assign(read.count + 1, 0.0);
        for (int i = 1; i <= read.count && sound; ++i) sound = file.Next({read.x[i], read_ranges::kLoadPosition_m});
        sound = sound && file.AtEnd();
    }
    if (!sound) {
        damaged = file.Message();
        return true;
    }
    p = read;
    return true;
}

// "DSDK1": the equivalent uniform load by loaded length and vertex position.
struct LoadTable {
    double value[37][6] = {};   // [length 1..36][position 1..5]
    double length[37] = {};
    double position[6] = {};
};

// False when the file is missing; a damaged one leaves its message in
// damaged.
bool ReadLoadTable(LoadTable& t, std::string& damaged) {
    using namespace read_ranges;
    ValueStreamFile file("DSDK1");
    if (!file.Found()) return false;
    bool sound = true;
    for (int j = 1; j <= 5; ++j)
        for (int i = 1; i <= 36; ++i) sound = sound && file.Next({t.value[i][j], kEquivalentLoad});
    for (int i = 1; i <= 36; ++i) sound = sound && file.Next({t.length[i], kLoadedLength});
    for (int j = 1; j <= 5; ++j) sound = sound && file.Next({t.position[j], kVertexPosition});
    if (!(sound && file.AtEnd())) damaged = file.Message();
    return true;
}

// "DS22": span type (1 edge, 2 middle) of each output pair.
// A damaged file (a count that is not a whole number of triples, a value
// out of its range, a value too many or too few) leaves its message in
// damaged.
bool ReadSpanTypes(std::vector<int>& type, std::string& damaged) {
    using read_ranges::kSpanTypesHeader;
    using read_ranges::kSpanTypeTriple;
    NumberFile file("DS22");
    if (!file.Found()) return false;
    int places = 0, count = 0;
    std::vector<int> values;
    bool sound = file.ReadLine({{places, kSpanTypesHeader[0]}, {count, kSpanTypesHeader[1]}});
    if (sound && count % 3 != 0) {
        file.FailLastLine();
        sound = false;
    }
    if (sound) {
        values.assign(count, 0);
        std::vector<ReadField> fields;
        for (int i = 0; i < count; ++i) fields.emplace_back(values[i], kSpanTypeTriple[i % 3]);
        sound = file.ReadLine(fields) && file.AtEnd();
    }
    if (!sound) {
        damaged = file.Message();
        return true;
    }
    for (int i = 0; i + 2 < count; i += 3)
        for (int r = values[i]; r <= values[i + 1] && r < static_cast<int>(type.size()); ++r) type[r] = values[i + 2];
    return true;
}

// The ten force components of one element under one case: the six plate
// values of "dgrw3", then doubles 2 to 5 of "dgrw4".
struct ForceFiles {
    RecordFile plate{6};
    RecordFile membrane{5};
    int elements = 0;
    const char* unread = nullptr;   // the first file a record could not be read from

    void Read(int loadCase, int element, double* f) {
        const int index = (loadCase - 1) * elements + element;
        double n[5];
        if (!plate.Read(index, f + 1) && !unread) unread = "dgrw3";
        if (!membrane.Read(index, n) && !unread) unread = "dgrw4";
        for (int i = 1; i <= 4; ++i) f[6 + i] = n[i];
    }
};

// The stage's log, gathered in memory and handed to the log file in large
// pieces; what is gathered when the stage stops goes to the file too.
class LogText {
public:
    // A log without a file keeps its whole text, as a list of the large
    // pieces, so that it is not copied as it grows.
    explicit LogText(std::FILE* file = nullptr) : m_file(file) {}
    ~LogText() { Flush(); }
    LogText(const LogText&) = delete;
    LogText& operator=(const LogText&) = delete;

    // The text not handed on yet, to append to.
    std::string& Text() { return m_text; }
    void Flush() {
        if (m_text.empty()) return;
        if (m_file) {
            std::fwrite(m_text.data(), 1, m_text.size(), m_file);
            m_text.clear();
            return;
        }
        m_kept.push_back(std::move(m_text));
        m_text = std::string();
        m_text.reserve(2 * kLargePiece);
    }
    void FlushIfLarge() {
        if (m_text.size() >= kLargePiece) Flush();
    }
    // Adds the whole text of a log kept without a file after this one's,
    // written straight to this one's file.
    void Append(const LogText& kept) {
        for (const std::string& piece : kept.m_kept) Add(piece);
        Add(kept.m_text);
    }

private:
    static constexpr size_t kLargePiece = size_t{1} << 16;
    void Add(const std::string& piece) {
        if (m_file) {
            Flush();
            std::fwrite(piece.data(), 1, piece.size(), m_file);
        } else {
            m_text += piece;
        }
    }
    std::FILE* m_file;
    std::string m_text;
    std::vector<std::string> m_kept;   // the pieces of a log without a file
};

// One stretch of one sign of an influence line, as a polyline.
struct Stretch {
    std::vector<double> x, y;
};

class LiveLoading {
public:
    // splitLastInterval: a line that changes sign in its last interval is
    // cut there too (see Load).
    LiveLoading(const LoadTable& table, double factor, int loadingCase, bool splitLastInterval, std::string& log)
        : m_table(table), m_factor(factor), m_loadingCase(loadingCase), m_splitLast(splitLastInterval), m_log(log) {}

    // Loads the influence line y[1..n] at x[1..n] and adds its effects to acc.
    void Load(const std::vector<double>& x, const double* y, int n, double spanLength, bool firstTrack,
              double* acc) {
        if (n < 2) return;
        m_impact = 1 + 12 / (30 + spanLength);
        int number = 0;
        // The stretch's points are kept from line to line.
        Stretch& stretch = m_stretch;
        stretch.x.assign(1, x[1]);
        stretch.y.assign(1, y[1]);
        for (int k = 1; k <= n - 1; ++k) {
            // The last interval is cut only where the frame is no mirror
            // image of itself: there a line and its mirror image (the same
            // section of the mirrored frame) must give the same effects,
            // and a line cut in its first interval is cut in the mirror
            // image's last. Frames that are their own mirror image keep
            // their stretches as they have always been formed.
            const bool cut = k < n - 1 || (m_splitLast && y[k + 1] != 0);
            if (cut && y[k] * y[k + 1] <= 0 && y[k] != 0) {
                // The line changes sign inside the interval: the stretch ends
                // at the zero point, where the next one starts.
                const double x0 = x[k] + (x[k + 1] - x[k]) * std::fabs(y[k]) / (std::fabs(y[k]) + std::fabs(y[k + 1]));
                stretch.x.push_back(x0);
                stretch.y.push_back(0.0);
                Close(stretch, ++number, firstTrack, acc);
                stretch.x.assign({x0, x[k + 1]});
                stretch.y.assign({0.0, y[k + 1]});
                if (k == n - 1) Close(stretch, ++number, firstTrack, acc);
            } else {
                stretch.x.push_back(x[k + 1]);
                stretch.y.push_back(y[k + 1]);
                if (k == n - 1) Close(stretch, ++number, firstTrack, acc);
            }
        }
    }

private:
    void Close(const Stretch& s, int number, bool firstTrack, double* acc) {
        const size_t m = s.x.size();
        double area = 0.0;
        for (size_t j = 0; j + 1 < m; ++j) area += (s.x[j + 1] - s.x[j]) * (s.y[j] + s.y[j + 1]) / 2;
        const double length = s.x[m - 1] - s.x[0];
        // The vertex: the largest ordinate met going along the stretch where
        // the line does not fall; ties go to the later point.
        double vertex = 0.0, distance = 0.0;
        for (size_t j = 0; j < m; ++j) {
            const double previous = j == 0 ? 0.0 : std::fabs(s.y[j - 1]);
            if (std::fabs(s.y[j]) >= previous && std::fabs(s.y[j]) >= std::fabs(vertex)) {
                vertex = s.y[j];
                distance = s.x[j] - s.x[0];
            }
        }
        double alpha = length > 0 ? distance / length : 0.0;
        if (distance >= length / 2) alpha = 1 - alpha;

        double shape = 1.0;
        if (area != 0.0) {
            const double F = std::fabs(vertex) * length / std::fabs(2 * area) - 1;
            if (F > 0) shape = (1500 / (length + 30) - 1500 / (length * length + 30)) * F * 0.01 + 1;
        }
        const double K = EquivalentLoad(length, alpha);
        const double effect = m_impact * area * shape * K * m_factor;
        // "n=%4d, xx=%9.4lf, sa=%9.4lf, af=%7.3lf,pk1=%8.3lf,pf1=%9.3lf,pf2=%9.3lf,pf3=%9.3lf\n"
        {
            platform::TextAppender text(m_log);
            text.Text("n=", 2);
            text.Int(number, 4);
            text.Text(", xx=", 5);
            text.Fixed(length, 9, 4);
            text.Text(", sa=", 5);
            text.Fixed(area, 9, 4);
            text.Text(", af=", 5);
            text.Fixed(alpha, 7, 3);
            text.Text(",pk1=", 5);
            text.Fixed(K, 8, 3);
            text.Text(",pf1=", 5);
            text.Fixed(effect, 9, 3);
            text.Text(",pf2=", 5);
            text.Fixed(8 * m_impact * area * shape * m_factor, 9, 3);
            text.Text(",pf3=", 5);
            text.Fixed(m_impact * area * shape * m_factor, 9, 3);
            text.Char('\n');
        }

        // Two tracks each carry nine tenths of their load. Three and four
        // lanes stand as one line on the whole influence line: their lane
        // count is in the load factor of the top-slab load, so no further
        // reduction applies to them.
        const double share = m_loadingCase == 2 ? 0.9 * effect : effect;
        const int base = effect >= 0 ? kPositiveLength : kNegativeLength;
        acc[base] += length;
        acc[base + 1] += share;
        acc[base + 2] += K;
        if (firstTrack) acc[effect >= 0 ? kPositiveBraking : kNegativeBraking] += K * length;
        acc[kTotalArea] += area;
    }

    // K of loaded length lambda and vertex position alpha: 50 below the first
    // table length, else interpolated in alpha on the two table rows around
    // lambda and then in lambda. Beyond the last table length (200 m) the
    // last row holds.
    double EquivalentLoad(double lambda, double alpha) {
        const LoadTable& t = m_table;
        if (lambda < t.length[1]) return 50.0;
        int q = 2;
        while (q < 36 && t.length[q] <= lambda) ++q;
        int j = 2;
        while (j < 5 && t.position[j] <= alpha) ++j;
        const double ra = (alpha - t.position[j - 1]) / (t.position[j] - t.position[j - 1]);
        const double y1 = t.value[q - 1][j - 1] + ra * (t.value[q - 1][j] - t.value[q - 1][j - 1]);
        const double y2 = t.value[q][j - 1] + ra * (t.value[q][j] - t.value[q][j - 1]);
        const double x1 = t.length[q - 1], x2 = t.length[q], xm = x2 - x1;
        // "x1=%.5lf,x2=%.5lf,xm=%.5lf,y1=%.5lf,y2=%.5lf,\n" then "xx[n]=%.5lf"
        {
            platform::TextAppender text(m_log);
            text.Text("x1=", 3);
            text.Fixed(x1, 0, 5);
            text.Text(",x2=", 4);
            text.Fixed(x2, 0, 5);
            text.Text(",xm=", 4);
            text.Fixed(xm, 0, 5);
            text.Text(",y1=", 4);
            text.Fixed(y1, 0, 5);
            text.Text(",y2=", 4);
            text.Fixed(y2, 0, 5);
            text.Text(",\nxx[n]=", 8);
            text.Fixed(lambda, 0, 5);
        }
        return y1 + (std::min(lambda, x2) - x1) / xm * (y2 - y1);
    }

    const LoadTable& m_table;
    double m_factor;
    int m_loadingCase;
    bool m_splitLast;
    std::string& m_log;
    double m_impact = 1.0;
    Stretch m_stretch;
};

// Each value as "%<width>.<precision>lf" followed by the separator,
// perLine values a line, formatted in one piece.
void LogValues(std::string& text, int width, int precision, const char* separator, const double* values, int count,
               int perLine) {
    const size_t separatorLength = std::strlen(separator);
    platform::TextAppender line(text);
    for (int i = 1; i <= count; ++i) {
        line.Fixed(values[i - 1], width, precision);
        line.Text(separator, separatorLength);
        if (i % perLine == 0) line.Char('\n');
    }
}

// What one pass of the stage reads before it loads the lines: the load
// positions, the table of equivalent loads and the span type of each pair.
struct PassInputs {
    LoadPositions frame;
    LoadTable table;
    int pairs = 0;
    std::vector<int> spanType;
};

// Reads the inputs of a pass and logs the positions; the stop message when
// a file is missing or damaged, else empty.
std::string ReadPassInputs(PassInputs& in, std::string& out) {
    std::string damaged;
    if (!ReadLoadPositions(in.frame, damaged)) return kDs21FileMissing;
    if (!damaged.empty()) return damaged;
    out += "aa=\n";
    LogValues(out, 9, 3, ", ", in.frame.x.data() + 1, in.frame.count, 6);
    if (!ReadLoadTable(in.table, damaged)) return kDk1Missing;
    if (!damaged.empty()) return damaged;
    // Every pair of "DS12" (the file holds no more than that); a record of
    // "dgrw6" holds 200 of them, further ones go to further records.
    in.pairs = std::clamp(in.frame.pairs, 0, kMaxOutputPairs);
    in.spanType.assign(in.pairs + 1, 1);
    if (!ReadSpanTypes(in.spanType, damaged)) return kDs22Missing;
    return damaged;
}

// The accumulators of every pair and component.
class Accumulators {
public:
    explicit Accumulators(int pairs) : m_values((pairs + 1) * (kComponents + 1) * kAccumulators, 0.0) {}
    double* At(int r, int i) { return &m_values[(r * (kComponents + 1) + i) * kAccumulators]; }

private:
    std::vector<double> m_values;
};

// The pairs of "DS12": each output element and its partner.
struct OutputPairs {
    std::vector<int> ip, jp;
};

// Braking: a tenth of the live load on the loaded length, as the horizontal
// case's force of 0.1 times K x length. Reads the pairs of "DS12" too; the
// stop message when it is missing, damaged or holds fewer pairs than
// "DS21", else empty.
std::string ApplyBraking(const PassInputs& in, ForceFiles& forces, Accumulators& acc, OutputPairs& pairs) {
    OutputPairsFile pairFile;
    std::string damaged;
    const PairsFileRead read = ReadOutputPairsFile(pairFile, damaged);
    if (read == PairsFileRead::Missing) return kDs12Missing;
    if (read == PairsFileRead::Damaged) return damaged;
    if (pairFile.Pairs() < in.pairs) return FaultyLineMessage("DS12", 1);
    for (int r = 1; r <= in.pairs; ++r) {
        pairs.ip[r] = pairFile.element[r];
        pairs.jp[r] = pairFile.mirror[r];
    }
    for (int r = 1; r <= in.pairs; ++r) {
        double h[kComponents + 1] = {};
        forces.Read(in.frame.horizontalCase, pairs.ip[r], h);
        for (int i = 1; i <= kComponents; ++i) {
            acc.At(r, i)[kPositiveBraking] *= std::fabs(h[i]);
            acc.At(r, i)[kNegativeBraking] *= std::fabs(h[i]);
        }
    }
    return {};
}

// How loading the lines ended: done, stopped over a file with a message, or
// at a record of the lines that could not be read.
enum class Loaded { Done, Stopped, LineUnread };

// The live load stood on every influence line of every pair, track by
// track, with braking after the first track; the accumulators logged after
// each track. A stop leaves its message in stop.
Loaded LoadInfluenceLines(const PassInputs& in, int loadingCase, bool mirrored, RecordFile& lines,
                          ForceFiles& forces, Accumulators& acc, OutputPairs& pairs, LogText& logText,
                          std::string& stop) {
    std::string& out = logText.Text();
    const int positions = std::min(in.frame.count, kForceLinePositions);
    std::vector<double> line(kForceLineRecordWords);
    LiveLoading loading(in.table, in.frame.factor, loadingCase, !mirrored, out);
    const int tracks = loadingCase == 2 ? 2 : 1;
    for (int track = 1; track <= tracks; ++track) {
        for (int r = 1; r <= in.pairs; ++r) {
            if (!lines.Read(track == 1 ? r : in.frame.pairs + r, line.data())) return Loaded::LineUnread;
            const double span = in.spanType[r] == 2 ? in.frame.middleSpan : in.frame.edgeSpan;
            for (int i = 1; i <= kComponents; ++i) {
                const double* y = &line[kForceLineBlockWords * i];
                out += "m=";
                platform::AppendInt(out, r, 3);
                out += ", i=";
                platform::AppendInt(out, i, 3);
                out += "\ny=\n";
                LogValues(out, 9, 4, ",", y + 1, positions, 6);
                out += '\n';
                loading.Load(in.frame.x, y, positions, span, track == 1, acc.At(r, i));
            }
            logText.FlushIfLarge();
        }
        if (track == 1) {
            stop = ApplyBraking(in, forces, acc, pairs);
            if (!stop.empty()) return Loaded::Stopped;
        }
        for (int r = 1; r <= in.pairs; ++r) {
            {
                platform::TextAppender text(out);
                text.Text("ip=", 3);
                text.Int(pairs.ip[r], 5);
                text.Text("\nak=\n", 5);
                for (int i = 1; i <= kComponents; ++i) {
                    for (int a = 0; a < kAccumulators; ++a) text.Fixed(acc.At(r, i)[a], 12, 4);
                    text.Char('\n');
                }
            }
            logText.FlushIfLarge();
        }
    }
    return Loaded::Done;
}

// The cases that the envelopes add to the live load, as the pass takes
// them: which pass, the partner rule, the case numbers.
struct FixedCases {
    int pass = 1;
    bool mirrored = true;
    int horizontalCase = 0;
    int slabPairs = 0;
    double temperatureDifference = 0.0;
    std::vector<int> traffic;   // the bottom-slab traffic of each span
};

// Main plus additional forces of one group from the main forces g:
// braking (up or down, the scaled sums of K x length) and temperature (the
// shrinkage forces scaled by the temperature difference / 15) move each
// component away from zero or in the direction of its group.
void AddAdditionalForces(int group, const double* g, const double* braking, const double* temperature, double* h) {
    for (int i = 1; i <= kComponents; ++i) {
        const double T = temperature[i];
        if (ByMagnitude(i)) {
            const bool up = group == 1 ? g[i] >= 0 : g[i] > 0;
            h[i] = g[i] + (up ? 1 : -1) * (braking[i] + T);
        } else if (i == 7 || i == 8) {
            h[i] = group == 1 ? g[i] + braking[i] + T : g[i] - braking[i] + T;
        } else {
            h[i] = group == 1 ? g[i] + braking[i] + T : g[i] - braking[i] - T;
        }
    }
}

// Pair r's two groups of the main forces (g1 largest, g2 smallest, from the
// live load) with the fixed cases added, and of the main plus additional
// forces (h1, h2). The combinations these groups stand for, every span's
// road loaded or empty, with the train and without it, go to combinations:
// words of records 2 x pass - 1 and 2 x pass of a "dgrw7" record.
void CombinePair(int r, int ip, int jp, const FixedCases& c, ForceFiles& forces, Accumulators& acc, double* g1,
                 double* g2, double* h1, double* h2, double* combinations, std::string& out) {
    double live1[kComponents + 1] = {}, live2[kComponents + 1] = {};
    for (int i = 1; i <= kComponents; ++i) {
        const double* a = acc.At(r, i);
        if (ByMagnitude(i)) {
            const double m = std::max(std::fabs(a[kPositiveEffect]), std::fabs(a[kNegativeEffect]));
            g1[i] = m;
            g2[i] = -m;
        } else {
            g1[i] = a[kPositiveEffect];
            g2[i] = a[kNegativeEffect];
        }
    }
    std::copy(g1, g1 + kComponents + 1, live1);
    std::copy(g2, g2 + kComponents + 1, live2);
    out += "m=" + std::to_string(r) + "\nfk=\n";
    LogValues(out, 9, 3, ",", g1 + 1, 2 * kComponents, 4);

    // Dead load, earth pressure and shrinkage always; the bottom-slab
    // traffic of each span loaded or not. The second pass takes the earth
    // pressure with the surcharge on the right wall: the partner element's
    // earth pressure turned to this one, or on a frame that is no mirror
    // image of itself the element's own under that case (the one after the
    // horizontal case).
    double fixedTwist[kComponents + 1] = {};
    double fixed[kComponents + 1] = {};
    double shrinkage[kComponents + 1] = {};
    std::vector<std::array<double, kComponents + 1>> traffic;
    std::vector<int> order = {2, 3, 4};
    order.insert(order.end(), c.traffic.begin(), c.traffic.end());
    for (int loadCase : order) {
        const bool isTraffic = std::find(c.traffic.begin(), c.traffic.end(), loadCase) != c.traffic.end();
        const bool rightSurcharge = c.pass == 2 && loadCase == 3;
        const bool partner = rightSurcharge && c.mirrored;
        const int element = partner ? jp : ip;
        const int solved = rightSurcharge && !c.mirrored ? c.horizontalCase + 1 : loadCase;
        double f[kComponents + 1] = {};
        forces.Read(solved, element, f);
        if (partner) {
            CFemModel::OrientForces(r, c.slabPairs, f, 2);
            CFemModel::OrientMembraneForces(r, c.slabPairs, f + 6, 2);
        }
        if (loadCase == 4) std::copy(f, f + kComponents + 1, shrinkage);
        {
            platform::TextAppender text(out);
            text.Text("im=", 3);
            text.Int(solved, 4);
            text.Text(",la=", 4);
            text.Int(element, 6);
            text.Text(",\ntk=", 5);
            for (int i = 1; i <= 10; ++i) {
                if (i == 7) text.Text("\ntl=", 4);
                text.Fixed(f[i], 11, 4);
                text.Char(',');
            }
        }
        if (isTraffic) {
            traffic.emplace_back();
            std::copy(f, f + kComponents + 1, traffic.back().begin());
            continue;
        }
        for (int i = 1; i <= kComponents; ++i) {
            if (ByMagnitude(i)) {
                fixedTwist[i] += f[i];
            } else {
                g1[i] += f[i];
                g2[i] += f[i];
                fixed[i] += f[i];
            }
        }
    }
    // The traffic of every subset of the spans, each sum formed once: the
    // subset t is the subset without its highest span plus that span.
    const int subsets = 1 << traffic.size();
    std::vector<std::array<double, kComponents + 1>> sums(subsets);
    sums[0].fill(0.0);
    for (int t = 1; t < subsets; ++t) {
        int high = 0;
        while ((t >> (high + 1)) != 0) ++high;
        for (int i = 1; i <= kComponents; ++i) sums[t][i] = sums[t & ~(1 << high)][i] + traffic[high][i];
    }
    // Each span's road may stand or not: group 1 takes the largest and
    // group 2 the smallest value over every subset of the spans' traffic,
    // component by component (each span's traffic where it raises or
    // lowers). Twisting moments and membrane shears count by magnitude:
    // the largest magnitude of the fixed cases with any subset, so one
    // span's traffic never cancels another's.
    for (int i = 1; i <= kComponents; ++i) {
        if (ByMagnitude(i)) {
            double largest = 0.0;
            for (int t = 0; t < subsets; ++t) largest = std::max(largest, std::fabs(fixedTwist[i] + sums[t][i]));
            g1[i] += largest;
            g2[i] -= largest;
        } else {
            double high = 0.0, low = 0.0;
            for (int t = 0; t < subsets; ++t) {
                high = std::max(high, sums[t][i]);
                low = std::min(low, sums[t][i]);
            }
            g1[i] += high;
            g2[i] += low;
        }
    }

    // Main plus additional forces.
    double up[kComponents + 1] = {}, down[kComponents + 1] = {}, temperature[kComponents + 1] = {};
    for (int i = 1; i <= kComponents; ++i) {
        up[i] = acc.At(r, i)[kPositiveBraking];
        down[i] = acc.At(r, i)[kNegativeBraking];
        temperature[i] = std::fabs(shrinkage[i] * c.temperatureDifference / 15);
    }
    AddAdditionalForces(1, g1, up, temperature, h1);
    AddAdditionalForces(2, g2, down, temperature, h2);

    // Each combination: the live-load group (or no train on the top slab),
    // the fixed cases and the traffic of the spans of one subset, M and N
    // taken together. Without the train there is no braking; the group
    // gives the direction of the temperature force and of the twists.
    const double noBraking[kComponents + 1] = {};
    const double noLive[kComponents + 1] = {};
    combinations[0] = subsets;
    for (int group = 1; group <= 2; ++group) {
        for (int placement : {kWithTrain, kNoTrain}) {
            const bool train = placement == kWithTrain;
            const double* live = !train ? noLive : group == 1 ? live1 : live2;
            const double* braking = !train ? noBraking : group == 1 ? up : down;
            for (int t = 0; t < subsets; ++t) {
                double g[kComponents + 1] = {}, h[kComponents + 1] = {};
                for (int i = 1; i <= kComponents; ++i) {
                    if (ByMagnitude(i)) {
                        const double twist = std::fabs(fixedTwist[i] + sums[t][i]);
                        g[i] = group == 1 ? live[i] + twist : live[i] - twist;
                    } else {
                        g[i] = live[i] + fixed[i] + sums[t][i];
                    }
                }
                AddAdditionalForces(group, g, braking, temperature, h);
                for (int i = 1; i <= kComponents; ++i) {
                    combinations[CombinationWord(subsets, 2 * c.pass - 1, group, placement, t, i)] = g[i];
                    combinations[CombinationWord(subsets, 2 * c.pass, group, placement, t, i)] = h[i];
                }
            }
        }
    }
}

// Pair r in its block's records: position 1 .. 200 of block (r - 1) / 200.
size_t EnvelopeAt(int r) {
    return static_cast<size_t>((r - 1) / kEnvelopePositions) * kEnvelopeRecordReals +
           21 * ((r - 1) % kEnvelopePositions + 1);
}

// Both groups of every pair, "\nm=%4d " and twenty "%9.2lf" a pair.
void LogEnvelopes(std::string& text, const char* heading, const std::vector<double>& records, int pairs) {
    platform::TextAppender line(text);
    line.Text(heading, std::strlen(heading));
    for (int r = 1; r <= pairs; ++r) {
        line.Text("\nm=", 3);
        line.Int(r, 4);
        line.Char(' ');
        for (int i = 1; i <= 2 * kComponents; ++i) line.Fixed(records[EnvelopeAt(r) + i], 9, 2);
    }
}

}  // namespace

int CFemModel::ComputeLiveLoadEnvelopes() {
    platform::TextFile log;
    if (!log.Open("wdg9", platform::TextFile::Mode::Write)) return StopOverWorkFile(kWorkFileNotWritten, "wdg9");
    RecordFile envelopes(kEnvelopeRecordReals);
    FixedCases fixed;
    fixed.mirrored = MirrorImageOfItself();
    fixed.traffic = BottomTrafficCases();
    fixed.temperatureDifference = temperatureDifference;
    LogText logText(log);
    std::string& out = logText.Text();
    // The element forces and the influence lines, read once for both passes:
    // a record that could not be read in the first stops the stage there.
    ForceFiles forces;
    RecordFile lines(kForceLineRecordWords);
    // The combinations of every pair, both passes, for "dgrw7", each record
    // as wide as the subsets of the frame's road.
    std::vector<double> combinations;
    const int recordWords = CombinationRecordWords(1 << fixed.traffic.size());
    // The passes differ in the earth pressure only: the live load stands on
    // the same lines with the same braking in both, so it is loaded, and
    // its log formatted, once.
    Accumulators acc(0);
    OutputPairs output;
    LogText loadingLog;

    for (int pass = 1; pass <= 2; ++pass) {
        out += "\nli=" + std::to_string(pass) + "\n";
        PassInputs in;
        const std::string damagedInput = ReadPassInputs(in, out);
        if (!damagedInput.empty()) return Stop(damagedInput.c_str());
        const int pairs = in.pairs;
        forces.elements = in.frame.elements;
        if (pass == 1) {
            if (!forces.plate.OpenRead("dgrw3")) return StopOverWorkFile(kWorkFileNotRead, "dgrw3");
            if (!forces.membrane.OpenRead("dgrw4")) return StopOverWorkFile(kWorkFileNotRead, "dgrw4");
            if (!lines.OpenRead("dgrw5")) return StopOverWorkFile(kWorkFileNotRead, "dgrw5");
        }

        if (pass == 1) {
            acc = Accumulators(pairs);
            output = OutputPairs{std::vector<int>(pairs + 1), std::vector<int>(pairs + 1)};
            std::string stop;
            const Loaded loaded =
                LoadInfluenceLines(in, loadingCase, fixed.mirrored, lines, forces, acc, output, loadingLog, stop);
            // A stop keeps the log of what was loaded.
            if (loaded != Loaded::Done) logText.Append(loadingLog);
            if (loaded == Loaded::LineUnread) return StopOverUnreadRecords(lines, "dgrw5");
            if (loaded == Loaded::Stopped) return Stop(stop.c_str());
        }
        logText.Append(loadingLog);

        fixed.pass = pass;
        fixed.horizontalCase = in.frame.horizontalCase;
        fixed.slabPairs = in.frame.slabPairs;
        const int blocks = EnvelopeBlocks(pairs);
        std::vector<double> mainForces(blocks * kEnvelopeRecordReals, 0.0), additional(mainForces.size(), 0.0);
        combinations.resize(static_cast<size_t>(pairs) * recordWords, 0.0);
        for (int r = 1; r <= pairs; ++r) {
            CombinePair(r, output.ip[r], output.jp[r], fixed, forces, acc, &mainForces[EnvelopeAt(r)],
                        &mainForces[EnvelopeAt(r) + 10], &additional[EnvelopeAt(r)], &additional[EnvelopeAt(r) + 10],
                        &combinations[static_cast<size_t>(r - 1) * recordWords], out);
            logText.FlushIfLarge();
        }
        LogEnvelopes(out, "nn=,fk=\n", mainForces, pairs);
        LogEnvelopes(out, "\ngk=\n", additional, pairs);
        out += '\n';
        logText.Flush();
        if (forces.unread)
            return StopOverUnreadRecords(forces.unread == std::string("dgrw3") ? forces.plate : forces.membrane,
                                         forces.unread);
        if (pass == 1 && !envelopes.Create("dgrw6")) return StopOverWorkFile(kWorkFileNotWritten, "dgrw6");
        // Block b holds records 4b + 1 to 4b + 4: main and main plus
        // additional forces of the first pass, then of the second.
        for (int b = 0; b < blocks; ++b) {
            const size_t offset = static_cast<size_t>(b) * kEnvelopeRecordReals;
            if (!envelopes.Write(4 * b + 2 * pass - 1, mainForces.data() + offset) ||
                !envelopes.Write(4 * b + 2 * pass, additional.data() + offset))
                return StopOverWorkFile(kWorkFileNotWritten, "dgrw6");
        }
    }
    if (!envelopes.Close()) return StopOverWorkFile(kWorkFileNotWritten, "dgrw6");
    RecordFile combined(recordWords);
    if (!combined.Create("dgrw7")) return StopOverWorkFile(kWorkFileNotWritten, "dgrw7");
    // The combinations lie as the file holds them: written from there.
    const int pairs = static_cast<int>(combinations.size() / recordWords);
    if (!combined.WriteWholeAndClose(combinations.data(), pairs)) return StopOverWorkFile(kWorkFileNotWritten, "dgrw7");
    logText.Flush();
    return log.Close() ? 1 : StopOverWorkFile(kWorkFileNotWritten, "wdg9");
}
