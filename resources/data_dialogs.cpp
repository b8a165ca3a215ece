// Dialogs of the project data: the five structure dimension dialogs, the
// materials and the top- and bottom-slab loads, with the sizes of the
// dimension dialogs' sketch bitmaps.
#include <vector>

#include "core/field_labels.h"
#include "core/struct_data_ranges.h"
#include "platform/dialog_template.h"
#include "resources/control_builders.h"
#include "resources/resources.h"

namespace zum::resources {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::IDC_STATIC;

namespace {

// The labels share IDC_STATIC, so a static that must be found by id at run time is built with C
// and an id of its own instead.
ControlTemplate Label(const char* text, unsigned style = 0) { return C(IDC_STATIC, ControlKind::Static, text, style); }
ControlTemplate Edit(int id, unsigned style = 0) { return C(id, ControlKind::Edit, "", style); }
// C knows nothing of list entries, so they are added to the finished control; the style still goes
// through C.
ControlTemplate DropList(int id, std::vector<std::string> items, unsigned style = 0) {
    ControlTemplate c = C(id, ControlKind::DropList, "", style);
    c.items = std::move(items);
    return c;
}
ControlTemplate Group(const char* text) { return C(IDC_STATIC, ControlKind::GroupBox, text); }
// Taking a braced list lets a label and its field go in with one call, which keeps them next to
// each other.
void Add(std::vector<ControlTemplate>& controls, std::initializer_list<ControlTemplate> more) {
    controls.insert(controls.end(), more);
}

// ---- structure dimensions ----

// The dialog kinds: dialogs 131, 130, 134 and 148 share their labels;
// dialog 119 (two unequal spans) has labels of its own.
enum DimensionDialog { kOneSpan, kTwoSpans, kThreeSpans, kFourSpans, kTwoUnequal };

// The kind is the index into the table, so both must keep the same order: kFourSpans is 3 and
// finds BridgeType::FourSpans as the fourth entry. A new kind needs an entry here too, or the read
// runs past the end.
BridgeType TypeOf(DimensionDialog kind) {
    static const BridgeType kTypes[] = {BridgeType::OneSpan, BridgeType::TwoSpans, BridgeType::ThreeSpans,
                                        BridgeType::FourSpans, BridgeType::TwoUnequalSpans};
    return kTypes[kind];
}

// Appends the label and edit of one dimension, with the wording that fits the dialog kind; one,
// two and three spans share the regular wording.
void AddEdit(std::vector<ControlTemplate>& controls, DimensionDialog kind, int id) {
    // An id without an entry in the label table is skipped silently, so a mistyped id in the lists
    // below shows only as a field that is absent from the dialog.
    const StructFieldLabels* field = StructFieldLabelsOfControl(id);
    if (!field) return;
    const char* label = kind == kTwoUnequal  ? field->unequal
                        : kind == kFourSpans ? field->fourSpans
                                             : field->regular;
    // The right span of two unequal spans follows from L and L1.
    const unsigned style = kind == kTwoUnequal && id == 1029 ? unsigned{platform::CS_READONLY} : 0u;
    // A field with no wording for this kind still gets its edit, behind an empty label; the null
    // pointer must not reach the text.
    Add(controls, {Label(label ? label : ""), Edit(id, style)});
}

// Lays out one dimension dialog: sketch title and picture, the dimension edits, then the lists and
// buttons common to the five kinds.
void RegisterDimensionDialog(int id, const char* caption, DimensionDialog kind, int bitmap, const char* sketchTitle) {
    std::vector<ControlTemplate> controls;
    Add(controls, {Label(sketchTitle), Picture(IDC_STATIC, bitmap)});
    // Two unequal spans name their edits by hand, in groups, while the other kinds take theirs
    // from kStructFieldLabels in table order. A new field in that table therefore appears by
    // itself in the regular dialogs that have it, but has to be added here by id.
    if (kind == kTwoUnequal) {
        // Shared values, the left span, the middle wall, the right span.
        for (int edit : {1012, 1013, 1021, 1023}) AddEdit(controls, kind, edit);
        controls.push_back(Group("左跨框架数据"));
        for (int edit : {1275, 1276, 1328, 1022, 1200, 1231, 1202, 1233}) AddEdit(controls, kind, edit);
        AddEdit(controls, kind, 1329);
        controls.push_back(Group("右跨框架数据"));
        // Runs parallel to the left span's list, position by position: 1277 answers to 1275, 1029
        // to 1022 and 1234 to 1233. Keep the two lists in step.
        for (int edit : {1277, 1278, 1330, 1029, 1201, 1232, 1203, 1234}) AddEdit(controls, kind, edit);
        for (int edit : {1036, 1037, 1038}) AddEdit(controls, kind, edit);
    } else {
        // TypeHasField decides by bridge type, not dialog kind, hence the conversion through
        // TypeOf.
        for (const StructFieldLabels& f : kStructFieldLabels)
            if (TypeHasField(TypeOf(kind), f.field)) AddEdit(controls, kind, f.controlId);
    }
    // Only the wording of two labels depends on this: main bars for unequal spans, distribution
    // bars otherwise. The lists 1040 and 1042 keep their ids and entries in all kinds.
    const bool unequal = kind == kTwoUnequal;
    Add(controls, {
                      Label(unequal ? "顶板底板受力筋布置方式" : "顶板底板构造筋布置方式"),
                      DropList(1040, {"零正交(Z0)", "正交(ZH)", "斜交(XE)"}),
                      Label("钢筋数量统计方式"),
                      DropList(1041, {"每延米(MI)", "全长(Q)"}),
                      Label(unequal ? "受力筋放置" : "构造筋放置"),
                      DropList(1042, {"主筋外(Y)", "主筋内(N)"}),
                      Label("注：本对话框内数据长度单位均为毫米"),
                      C(1, ControlKind::Button, "确定", platform::CS_DEFAULT),
                      C(2, ControlKind::Button, "取消"),
                  });
    platform::RegisterDialogTemplate(DialogTemplate{id, caption, controls});
}

// ---- materials ----

const char* const kLineLoadLabel = "线上均布荷载重(kN/m²)(含轨道、道床及顶板上全部填土)";

// The labels tell the user which unit to type, and nothing here converts, so changing a unit in a
// label alone would change the meaning of the number. Unlike the dimension dialogs, there is no
// button 2. Ids such as 1036 to 1038 also occur in the dimension dialogs, for other quantities.
void RegisterMaterialDialog() {
    const unsigned hidden = platform::CS_HIDDEN;
    std::vector<ControlTemplate> controls;
    // The units' squares are written as one character: a "2" of its own
    // would not stay raised beside the text in every layout.
    Add(controls, {Label("地基土的抗力系数(KPa/m²)"), Edit(1014)});
    Add(controls, {Label("混凝土弹性模量(MPa)"), Edit(1016)});
    Add(controls, {Label("混 凝 土 泊 松 比"), Edit(1015)});
    // In metres, whereas the dimension dialogs take their lengths in millimetres.
    Add(controls, {Label("轨底至顶板轴线距离(m)"), Edit(1013)});
    Add(controls, {Label("路基填土的内摩擦角系数"), Edit(1012)});
    // The hidden style has to go to both the label and the edit, otherwise one of the pair would
    // stay visible alone.
    Add(controls, {Label("中孔汽车及填土均布荷载强度(kN/m²)", hidden), Edit(1011, hidden)});
    Add(controls, {Label("边孔汽车及填土均布荷载强度(kN/m2)", hidden), Edit(1004, hidden)});
    Add(controls, {Label("钢筋容许应力(MPa)"), Edit(1005)});
    Add(controls, {Label("弯曲受压混凝土的容许应力(MPa)"), Edit(1007)});
    Add(controls, {Label("无箍筋、斜筋主拉力容许应力(MPa)"), Edit(1009)});
    Add(controls, {Label("由混凝土承受的主拉力容许应力(MPa)"), Edit(1010)});
    Add(controls, {Label("有箍筋、斜筋主拉力容许应力(MPa)"), Edit(1008)});
    Add(controls, {Label("建筑物所在地温差(度)"), Edit(1035)});
    // Applied as a pressure over the whole top slab, the only load above the
    // slab's own weight: the analysis adds no weight of fill, so the value
    // must hold track, ballast and any fill over the slab.
    Add(controls, {Label(kLineLoadLabel), Edit(1036)});
    Add(controls, {Label("钢筋弹性模量与混凝土变形模量比"), Edit(1037)});
    Add(controls, {Label("箍筋直径(cm)", hidden), Edit(1038, hidden)});
    controls.push_back(C(1, ControlKind::Button, "确　定", platform::CS_DEFAULT));
    platform::RegisterDialogTemplate(DialogTemplate{195, "材料特性", controls});
}

// ---- loads ----

const std::vector<std::string> kLoadingCases = {"单线加载（单车道）", "双线加载（双车道）", "三车道", "四车道"};

void RegisterTopLoadDialog() {
    // Here off both hides and disables; in the bottom-load dialog the same name only disables.
    const unsigned off = platform::CS_HIDDEN | platform::CS_DISABLED;
    const unsigned hidden = platform::CS_HIDDEN;
    std::vector<ControlTemplate> controls;
    // Analysis options that keep the values of the file.
    Add(controls,
        {Label("计算单筋和双筋情况", hidden), DropList(1030, {"计算单筋", "计算单筋和双筋", "计算双筋"}, off)});
    Add(controls, {Label("单线全跨加载点数", hidden), DropList(1033, {"奇数", "偶数"}, off)});
    Add(controls, {Label("斜板与框构计算选择", hidden), DropList(1032, {"框构", "斜板"}, off)});
    Add(controls, {Label("剪力计算方式", hidden), DropList(1027, {"不算剪力", "剪力"}, off)});
    // Hidden but not disabled, unlike the six other option lists around it.
    Add(controls, {Label("配筋计算方式", hidden), DropList(1031, {"按正交配筋", "按斜交配筋"}, hidden)});
    Add(controls, {Label("有限元计算方式", hidden), DropList(1028, {"按节点计算", "按单元计算"}, off)});
    Add(controls, {Label("轴力计算方式", hidden), DropList(1025, {"算弯矩及轴力", "只算轴力"}, off)});
    // The live load.
    Add(controls, {Label("加载情况"), DropList(1024, kLoadingCases)});
    // The index of a load differs from the bottom-slab list, though both have 13 entries: ZK
    // stands only here, at 2, and moves the following ones up. The concentrated load is 4 here but
    // 3 there, and entry 12 is highway class II here but pedestrians there.
    Add(controls, {Label("设计荷载"),
                   DropList(1163, {"中活载(22t轴重)", "提速活载( 25t轴重)", "ZK标准活载", "特种轴重活载", "集中荷载",
                                   "汽车10级荷载", "汽车15级荷载", "汽车20级荷载", "汽车超20级荷载", "城-A级汽车荷载",
                                   "城-B级汽车荷载", "公路I级荷载", "公路II级荷载"})});
    Add(controls, {Label("轴重(集中荷载)(KN)"), Edit(1000)});
    // This static and the next have ids of their own, so that they can be addressed together with
    // their edits.
    Add(controls, {C(1164, ControlKind::Static, "轴  距(m)", hidden), Edit(1001, hidden)});
    Add(controls, {C(1165, ControlKind::Static, "线间距(m)", hidden), Edit(1002, hidden)});
    controls.push_back(C(1, ControlKind::Button, "确  定", platform::CS_DEFAULT));
    platform::RegisterDialogTemplate(DialogTemplate{197, "顶板荷载特性", controls});
}

std::vector<std::string> BottomDesignLoads(const char* highway1, const char* highway2) {
    return {"中活载(22t轴重)", "提速活载( 25t轴重)", "特种轴重活载",   "集中荷载",       "汽车10级荷载", "汽车15级荷载",
            "汽车20级荷载",    "汽车超20级荷载",     "城-A级汽车荷载", "城-B级汽车荷载", highway1,       highway2,
            "孔跨内行人"};
}

void RegisterBottomLoadDialog() {
    // Fields marked off stay visible but greyed, and have to be enabled at run time before they
    // take input.
    const unsigned off = platform::CS_DISABLED;
    const unsigned hidden = platform::CS_HIDDEN;
    std::vector<ControlTemplate> controls;
    // Values that only pass through the file.
    Add(controls, {Label("箍筋直径(cm)", hidden), Edit(1038, hidden)});
    Add(controls, {Label("轨底至顶板轴线距离(m)", hidden), Edit(1013, hidden)});
    Add(controls, {Label("线上均布荷载重(kN/m²)", hidden), Edit(1036, hidden)});

    controls.push_back(Group("中孔荷载特性"));
    Add(controls, {Label("加载情况"), DropList(1024, kLoadingCases)});
    Add(controls, {Label("设计荷载"), DropList(1163, BottomDesignLoads("公路I级荷载", "公路II级荷载"))});
    // The axle load is 1178 here, not 1000 as in the top-load dialog, while the two spacings keep
    // 1001 and 1002.
    Add(controls, {Label("轴重(集中荷载)(KN)"), Edit(1178, off)});
    Add(controls, {C(1164, ControlKind::Static, "轴  距(m)"), Edit(1001, off)});
    Add(controls, {C(1165, ControlKind::Static, "线间距(m)"), Edit(1002, off)});
    Add(controls, {C(1183, ControlKind::CheckBox, "底板上覆土厚(m)"), Edit(1182, off)});

    controls.push_back(Group("三四孔跨的 边孔荷载特性"));
    // In the side-span block the two lists start disabled as well, while those of the middle span
    // can be used at once.
    Add(controls, {Label("加载情况"), DropList(1026, kLoadingCases, off)});
    Add(controls, {Label("设计荷载"), DropList(1166, BottomDesignLoads("公路1级荷载", "公路2级荷载"), off)});
    Add(controls, {Label("轴重(集中荷载)(KN)"), Edit(1003, off)});
    // The ids run backwards compared with the middle span: axle spacing is static 1168 with edit
    // 1005, track spacing static 1167 with edit 1004.
    Add(controls, {C(1168, ControlKind::Static, "轴  距(m)"), Edit(1005, off)});
    Add(controls, {C(1167, ControlKind::Static, "线间距(m)"), Edit(1004, off)});
    Add(controls, {C(1184, ControlKind::CheckBox, "底板上覆土厚(m)"), Edit(1006, off)});

    controls.push_back(C(1, ControlKind::Button, "确  定", platform::CS_DEFAULT));
    platform::RegisterDialogTemplate(DialogTemplate{162, "底板荷载特性", controls});
}

}  // namespace

void InstallDataDialogs() {
    // Dialog and bitmap numbers are separate series that happen to cross: dialog 131 shows bitmap
    // 134, and dialog 134 shows bitmap 131. A bitmap named in these calls also needs its size in
    // the loop at the end.
    RegisterDimensionDialog(131, "单跨地道桥结构尺寸数据", kOneSpan, 134, "单跨地道桥半框架构造图");
    RegisterDimensionDialog(130, "双跨地道桥结构尺寸数据", kTwoSpans, 133, "双跨地道桥半框架构造图");
    RegisterDimensionDialog(134, "三跨地道桥结构尺寸数据", kThreeSpans, 131, "三跨地道桥半框架构造图");
    RegisterDimensionDialog(148, "四跨地道桥结构尺寸数据", kFourSpans, 155, "四跨地道桥半框架构造图");
    // Has the same caption and sketch title as dialog 130, so only the number tells the two apart.
    RegisterDimensionDialog(119, "双跨地道桥结构尺寸数据", kTwoUnequal, 160, "双跨地道桥半框架构造图");
    RegisterMaterialDialog();
    RegisterTopLoadDialog();
    RegisterBottomLoadDialog();

    // Sketches of the half frame beside the dimension dialogs.
    for (int bitmap : {131, 133, 134, 155, 160}) platform::RegisterBitmap(bitmap, 360, 300);
}

}  // namespace zum::resources
