/*
 * Connects the fields of a structure record with their dialog edits and labels by searching one
 * constant table. LabelsOf finds a row by its member pointer, StructFieldLabelsOfControl by its
 * edit number. StructFieldLabel takes the column that suits the bridge type and falls back to the
 * field's symbol. The returned pointers lead into constant data, so callers must not free them.
 */
#include "core/field_labels.h"

#include "core/struct_data_ranges.h"

namespace {

using R = StructDataRecord;

}  // namespace

// Both searches stop at the first match, so a field or control number may stand in one row only.
// The size is fixed at 24: with a row fewer, the last would be zero-filled and match control 0.
const StructFieldLabels kStructFieldLabels[24] = {
    {&R::AF, 1012, "桥交角(轴线间夹角.度)", "桥交角(轴线间夹角.度)", "桥交角(轴线间夹角.度)"},
    {&R::B, 1013, "正桥实际宽(B)", "正桥实际宽(B)", "正桥实际宽(B)"},
    {&R::L, 1021, "框架轮廓斜长(L)", "框架轮廓斜长(L)", "框架轮廓斜长(L)"},
    {&R::H, 1023, "框架轮廓高(H)", "框架轮廓高(H)", "框架轮廓斜高(H)"},
    {&R::D1, 1275, "框架顶板厚(D1)", "框架顶板厚(D1)", "顶板厚(D1)"},
    {&R::D2, 1276, "框架底板厚(D2)", "框架底板厚(D2)", "底板厚(D2)"},
    {&R::D3, 1277, nullptr, nullptr, "顶板厚(D3)"},
    {&R::D4, 1278, nullptr, nullptr, "底板厚(D4)"},
    {&R::H1, 1328, "框架边墙斜厚(H1)", "框架边墙斜厚(H1)", "框架左边墙斜厚(H1)"},
    {&R::H2, 1329, "框架中墙斜厚(H2)", "框架左(右)中墙斜厚(H2)", "框架中墙斜厚(H2)"},
    {&R::H3, 1330, nullptr, "框架中墙斜厚(H3)", "框架右边墙斜厚(H3)"},
    {&R::L1, 1022, nullptr, nullptr, "轮廓斜长(L1)"},
    {&R::L2, 1029, "框架中跨斜长(L2)", "框架中跨斜长(L2)", "轮廓斜长(L2)"},
    {&R::A1, 1200, "框架边跨顶板梗胁斜长(A1)", "框架边跨顶板梗胁斜长(A1)", "顶板梗胁长(A1)"},
    {&R::B1, 1231, "框架边跨顶板梗胁高(B1)", "框架边跨顶板梗胁高(B1)", "顶板梗胁高(B1)"},
    {&R::A2, 1201, "框架中跨顶板梗胁斜长(A2)", "框架中跨顶板梗胁斜长(A2)", "顶板梗胁长(A2)"},
    {&R::B2, 1232, "框架中跨顶板梗胁高(B2)", "框架中跨顶板梗胁高(B2)", "顶板梗胁高(B2)"},
    {&R::A3, 1202, "框架底板凸台斜长(A3)", "框架底板凸台斜长(A3)", "底板凸台斜长(A3)"},
    {&R::B3, 1233, "框架底板凸台高(B3)", "框架底板凸台高(B3)", "底板凸台高(B3)"},
    {&R::A4, 1203, nullptr, nullptr, "底板凸台斜长(A4)"},
    {&R::B4, 1234, nullptr, nullptr, "底板凸台高(B4)"},
    {&R::ZB, 1036, "板构造筋间距", "板构造筋间距", "板受力筋间距"},
    {&R::ZD, 1037, "墙构造筋间距", "墙构造筋间距", "墙受力筋间距"},
    {&R::HC, 1038, "净保护层厚", "净保护层厚", "净保护层厚"},
};

namespace {

const StructFieldLabels* LabelsOf(double R::*field) {
    for (const StructFieldLabels& f : kStructFieldLabels)
        if (f.field == field) return &f;
    return nullptr;
}

}  // namespace

const StructFieldLabels* StructFieldLabelsOfControl(int controlId) {
    for (const StructFieldLabels& f : kStructFieldLabels)
        if (f.controlId == controlId) return &f;
    return nullptr;
}

int DimensionDialogId(BridgeType type) {
    switch (type) {
        case BridgeType::OneSpan: return 131;
        case BridgeType::TwoSpans: return 130;
        case BridgeType::ThreeSpans: return 134;
        case BridgeType::FourSpans: return 148;
        case BridgeType::TwoUnequalSpans: return 119;
        default: return 0;
    }
}

int StructFieldControlId(double R::*field) {
    const StructFieldLabels* f = LabelsOf(field);
    return f ? f->controlId : 0;
}

const char* StructFieldLabel(BridgeType type, double R::*field) {
    const StructFieldLabels* f = LabelsOf(field);
    // Types other than FourSpans and TwoUnequalSpans read the regular column. H3 has no label
    // there, but is a middle wall in the fourSpans column and the right side wall in the unequal
    // one.
    const char* label = !f                                  ? nullptr
                        : type == BridgeType::TwoUnequalSpans ? f->unequal
                        : type == BridgeType::FourSpans       ? f->fourSpans
                                                              : f->regular;
    // A label alone is not enough: one to three spans share a column, so TypeHasField must also
    // accept the field for this type.
    if (label && TypeHasField(type, field)) return label;
    if (field == kStructScaleField.field) return kStructScaleField.symbol;
    for (const StructField& s : kStructFields)
        if (s.field == field) return s.symbol;
    // An unknown field gives an empty string, not nullptr, so the result can go straight into a
    // message.
    return "";
}

// Position 10 gives "设计荷载", position 6 has no row and gives nullptr. There is no fallback text as
// in StructFieldLabel, so callers must test the result.
const char* TopLoadLabel(int position) {
    for (const TopLoadFieldLabel& f : kTopLoadFieldLabels)
        if (f.position == position) return f.label;
    return nullptr;
}

