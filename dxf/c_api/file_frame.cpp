// The file frame: header, tables and the end of a drawing, in the two calling orders
// the drawings use (OPNDWG alone, or OpenDwg0, BeginTab, SetViewPort, SetLayer..., EndTab).
// The odd paddings and table counts below are what every drawing of the program has
// always carried; readers accept them and they are kept byte for byte.
#include "dxf_api.h"
#include "output_stream.h"

#include <string>

namespace zum::dxf {
namespace {

void writeSectionStart(const char* name)
{
    g_dxfFile.print("%3d\n%s\n%3d\n%s\n", 0, "SECTION", 2, name);
}

void writeSectionEnd()
{
    g_dxfFile.print("%3d\n%s\n", 0, "ENDSEC");
}

void writeCurrentLayer(int layer)
{
    g_dxfFile.print("%3d\n%s\n%3d\n%d\n", 9, "$CLAYER", 8, layer);
}

// STANDARD, HZ (the drawing texts) and KHZ, each with the shape font "txt".
void writeStyleTable()
{
    struct Style { const char* name; const char* bigFont; };
    static const Style styles[] = {{"STANDARD", ""}, {"HZ", "hztxt"}, {"KHZ", "khz"}};

    g_dxfFile.print("%3d\n%s\n%3d\n%s\n%3d\n%6d\n", 0, "TABLE", 2, "STYLE", 70, 3);
    for (const Style& style : styles) {
        g_dxfFile.print("%3d\n%s\n%3d\n%s\n%3d\n%6d\n%3d\n%3.1lf\n%3d\n%3.1lf\n%3d\n%3.1lf\n", 0, "STYLE", 2,
                        style.name, 70, 0, 40, 0.0, 41, 1.0, 50, 0.0);
        g_dxfFile.print("%3d\n%6d\n%3d\n%.6lf\n%3d\n%s\n%3d\n%s\n", 71, 0, 42, 0.2, 3, "txt", 4,
                        style.bigFont);
    }
    g_dxfFile.print("%3d\n%s\n", 0, "ENDTAB");
}

// The table says 3 entries and four follow; DASH says 3 elements and has two.
void writeLinetypeTable()
{
    g_dxfFile.print("0\nTABLE\n  2\nLTYPE\n 70\n     %d\n", 3);
    g_dxfFile.write("0\nLTYPE\n  2\nContinuous\n 70\n     0\n  3\nSolid line\n 72\n    65\n 73\n     0\n"
                    " 40\n0.0\n");
    g_dxfFile.write("0\nLTYPE\n  2\nDASHED\n 70\n     0\n  3\n__ __ __ __ __ __ __ __ __ __ __ __ __ __ __\n"
                    " 72\n    65\n 73\n     2\n 40\n0.75\n 49\n0.5\n 49\n-0.25\n");
    g_dxfFile.write("0\nLTYPE\n  2\nDASH\n 70\n     0\n  3\n__  __  __  __  __  __  __  __  __  __  __  __\n"
                    " 72\n    65\n 73\n     3\n 40\n0.75\n 49\n0.5\n 49\n-0.5\n");
    g_dxfFile.write("0\nLTYPE\n  2\nCENTER\n 70\n     0\n  3\n____________   _   ____________   _   ____________\n"
                    " 72\n    65\n 73\n     4\n 40\n2.0\n 49\n2.0\n 49\n-0.25\n 49\n0.125\n 49\n-0.25\n");
    g_dxfFile.write("0\nENDTAB\n");
}

void writeTablesSection()
{
    writeSectionStart("TABLES");
    writeStyleTable();
    writeLinetypeTable();
    writeSectionEnd();
}

}  // namespace
}  // namespace zum::dxf

using namespace zum::dxf;

extern "C" {

int OpenDwg0(double xmin, double ymin, double xmax, double ymax, const char* name)
{
    if (name == nullptr || !g_dxfFile.open(std::string(name) + ".dxf")) return 0;
    writeSectionStart("HEADER");
    g_dxfFile.print("%3d\n%s\n%3d\n%.3lf\n%3d\n%.3lf\n", 9, "$LIMMIN", 10, xmin, 20, ymin);
    g_dxfFile.print("%3d\n%s\n%3d\n%.3lf\n%3d\n%.3lf\n", 9, "$LIMMAX", 10, xmax, 20, ymax);
    writeCurrentLayer(0);
    // The texts are GBK: readers that do not assume a Chinese system's code
    // page (LibreCAD, ezdxf) learn it here instead of showing garbage. The
    // version comes first: LibreCAD applies the code page only to a drawing
    // whose version it knows, and AC1009 is what the entities written here
    // are (no handles, no subclass markers).
    g_dxfFile.print("%3d\n%s\n%3d\n%s\n", 9, "$ACADVER", 1, "AC1009");
    g_dxfFile.print("%3d\n%s\n%3d\n%s\n", 9, "$DWGCODEPAGE", 3, "ANSI_936");
    writeSectionEnd();
    return 1;
}

int OPNDWG(double xmin, double ymin, double xmax, double ymax, const char* name)
{
    if (OpenDwg0(xmin, ymin, xmax, ymax, name) == 0) return 0;
    writeTablesSection();
    writeSectionStart("ENTITIES");
    return 1;
}

void BeginTab()
{
    writeSectionStart("TABLES");
    writeStyleTable();
    writeLinetypeTable();
}

// The layer table opener ends in two blanks without a line feed, so that the code line of
// the first record after it reads "  0"; later layer records start with "0" alone.
void SetViewPort(const char* vportGroups)
{
    g_dxfFile.write("0\nTABLE\n  2\nVPORT\n70\n     2\n  0\nVPORT\n  2\n*Active\n");
    if (vportGroups != nullptr) g_dxfFile.write(vportGroups);
    g_dxfFile.write("  0\nENDTAB\n");
    g_dxfFile.write("0\nTABLE\n  2\nLAYER\n 70\n     2\n  ");
}

void SetLayer(const char* name, int colour, const char* linetype)
{
    g_dxfFile.print("0\nLAYER\n  2\n%s\n 70\n     0\n 62\n     %d\n  6\n%s\n", name, colour, linetype);
}

void EndTab()
{
    g_dxfFile.write("0\nENDTAB\n");
    writeSectionEnd();
    writeSectionStart("ENTITIES");
}

// "EOF" ends the file without a line end.
void CLODWG()
{
    writeSectionEnd();
    g_dxfFile.print("%3d\n%s", 0, "EOF");
    g_dxfFile.close();
}

}  // extern "C"
