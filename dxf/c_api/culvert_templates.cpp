// The culvert sheet templates of zumwg and pexdwg: each export chooses a sheet from its
// arguments and writes its fixed pieces in order into the open entities section.
#include "culvert_pieces.h"
#include "dxf_api.h"
#include "output_stream.h"

#include <vector>

using namespace zum::dxf;
using namespace zum::dxf::culvert;

namespace {

#ifdef ZUM_DXF_TEMPLATES_PEX
constexpr bool kPexTemplates = true;
#else
constexpr bool kPexTemplates = false;
#endif

using PieceList = std::vector<int>;

void writePieces(const std::string_view* family, const PieceList& pieces)
{
    for (const int piece : pieces) g_dxfFile.write(family[piece]);
}

// Arguments read as 0, 1 or anything else.
int zeroOneOther(int value)
{
    return value == 0 ? 0 : value == 1 ? 1 : 2;
}

// pexdwg's own sheet pieces P1 to P4 of the rectangular extension.
constexpr int P1 = 101, P2 = 102, P3 = 103, P4 = 104;

std::string_view jxhJcPiece(int piece)
{
    if (piece > 100) return kJxhJcPexPieces[piece - 100];
    if (piece == 25 && kPexTemplates) return kJxhJcPiece25Pex;
    return kJxhJcPieces[piece];
}

}  // namespace

extern "C" {

void WriteYhTemplate(int type, int flag)
{
    if (type < 0 || type > 2) return;
    g_dxfFile.write(kYhSheets[(flag == 0 ? 1 : 4) + type]);
}

// A sign piece follows only for x other than 0, one for each side.
void WriteKjhTemplate(int flag, double x)
{
    g_dxfFile.write(flag == 0 ? kKjhSheetA : kKjhSheetB);
    const std::string_view* signs = flag == 0 ? kKjhSignsA : kKjhSignsB;
    if (x < 0.0) g_dxfFile.write(signs[0]);
    if (x > 0.0) g_dxfFile.write(signs[1]);
}

// A body (with its sign piece or extra piece), then always the common tail.
void WriteJxhTemplate(int type, double x)
{
    const std::string_view* signs = nullptr;
    switch (type) {
    case 10:
        g_dxfFile.write(kJxhBody10);
        signs = kJxhSigns10;
        break;
    case 11:
        g_dxfFile.write(kJxhBody11);
        g_dxfFile.write(kJxhExtra);
        break;
    case 12: g_dxfFile.write(kJxhBody12); break;
    case 20:
        g_dxfFile.write(kJxhBody20);
        signs = kJxhSigns20;
        break;
    default: break;
    }
    if (signs != nullptr && x < 0.0) g_dxfFile.write(signs[0]);
    if (signs != nullptr && x > 0.0) g_dxfFile.write(signs[1]);
    g_dxfFile.write(kPexTemplates ? kJxhTailPex : kJxhTail);
}

// Sheets by [flag != 0][type]; flag not 0 with type 0 has a sheet in pexdwg only.
void WriteJxhJc(int flag, int type)
{
    static const PieceList sheets[2][3] = {
        {{7, 8, 9, 10, 5, 6, 26, 25}, {1, 2, 3, 4, 5, 6, 26, 25}, {11, 20, 13, 14, 5, 6, 26, 25}},
        {kPexTemplates ? PieceList{P1, P2, P3, P4, 23, 24, 26, 25} : PieceList{},
         {15, 16, 17, 18, 23, 24, 26, 25},
         {19, 12, 21, 22, 23, 24, 26, 25}},
    };
    if (type < 0 || type > 2) return;
    for (const int piece : sheets[flag != 0][type]) g_dxfFile.write(jxhJcPiece(piece));
}

// Sheets by [flag != 0][b][a], a and b read as 0, 1 or other; every selection has a sheet.
void WriteYhJc(int flag, int a, int b)
{
    static const PieceList sheets[2][3][3] = {
        {
            {{7, 8, 9, 10, 11, 12, 13}, {1, 2, 3, 4, 11, 12, 13}, {27, 28, 29, 30, 11, 12, 13}},
            {{7, 8, 39, 40, 41, 6, 13}, {1, 2, 37, 38, 44, 6, 13}, {27, 28, 42, 43, 44, 6, 13}},
            {{7, 8, 35, 36, 5, 6, 13}, {1, 2, 31, 32, 5, 6, 13}, {27, 28, 33, 34, 5, 6, 13}},
        },
        {
            {{16, 17, 50, 51, 47, 48, 26}, {14, 15, 45, 46, 47, 48, 26}, {18, 19, 52, 53, 47, 48, 26}},
            {{21, 20, 63, 64, 65, 49, 26}, {22, 23, 61, 62, 65, 49, 26}, {24, 25, 66, 67, 60, 49, 26}},
            {{21, 20, 58, 59, 60, 49, 26}, {22, 23, 54, 55, 60, 49, 26}, {24, 25, 56, 57, 60, 49, 26}},
        },
    };
    writePieces(kYhJcPieces, sheets[flag != 0][zeroOneOther(b)][zeroOneOther(a)]);
}

// Sheets by [flag != 0][type].
void WriteKjhJc(int flag, int type)
{
    static const PieceList sheets[2][3] = {
        {{10, 11, 12, 5, 6, 26}, {7, 8, 9, 5, 6, 26}, {1, 2, 3, 4, 5, 6, 26}},
        {{19, 20, 21, 22, 23, 26}, {17, 18, 13, 14, 22, 23, 26}, {24, 25, 15, 16, 22, 23, 26}},
    };
    if (type < 0 || type > 2) return;
    writePieces(kKjhJcPieces, sheets[flag != 0][type]);
}

void BhTemplate() {}

}  // extern "C"
