#include "core/struct_data_ranges.h"

#include <algorithm>
#include <cmath>

#include "core/bar_bending.h"
#include "core/field_labels.h"
#include "core/number_file.h"
#include "platform/file_system.h"
#include "platform/format.h"

namespace fr = field_ranges;
using R = StructDataRecord;

const StructField kStructFields[24] = {
    {&R::AF, "AF", fr::kCrossingAngle_deg, 1, 2},  {&R::B, "B", fr::kBridgeWidth_mm, 1, 2},
    {&R::L, "L", fr::kSpanLength_mm, 1, 2},        {&R::H, "H", fr::kFrameHeight_mm, 1, 2},
    {&R::D1, "D1", fr::kSlabThickness_mm, 2, 3},   {&R::D2, "D2", fr::kSlabThickness_mm, 2, 3},
    {&R::D3, "D3", fr::kSlabThickness_mm, 0, 3},   {&R::D4, "D4", fr::kSlabThickness_mm, 0, 3},
    {&R::H1, "H1", fr::kWallThickness_mm, 2, 3},   {&R::H2, "H2", fr::kWallThickness_mm, 2, 3},
    {&R::H3, "H3", fr::kWallThickness_mm, 2, 3},   {&R::L1, "L1", fr::kSpanLength_mm, 2, 3},
    {&R::L2, "L2", fr::kSpanLength_mm, 2, 3},      {&R::A1, "A1", fr::kHaunchLength_mm, 3, 4},
    {&R::B1, "B1", fr::kHaunchHeight_mm, 3, 4},    {&R::A2, "A2", fr::kHaunchLength_mm, 3, 4},
    {&R::B2, "B2", fr::kHaunchHeight_mm, 3, 4},    {&R::A3, "A3", fr::kHaunchLength_mm, 3, 4},
    {&R::B3, "B3", fr::kHaunchHeight_mm, 3, 4},    {&R::A4, "A4", fr::kHaunchLength_mm, 0, 4},
    {&R::B4, "B4", fr::kHaunchHeight_mm, 0, 4},    {&R::ZB, "ZB", fr::kBarSpacing_mm, 4, 5},
    {&R::ZD, "ZD", fr::kBarSpacing_mm, 4, 5},      {&R::HC, "HC", fr::kCover_mm, 4, 5},
};

const StructField kStructScaleField = {&R::Scale, "比例尺", fr::kStructureScale, 1, 2};

namespace {

const StructField* FieldOf(double R::*field) {
    for (const StructField& f : kStructFields)
        if (f.field == field) return &f;
    return nullptr;
}

// The shortest clear opening of a span, mm: 1 m, as the span's own range.
constexpr double kMinClear_mm = fr::kSpanLength_mm.lo;

}  // namespace

bool TypeHasField(BridgeType type, double R::*f) {
    if (f == &R::D3 || f == &R::D4 || f == &R::A4 || f == &R::B4) return type == BridgeType::TwoUnequalSpans;
    if (f == &R::H2) return type != BridgeType::OneSpan && type != BridgeType::None;
    if (f == &R::H3) return type == BridgeType::FourSpans || type == BridgeType::TwoUnequalSpans;
    // L1 of three and four spans is derived from L and L2; the rule on the
    // edge spans' clear opening checks it.
    if (f == &R::L1) return type == BridgeType::TwoUnequalSpans;
    if (f == &R::L2 || f == &R::A2 || f == &R::B2)
        return type == BridgeType::ThreeSpans || type == BridgeType::FourSpans || type == BridgeType::TwoUnequalSpans;
    return true;
}

StructRangeBreak FirstStructRangeBreak(const StructDataRecord& r, BridgeType type) {
    StructRangeBreak broken;
    const auto breaks = [&](double R::*field, ValueRange range) {
        const double value = r.*field;
        if (range.Holds(value)) return false;
        broken.field = FieldOf(field);
        broken.value = value;
        broken.range = range;
        return true;
    };
    for (const StructField& f : kStructFields)
        if (TypeHasField(type, f.field) && breaks(f.field, f.range)) return broken;
    if (type == BridgeType::None) return broken;

    // Clear openings, each with the field that sets it: the frame length L
    // (or a span's own length) must leave the walls and 1 m between them.
    // Axis to axis an edge span is L1 - H1 / 2, so its clear opening is
    // L1 - H1 - H2 / 2.
    const auto atLeast = [&](double R::*field, double lo) {
        ValueRange range = FieldOf(field)->range;
        range.lo = std::max(range.lo, lo);
        return breaks(field, range);
    };
    const auto atMost = [&](double R::*field, double hi) {
        ValueRange range = FieldOf(field)->range;
        range.hi = std::min(range.hi, hi);
        return breaks(field, range);
    };
    const double m = kMinClear_mm;
    double edgeClear = 0, middleClear = 0;  // the openings the haunches must fit
    switch (type) {
        case BridgeType::OneSpan:
            if (atLeast(&R::L, 2 * r.H1 + m)) return broken;
            edgeClear = middleClear = r.L - 2 * r.H1;
            break;
        case BridgeType::TwoSpans:
            if (atLeast(&R::L, 2 * r.H1 + r.H2 + 2 * m)) return broken;
            edgeClear = middleClear = r.L / 2 - r.H1 - r.H2 / 2;
            break;
        case BridgeType::ThreeSpans:
            if (atLeast(&R::L2, r.H2 + m) || atLeast(&R::L, r.L2 + 2 * (r.H1 + r.H2 / 2 + m))) return broken;
            edgeClear = (r.L - r.L2) / 2 - r.H1 - r.H2 / 2;
            middleClear = r.L2 - r.H2;
            break;
        case BridgeType::FourSpans:
            if (atLeast(&R::L2, r.H2 / 2 + r.H3 / 2 + m) || atLeast(&R::L, 2 * r.L2 + 2 * (r.H1 + r.H2 / 2 + m)))
                return broken;
            edgeClear = (r.L - 2 * r.L2) / 2 - r.H1 - r.H2 / 2;
            middleClear = r.L2 - r.H2 / 2 - r.H3 / 2;
            break;
        case BridgeType::TwoUnequalSpans: {
            // The right span L2 (what the left leaves of the frame, as the
            // dialog derives it) must open 1 m between its walls too.
            if (atLeast(&R::L1, r.H1 + r.H2 / 2 + m) || atLeast(&R::L2, r.H3 + r.H2 / 2 + m) ||
                atLeast(&R::L, r.L1 + r.H3 + r.H2 / 2 + m))
                return broken;
            edgeClear = r.L1 - r.H1 - r.H2 / 2;
            middleClear = r.L2 - r.H3 - r.H2 / 2;
            break;
        }
        default: break;
    }
    // The spans from wall axis to wall axis within what the analysis takes,
    // each with the field that sets it: the frame length for one and two
    // equal spans and for the edge spans of three and four, L2 for a middle
    // span, L1 and L2 for two unequal spans.
    const double s = fr::kAxisSpan_mm.hi;
    switch (type) {
        case BridgeType::OneSpan:
            if (atMost(&R::L, s + r.H1)) return broken;
            break;
        case BridgeType::TwoSpans:
            if (atMost(&R::L, 2 * s + r.H1)) return broken;
            break;
        case BridgeType::ThreeSpans:
        case BridgeType::FourSpans: {
            const int middle = type == BridgeType::ThreeSpans ? 1 : 2;
            if (atMost(&R::L2, s) || atMost(&R::L, middle * r.L2 + 2 * s + r.H1)) return broken;
            // The edge span L1 is written as derived: the frame adds up to
            // 2 L1 + (n - 2) L2 = L, to the whole millimetre it is written in.
            const double derived = (r.L - middle * r.L2) * 0.5;
            if (!(std::fabs(r.L1 - derived) <= 0.5 + 1e-6)) {
                broken.field = FieldOf(&R::L1);
                broken.value = r.L1;
                broken.range = ValueRange{derived, derived, false, false, "L1"};
                broken.derivedAs = middle == 1 ? "(L - L2) / 2" : "(L - 2 L2) / 2";
                return broken;
            }
            break;
        }
        case BridgeType::TwoUnequalSpans:
            if (atMost(&R::L1, s + r.H1 / 2) || atMost(&R::L2, s + r.H3 / 2)) return broken;
            break;
        default: break;
    }
    // Clear heights: the slabs must leave 1 m between them.
    const double m_h = fr::kFrameHeight_mm.lo;
    if (atLeast(&R::H, r.D1 + r.D2 + m_h)) return broken;
    if (type == BridgeType::TwoUnequalSpans && atLeast(&R::H, r.D3 + r.D4 + m_h)) return broken;
    const double leftHeight = r.H - r.D1 - r.D2;
    const double rightHeight = type == BridgeType::TwoUnequalSpans ? r.H - r.D3 - r.D4 : leftHeight;

    // Haunches: a haunch stands at each end of its span, so no longer than
    // half the clear opening, and no higher than half the clear height. A
    // bottom boss runs A3 (A4) along the slab and slopes down over its
    // height B3 (B4): the two take half the opening at most.
    // One span: the cranked slab bars bend up (down) 250 mm past the end of
    // the haunch (boss) and take two 45 degree bends of the thickest bar
    // there, at each end; the straight piece between the two cranks must
    // remain, so the haunch and the boss with its slope end that far short
    // of mid-span. The message gives that one upper end.
    double haunchEnd = edgeClear / 2;
    if (type == BridgeType::OneSpan)
        haunchEnd = std::floor(haunchEnd - zum::core::kCrankPastHaunch_mm -
                               2 * zum::core::Bend45Setback(fr::kBarDiameter_mm.hi));
    if (atMost(&R::A1, haunchEnd) || atMost(&R::B1, leftHeight / 2) || atMost(&R::B3, leftHeight / 2) ||
        atMost(&R::A3, haunchEnd - r.B3))
        return broken;
    if (TypeHasField(type, &R::A2) && (atMost(&R::A2, middleClear / 2) || atMost(&R::B2, rightHeight / 2)))
        return broken;
    if (type == BridgeType::TwoUnequalSpans &&
        (atMost(&R::B4, rightHeight / 2) || atMost(&R::A4, middleClear / 2 - r.B4)))
        return broken;

    // A top haunch with a height runs at least its height over the steepest
    // slope along the slab: its length's range then starts there and no
    // longer takes 0.
    const auto longEnough = [&](double R::*length, double R::*height, double end) {
        if (!(r.*height > 0)) return false;
        ValueRange range = FieldOf(length)->range;
        range.lo = std::ceil(r.*height / fr::kSteepestHaunchSlope);
        range.hi = std::min(range.hi, end);
        range.zeroAllowed = false;
        return breaks(length, range);
    };
    if (longEnough(&R::A1, &R::B1, haunchEnd)) return broken;
    if (TypeHasField(type, &R::A2) && longEnough(&R::A2, &R::B2, middleClear / 2)) return broken;
    return broken;
}

StructRangeBreak StructScaleBreak(const StructDataRecord& r) {
    StructRangeBreak broken;
    if (kStructScaleField.range.Holds(r.Scale)) return broken;
    broken.field = &kStructScaleField;
    broken.value = r.Scale;
    broken.range = kStructScaleField.range;
    return broken;
}

int StructFieldPosition(BridgeType type, double R::*field) {
    const bool versioned = type == BridgeType::TwoUnequalSpans;
    const std::initializer_list<double R::*> line1 = {&R::Scale, &R::AF, &R::B, &R::L, &R::H};
    const std::initializer_list<double R::*> plain2 = {&R::D1, &R::D2, &R::H1, &R::H2, &R::H3, &R::L1, &R::L2};
    const std::initializer_list<double R::*> versioned2 = {&R::D1, &R::D2, &R::D3, &R::D4, &R::H1,
                                                           &R::H2, &R::H3, &R::L1, &R::L2};
    const std::initializer_list<double R::*> plain3 = {&R::A1, &R::B1, &R::A2, &R::B2, &R::A3, &R::B3};
    const std::initializer_list<double R::*> versioned3 = {&R::A1, &R::B1, &R::A2, &R::B2,
                                                           &R::A3, &R::B3, &R::A4, &R::B4};
    const std::initializer_list<double R::*> codeLine = {&R::ZB, &R::ZD, &R::HC};
    for (const auto& line : {line1, versioned ? versioned2 : plain2, versioned ? versioned3 : plain3, codeLine}) {
        int k = 1;
        for (double R::*x : line) {
            if (x == field) return k;
            ++k;
        }
    }
    return 0;
}

std::string StructRangeMessage(const std::string& path, BridgeType type, const StructRangeBreak& broken) {
    const StructField& f = *broken.field;
    const int line = type == BridgeType::TwoUnequalSpans ? f.versionedLine : f.plainLine;
    const int position = StructFieldPosition(type, f.field);
    if (broken.derivedAs)
        return OutOfRangeLineMessage(
            path, line,
            platform::StrFormat("第%d个数 %s = %.10g 与框架尺寸不符：应为 %s = %.10g", position, f.symbol, broken.value,
                                broken.derivedAs, broken.range.lo));
    ValueRange named = broken.range;
    named.name = StructFieldLabel(type, f.field);
    // Nothing but a hand or damage puts another scale there; the dimension
    // dialog's OK writes it back as 75.
    const char* mend = f.field == &R::Scale ? "，结构尺寸数据对话框总是写入 75，在该对话框中按“确定”即可改正" : "";
    return OutOfRangeLineMessage(path, line, OutOfRangeDetail(position, broken.value, named) + mend);
}

const char* BridgeTypeName(BridgeType type) {
    switch (type) {
        case BridgeType::OneSpan: return "单跨";
        case BridgeType::TwoSpans: return "双跨等跨";
        case BridgeType::ThreeSpans: return "三跨";
        case BridgeType::FourSpans: return "四跨";
        case BridgeType::TwoUnequalSpans: return "双跨不等跨";
        default: return "未设置";
    }
}

StructTypeMismatch PlainLayoutTypeMismatch(const StructDataRecord& r, BridgeType type) {
    StructTypeMismatch mismatch;
    if (type == BridgeType::None || type == BridgeType::TwoUnequalSpans) return mismatch;
    // The fields by which the plain layout's types differ, in file order;
    // L1 is written (derived) for three and four spans only.
    for (double R::*field : {&R::H2, &R::H3, &R::L1, &R::L2, &R::A2, &R::B2}) {
        // L1 of three and four spans is derived; the rule that the frame
        // adds up holds it.
        const bool derived = field == &R::L1 && (type == BridgeType::ThreeSpans || type == BridgeType::FourSpans);
        if (derived || TypeHasField(type, field) == (r.*field != 0)) continue;
        mismatch.field = FieldOf(field);
        mismatch.value = r.*field;
        break;
    }
    if (!mismatch) return mismatch;
    // The type the file was written for: the centre wall only four spans
    // have, an edge or middle span three and four, a middle wall every type
    // of more than one span. A file of the project's own type with a field
    // missing is left to the ranges, which name the field.
    mismatch.writtenFor = r.H3 != 0                 ? BridgeType::FourSpans
                          : r.L2 != 0 || r.L1 != 0 ? BridgeType::ThreeSpans
                          : r.H2 != 0               ? BridgeType::TwoSpans
                                                    : BridgeType::OneSpan;
    if (mismatch.writtenFor == type) return StructTypeMismatch{};
    return mismatch;
}

std::string StructTypeMismatchMessage(const std::string& path, BridgeType type, const StructTypeMismatch& mismatch) {
    std::string evidence;
    if (mismatch.field) {
        const StructField& f = *mismatch.field;
        evidence = platform::StrFormat("（第%d行第%d个数 %s = %.10g，%s%s）", f.plainLine, StructFieldPosition(type, f.field),
                                       f.symbol, mismatch.value, BridgeTypeName(type),
                                       mismatch.value != 0 ? "没有此项，应为 0" : "应有此项");
    } else {
        evidence = "（第1行为文件头“ZUMJG V5.0”）";
    }
    return platform::StrFormat(
        "结构尺寸数据文件：\n%s\n是按“%s”写的，与项目的孔跨类型“%s”不符%s。\n"
        "请在“孔跨设置”中选择“%s”，或在“结构尺寸数据”中按“%s”重新输入尺寸。",
        platform::NativePath(path).c_str(), BridgeTypeName(mismatch.writtenFor), BridgeTypeName(type), evidence.c_str(),
        BridgeTypeName(mismatch.writtenFor), BridgeTypeName(type));
}
