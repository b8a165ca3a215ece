#pragma once
// The fixed frame of a drawing, worked out by hand from the record formats of the file
// frame (line feeds here, CR LF in the file).
#include <string>

namespace expected {

inline const std::string kHeader0x0To420x297 =
    "  0\nSECTION\n  2\nHEADER\n"
    "  9\n$LIMMIN\n 10\n0.000\n 20\n0.000\n"
    "  9\n$LIMMAX\n 10\n420.000\n 20\n297.000\n"
    "  9\n$CLAYER\n  8\n0\n"
    "  9\n$ACADVER\n  1\nAC1009\n"
    "  9\n$DWGCODEPAGE\n  3\nANSI_936\n"
    "  0\nENDSEC\n";

inline const std::string kStyleAndLinetypeTables =
    "  0\nTABLE\n  2\nSTYLE\n 70\n     3\n"
    "  0\nSTYLE\n  2\nSTANDARD\n 70\n     0\n 40\n0.0\n 41\n1.0\n 50\n0.0\n"
    " 71\n     0\n 42\n0.200000\n  3\ntxt\n  4\n\n"
    "  0\nSTYLE\n  2\nHZ\n 70\n     0\n 40\n0.0\n 41\n1.0\n 50\n0.0\n"
    " 71\n     0\n 42\n0.200000\n  3\ntxt\n  4\nhztxt\n"
    "  0\nSTYLE\n  2\nKHZ\n 70\n     0\n 40\n0.0\n 41\n1.0\n 50\n0.0\n"
    " 71\n     0\n 42\n0.200000\n  3\ntxt\n  4\nkhz\n"
    "  0\nENDTAB\n"
    "0\nTABLE\n  2\nLTYPE\n 70\n     3\n"
    "0\nLTYPE\n  2\nContinuous\n 70\n     0\n  3\nSolid line\n 72\n    65\n 73\n     0\n 40\n0.0\n"
    "0\nLTYPE\n  2\nDASHED\n 70\n     0\n  3\n__ __ __ __ __ __ __ __ __ __ __ __ __ __ __\n"
    " 72\n    65\n 73\n     2\n 40\n0.75\n 49\n0.5\n 49\n-0.25\n"
    "0\nLTYPE\n  2\nDASH\n 70\n     0\n  3\n__  __  __  __  __  __  __  __  __  __  __  __\n"
    " 72\n    65\n 73\n     3\n 40\n0.75\n 49\n0.5\n 49\n-0.5\n"
    "0\nLTYPE\n  2\nCENTER\n 70\n     0\n  3\n____________   _   ____________   _   ____________\n"
    " 72\n    65\n 73\n     4\n 40\n2.0\n 49\n2.0\n 49\n-0.25\n 49\n0.125\n 49\n-0.25\n"
    "0\nENDTAB\n";

inline const std::string kEntitiesStart = "  0\nSECTION\n  2\nENTITIES\n";

// OPNDWG(0, 0, 420, 297, name): everything up to the open ENTITIES section.
inline const std::string kOpnDwgFrame = kHeader0x0To420x297 + "  0\nSECTION\n  2\nTABLES\n" +
                                        kStyleAndLinetypeTables + "  0\nENDSEC\n" + kEntitiesStart;

// CLODWG: the end of the open section and "EOF" without a line end.
inline const std::string kClose = "  0\nENDSEC\n  0\nEOF";

}  // namespace expected
