// Writers of the zumDwg build for the reinforcement drawings: bulged polylines, inserts of
// the fixed block libraries and the copy of a block-library file.
#include "dxf_api.h"
#include "entity_records.h"
#include "output_stream.h"

#include <cstdio>
#include <string>

using namespace zum::dxf;

extern "C" {

void PLINEarc(const double* xs, const double* ys, const double* bulges, int count, int flag, double width,
              const char* layer, int colour)
{
    writePolyline(xs, ys, bulges, count, flag, width, layer, colour, {PolylineFlagRule::AnyNonZero, false, 0.0});
}

// Unpadded codes, six decimals, both scales and a rotation of 0 always written.
void InsertBlk(double scale, double x, double y, const char* layer, const char* block)
{
    g_dxfFile.print("0\nINSERT\n8\n%s\n", layer);
    g_dxfFile.print("2\n%s\n", block);
    g_dxfFile.print("10\n%lf\n", x);
    g_dxfFile.print("20\n%lf\n", y);
    g_dxfFile.print("41\n%lf\n", scale);
    g_dxfFile.print("42\n%lf\n50\n0\n", scale);
}

// The file is read as a text file of the program's own kind, whose lines end in CR LF:
// those become plain line feeds, which the drawing stream writes as CR LF again.
void writeBlk(const char* path)
{
    if (path == nullptr || !g_dxfFile.isOpen()) return;
    std::FILE* in = std::fopen(path, "rb");
    if (in == nullptr) return;
    std::string text;
    char buffer[8192];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    std::fclose(in);

    std::string lines;
    lines.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        lines.push_back(text[i]);
    }
    g_dxfFile.write(lines);
}

}  // extern "C"
