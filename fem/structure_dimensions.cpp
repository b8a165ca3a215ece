#include "fem/structure_dimensions.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/project_globals.h"
#include "platform/text_file.h"

namespace {

std::string StructurePath() { return g_projectBasePath + ".pjs"; }

// Whether the first token of the versioned file's first line, upper-cased,
// is the header word. The version after it is not checked.
bool HasVersionHeader(FILE* f) {
    char line[50] = {};
    if (!std::fgets(line, sizeof line, f)) return false;
    std::string token;
    for (const char* p = line; *p && *p != ' ' && *p != '\r' && *p != '\n'; ++p)
        token += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return token == "ZUMJG";
}

void ReadVersioned(FILE* f, StructureDimensions& d) {
    if (!HasVersionHeader(f)) return;
    double D3 = 0, D4 = 0, reserved1 = 0, reserved2 = 0, A4 = 0, B4 = 0;
    std::fscanf(f, "%lf,%lf,%lf,%lf,%lf\n", &d.scale, &d.skewAngle, &d.B, &d.L, &d.H);
    std::fscanf(f, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", &d.D1, &d.D2, &D3, &D4, &d.H1, &d.H2, &d.H3,
                &d.L1, &d.L2, &reserved1, &reserved2);
    std::fscanf(f, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", &d.A1, &d.B1, &d.A2, &d.B2, &d.A3, &d.B3, &A4, &B4);
    std::fscanf(f, "%lf,%lf,%lf,", &d.ZB, &d.ZD, &d.HC);
}

void ReadPlain(FILE* f, StructureDimensions& d) {
    std::fscanf(f, "%lf,%lf,%lf,%lf,%lf\n", &d.scale, &d.skewAngle, &d.B, &d.L, &d.H);
    std::fscanf(f, "%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", &d.D1, &d.D2, &d.H1, &d.H2, &d.H3, &d.L1, &d.L2);
    std::fscanf(f, "%lf,%lf,%lf,%lf,%lf,%lf\n", &d.A1, &d.B1, &d.A2, &d.B2, &d.A3, &d.B3);
    std::fscanf(f, "%lf,%lf,%lf,", &d.ZB, &d.ZD, &d.HC);
}

}  // namespace

bool ReadStructureDimensions(StructureDimensions& dims) {
    platform::TextFile file;
    if (!file.Open(StructurePath(), platform::TextFile::Mode::Read)) return false;
    if (g_unequalSpans)
        ReadVersioned(file, dims);
    else
        ReadPlain(file, dims);
    return true;
}

bool ReadSkewAngle(double& angle) {
    if (g_unequalSpans) {
        // The versioned reader counts a missing file as read, as the
        // structure-file class does; the caller's preset then stays.
        StructureDimensions dims;
        if (ReadStructureDimensions(dims)) angle = dims.skewAngle;
        return true;
    }
    platform::TextFile file;
    if (!file.Open(StructurePath(), platform::TextFile::Mode::Read)) return false;
    double scale = 0;
    std::fscanf(file, "%lf,%lf", &scale, &angle);
    return true;
}
