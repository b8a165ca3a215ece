#include "design/structure_values.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "core/project_globals.h"
#include "platform/text_file.h"

namespace zum::design {

namespace {

// The next token of text from at, ended by any of the delimiters; leading
// delimiters are skipped. Empty when the text is used up.
std::string NextToken(const std::string& text, size_t& at, const char* delimiters) {
    at = text.find_first_not_of(delimiters, at);
    if (at == std::string::npos) {
        at = text.size();
        return {};
    }
    const size_t end = std::min(text.find_first_of(delimiters, at), text.size());
    std::string token = text.substr(at, end - at);
    at = end < text.size() ? end + 1 : end;
    return token;
}

// The code line: ZB, ZD and HC, the placement and counting codes, each
// ended by a comma or a blank, and the arrangement code up to a blank or
// the line end. The line is read into 50 characters, as it always was.
void ReadCodeLine(FILE* f, StructureValues& v) {
    char buffer[50] = {};
    if (!std::fgets(buffer, sizeof buffer, f)) return;
    const std::string line = buffer;
    size_t at = 0;
    for (double* number : {&v.ZB, &v.ZD, &v.HC}) {
        const std::string token = NextToken(line, at, ", ");
        if (token.empty()) return;
        *number = std::atof(token.c_str());
    }
    for (std::string* code : {&v.placementCode, &v.countingCode}) {
        const std::string token = NextToken(line, at, ", ");
        if (token.empty()) return;
        *code = token;
    }
    const std::string arrangement = NextToken(line, at, " \r\n");
    if (!arrangement.empty()) v.arrangementCode = arrangement;
}

bool HasVersionHeader(FILE* f) {
    char line[50] = {};
    if (!std::fgets(line, sizeof line, f)) return false;
    std::string word;
    for (const char* p = line; *p && *p != ' ' && *p != '\r' && *p != '\n'; ++p)
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return word == "ZUMJG";
}

}  // namespace

bool ReadStructureValues(StructureValues& v) {
    platform::TextFile file;
    if (!file.Open(g_projectBasePath + ".pjs", platform::TextFile::Mode::Read)) return false;
    double scale = 0;
    if (g_unequalSpans == 1) {
        const std::string placement = v.placementCode, counting = v.countingCode, arrangement = v.arrangementCode;
        v = StructureValues();
        v.AF = 90;
        v.placementCode = placement;
        v.countingCode = counting;
        v.arrangementCode = arrangement;
        if (!HasVersionHeader(file)) return true;
        double D4 = 0, reserved1 = 0, reserved2 = 0, A4 = 0, B4 = 0;
        std::fscanf(file, "%lf,%lf,%lf,%lf,%lf\n", &scale, &v.AF, &v.B, &v.L, &v.H);
        std::fscanf(file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", &v.D1, &v.D2, &v.D3, &D4, &v.H1, &v.H2,
                    &v.H3, &v.L1, &v.L2, &reserved1, &reserved2);
        std::fscanf(file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", &v.A1, &v.B1, &v.A2, &v.B2, &v.A3, &v.B3, &A4, &B4);
    } else {
        std::fscanf(file, "%lf,%lf,%lf,%lf,%lf\n", &scale, &v.AF, &v.B, &v.L, &v.H);
        std::fscanf(file, "%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", &v.D1, &v.D2, &v.H1, &v.H2, &v.H3, &v.L1, &v.L2);
        std::fscanf(file, "%lf,%lf,%lf,%lf,%lf,%lf\n", &v.A1, &v.B1, &v.A2, &v.B2, &v.A3, &v.B3);
    }
    ReadCodeLine(file, v);
    return true;
}

}  // namespace zum::design
