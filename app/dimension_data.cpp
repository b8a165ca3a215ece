#include "app/dimension_data.h"

#include "core/project_globals.h"
#include "core/project_paths.h"
#include "platform/format.h"

using platform::StrFormat;

StructDataRecord DimensionDataForType(const StructDataRecord& entered, int docType) {
    StructDataRecord r = entered;
    r.Scale = 75;
    if (r.A1 == 0) r.A1 = 10;
    if (docType == 3) r.L1 = (r.L - r.L2) * 0.5;
    if (docType == 4) r.L1 = (r.L - 2 * r.L2) * 0.5;
    r.reserved1 = r.reserved2 = 0;
    if (docType != 5) r.D3 = r.D4 = r.A4 = r.B4 = 0;
    if (docType == 1) r.H2 = 0;
    if (docType <= 3) r.H3 = 0;
    if (docType <= 2) r.L1 = r.L2 = r.A2 = r.B2 = 0;
    return r;
}

std::string SideCopyName(int docType) { return StrFormat("%dpjs.txt", docType == 5 ? 2 : docType); }

std::string FormatSideCopy(const StructDataRecord& r, int docType) {
    const std::string line1 = FormatStructDataLine1(r);
    switch (docType) {
        case 1:
            return line1 +
                   StrFormat("%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%.0lf\n", r.D1, r.D2, r.H1, r.A1, r.B1, r.A3, r.B3) +
                   StrFormat("%.0lf,%.0lf,%.0lf,%s,%s,%s,420\n", r.ZB, r.ZD, r.HC, r.placementCode.c_str(),
                             r.countingCode.c_str(), r.arrangementCode.c_str());
        case 2:
            return line1 +
                   StrFormat("%.0lf,%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%.0lf\n", r.D1, r.D2, r.H1, r.H2, r.A1, r.B1,
                             r.A3, r.B3) +
                   FormatStructCodeLine(r);
        case 3:
            return line1 + StrFormat("%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n", r.D1, r.D2, r.H1, r.H2, r.L1, r.L2) +
                   StrFormat("%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n", r.A1, r.B1, r.A2, r.B2, r.A3, r.B3) +
                   FormatStructCodeLine(r);
        case 5: return FormatVersionedStructBody(r);
        default: return FormatPlainStructData(r);
    }
}

DimensionSaveResult SaveDimensionData(const StructDataRecord& record, int docType) {
    DimensionSaveResult result;
    if (docType == 5) {
        CStructDataFile file(g_projectBasePath);
        file.Set(record);
        if (file.Write() == 0) {
            result.failedPath = file.Path();
            return result;
        }
    } else if (!WriteDataFile(StructureFilePath(), FormatPlainStructData(record))) {
        result.failedPath = StructureFilePath();
        return result;
    }
    result.structureSaved = true;
    const std::string folder = EnterProjectFolder();
    const std::string name = SideCopyName(docType);
    if (folder.empty() || !WriteDataFile(name, FormatSideCopy(record, docType)))
        result.failedPath = (folder.empty() ? g_projectBasePath + "\\" : folder) + name;
    return result;
}
