#include "app/dimension_data.h"

#include "core/project_globals.h"
#include "core/project_paths.h"
#include "platform/format.h"

using platform::StrFormat;

StructDataRecord DimensionDataForType(const StructDataRecord& entered, BridgeType type) {
    StructDataRecord r = entered;
    r.Scale = 75;
    if (type == BridgeType::ThreeSpans) r.L1 = (r.L - r.L2) * 0.5;
    if (type == BridgeType::FourSpans) r.L1 = (r.L - 2 * r.L2) * 0.5;
    // The right span of two unequal spans is what the left leaves, also
    // when L changed after L1 was entered.
    if (type == BridgeType::TwoUnequalSpans) r.L2 = r.L - r.L1;
    r.reserved1 = r.reserved2 = 0;
    if (type != BridgeType::TwoUnequalSpans) r.D3 = r.D4 = r.A4 = r.B4 = 0;
    if (type == BridgeType::OneSpan) r.H2 = 0;
    if (type <= BridgeType::ThreeSpans) r.H3 = 0;
    if (type <= BridgeType::TwoSpans) r.L1 = r.L2 = r.A2 = r.B2 = 0;
    return r;
}

std::string SideCopyName(BridgeType type) { return StrFormat("%dpjs.txt", SpanCountOf(type)); }

std::string FormatSideCopy(const StructDataRecord& r, BridgeType type) {
    const std::string line1 = FormatStructDataLine1(r);
    switch (type) {
        case BridgeType::OneSpan:
            return line1 +
                   StrFormat("%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%.0lf\n", r.D1, r.D2, r.H1, r.A1, r.B1, r.A3, r.B3) +
                   StrFormat("%.0lf,%.0lf,%.0lf,%s,%s,%s,420\n", r.ZB, r.ZD, r.HC, r.placementCode.c_str(),
                             r.countingCode.c_str(), r.arrangementCode.c_str());
        case BridgeType::TwoSpans:
            return line1 +
                   StrFormat("%.0lf,%.0lf,%.0lf,%.0lf\n%.0lf,%.0lf,%.0lf,%.0lf\n", r.D1, r.D2, r.H1, r.H2, r.A1, r.B1,
                             r.A3, r.B3) +
                   FormatStructCodeLine(r);
        case BridgeType::ThreeSpans:
            return line1 + StrFormat("%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n", r.D1, r.D2, r.H1, r.H2, r.L1, r.L2) +
                   StrFormat("%.0lf,%.0lf,%.0lf,%.0lf,%.0lf,%.0lf\n", r.A1, r.B1, r.A2, r.B2, r.A3, r.B3) +
                   FormatStructCodeLine(r);
        case BridgeType::TwoUnequalSpans: return FormatVersionedStructBody(r);
        default: return FormatPlainStructData(r);
    }
}

DimensionSaveResult SaveDimensionData(const StructDataRecord& record, BridgeType type) {
    DimensionSaveResult result;
    if (type == BridgeType::TwoUnequalSpans) {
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
    const std::string name = SideCopyName(type);
    if (folder.empty() || !WriteDataFile(name, FormatSideCopy(record, type)))
        result.failedPath = (folder.empty() ? g_projectBasePath + "\\" : folder) + name;
    return result;
}
