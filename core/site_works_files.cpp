#include "core/site_works_files.h"

#include <cstdio>

#include "core/project_globals.h"
#include "platform/text_file.h"

using platform::TextFile;

std::string SiteWorksFilePath(const char* name) { return g_projectBasePath + "\\" + name; }

bool WriteGeneralDrawingData(const GeneralDrawingData& d) {
    TextFile f(SiteWorksFilePath("zum.GT"), TextFile::Mode::Write);
    if (!f.IsOpen()) return false;
    std::fprintf(f, "%9d,%9d,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.f1, d.scaleIndex, d.a1,
                 d.h1, d.h2, d.h3, d.d1, d.w1, d.w2, d.w3);
    std::fprintf(f, "%9d,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.n1, d.l1, d.l2, d.h4, d.d2, d.d3, d.d4);
    std::fprintf(f, "%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.d5, d.h5, d.m1, d.h6, d.m2, d.h7, d.w4);
    std::fprintf(f, "%9.4lf,%9d,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.w5, d.wingMode, d.m, d.l4, d.p, d.a2);
    std::fprintf(f, "%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.l3, d.l5, d.h8, d.h10, d.w7, d.w8);
    std::fprintf(f, "%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.w9, d.d6, d.d7, d.w10);
    std::fprintf(f, "%9.4lf,%9.4lf,%9d,%9.4lf,%9.4lf\n", d.d8, d.d9, d.f2, d.w11, d.w12);
    return f.Close();
}

bool ReadGeneralDrawingData(GeneralDrawingData& d) {
    TextFile f(SiteWorksFilePath("zum.GT"), TextFile::Mode::Read);
    if (!f.IsOpen()) return false;
    int n = std::fscanf(f, "%d,%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", &d.f1, &d.scaleIndex, &d.a1, &d.h1, &d.h2,
                        &d.h3, &d.d1, &d.w1, &d.w2, &d.w3);
    if (n != 10) return false;
    n = std::fscanf(f, "%d,%lf,%lf,%lf,%lf,%lf,%lf\n", &d.n1, &d.l1, &d.l2, &d.h4, &d.d2, &d.d3, &d.d4);
    if (n != 7) return false;
    n = std::fscanf(f, "%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", &d.d5, &d.h5, &d.m1, &d.h6, &d.m2, &d.h7, &d.w4);
    if (n != 7) return false;
    n = std::fscanf(f, "%lf,%d,%lf,%lf,%lf,%lf\n", &d.w5, &d.wingMode, &d.m, &d.l4, &d.p, &d.a2);
    if (n != 6) return false;
    n = std::fscanf(f, "%lf,%lf,%lf,%lf,%lf,%lf\n", &d.l3, &d.l5, &d.h8, &d.h10, &d.w7, &d.w8);
    if (n != 6) return false;
    n = std::fscanf(f, "%lf,%lf,%lf,%lf\n", &d.w9, &d.d6, &d.d7, &d.w10);
    if (n != 4) return false;
    return std::fscanf(f, "%lf,%lf,%d,%lf,%lf\n", &d.d8, &d.d9, &d.f2, &d.w11, &d.w12) == 5;
}

bool WriteCuttingEdgeData(const CuttingEdgeData& d) {
    TextFile f(SiteWorksFilePath("zum.RJ"), TextFile::Mode::Write);
    if (!f.IsOpen()) return false;
    std::fprintf(f, "%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.o1, d.s1, d.l8, d.l9, d.o9, d.s9);
    std::fprintf(f, "%9d,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.simplified, d.o15, d.l6, d.o16, d.o17, d.s2);
    std::fprintf(f, "%9d,%9.4lf,%9.4lf,%9d,%9d,%9d,%9d,%9d,%9d,%9d\n", d.o90, d.l91, d.s92, d.o93, d.o94, d.o95,
                 d.o96, d.o97, d.o98, d.o99);
    std::fprintf(f, "%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf\n", d.o14, d.s8, d.o18, d.s12, d.o19, d.s13);
    std::fprintf(f, "%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9d\n", d.o20, d.o21, d.o22, d.o23,
                 d.s17, d.o26, d.s20, d.o27, d.scaleIndex);
    return f.Close();
}

bool ReadCuttingEdgeData(CuttingEdgeData& d) {
    TextFile f(SiteWorksFilePath("zum.RJ"), TextFile::Mode::Read);
    if (!f.IsOpen()) return false;
    int n = std::fscanf(f, "%lf,%lf,%lf,%lf,%lf,%lf\n", &d.o1, &d.s1, &d.l8, &d.l9, &d.o9, &d.s9);
    if (n != 6) return false;
    n = std::fscanf(f, "%d,%lf,%lf,%lf,%lf,%lf\n", &d.simplified, &d.o15, &d.l6, &d.o16, &d.o17, &d.s2);
    if (n != 6) return false;
    n = std::fscanf(f, "%d,%lf,%lf,%d,%d,%d,%d,%d,%d,%d\n", &d.o90, &d.l91, &d.s92, &d.o93, &d.o94, &d.o95, &d.o96,
                    &d.o97, &d.o98, &d.o99);
    if (n != 10) return false;
    n = std::fscanf(f, "%lf,%lf,%lf,%lf,%lf,%lf\n", &d.o14, &d.s8, &d.o18, &d.s12, &d.o19, &d.s13);
    if (n != 6) return false;
    return std::fscanf(f, "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%d\n", &d.o20, &d.o21, &d.o22, &d.o23, &d.s17, &d.o26,
                       &d.s20, &d.o27, &d.scaleIndex) == 9;
}

bool WritePitData(const PitData& d) {
    TextFile f(SiteWorksFilePath("zum.KJ"), TextFile::Mode::Write);
    if (!f.IsOpen()) return false;
    std::fprintf(f, "%9d,%9d,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf,%9.4lf", d.t1, d.t2, d.h1, d.y1, d.y2,
                 d.b1, d.b2, d.m1, d.m2, d.f);
    return f.Close();
}

bool ReadPitData(PitData& d) {
    TextFile f(SiteWorksFilePath("zum.KJ"), TextFile::Mode::Read);
    if (!f.IsOpen()) return false;
    return std::fscanf(f, "%d,%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", &d.t1, &d.t2, &d.h1, &d.y1, &d.y2, &d.b1, &d.b2,
                       &d.m1, &d.m2, &d.f) == 10;
}

int HasGeneralDrawingData() {
    TextFile f(SiteWorksFilePath("zum.GT"), TextFile::Mode::Read);
    if (!f.IsOpen()) return 0;
    int f1 = 0, scale = 0;
    double v[8];
    const int n = std::fscanf(f, "%d,%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", &f1, &scale, &v[0], &v[1], &v[2], &v[3],
                              &v[4], &v[5], &v[6], &v[7]);
    return n >= 1 && f1 != 0 ? 1 : 0;
}
