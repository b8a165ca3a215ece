#include "app/input_report.h"

#include <cstdio>

#include "core/data_file_lines.h"
#include "core/bottom_slab_intensity.h"
#include "core/bridge_type.h"
#include "core/load_files.h"
#include "core/material_data.h"
#include "core/project_file_checks.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/struct_data_file.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

using platform::StrFormat;
using platform::TextFile;

const char* const kReportNotWritten = "无法写入报告文件：\n%s";

namespace {

const char* const kStructureMissing = "结构尺寸数据不存在！";
const char* const kTopLoadMissing = "顶板荷载特性数据不存在！";
const char* const kMaterialMissing = "材料特性的数据不存在！\n必须输入，方可进行有限元计算、生成文件！";
const char* const kBottomLoadMissing = "底板荷载特性的数据不存在！";

const char* const kStructureLabels[21] = {
    "比例尺", "桥交角 AF(度)", "正桥实际宽 B(mm)", "框架轮廓斜长 L(mm)", "框架轮廓斜高H(mm)",
    "框架顶板厚 D1(mm)", "框架底板厚 D2(mm)", "框架边墙斜厚 H1(mm)", "框架中墙斜厚 H2(mm)",
    "框架中墙斜厚 H3(mm)", "框架边跨斜长(L1)(mm)", "框架中跨斜长(L2)(mm)", "框架边跨顶板梗胁长 A1 (mm)",
    "框架边跨顶板梗胁高 B1(mm)", "框架底板凸台斜长 A2(mm)", "框架底板凸台高 B2(mm)", "框架底板凸台斜长 A3(mm)",
    "框架底板凸台高 B3(mm)", "板受力筋间距 ZB(mm)", "墙受力筋间距 ZD(mm)", "净保护层厚 HC(mm)",
};

const char* const kDesignLoads[13] = {
    "中活载(22t轴重)", "提速活载( 25t轴重)", "ZK标准活载", "特种轴重活载", "集中荷载",
    "汽车10级荷载", "汽车15级荷载", "汽车20级荷载", "汽车超20级荷载", "城市A级荷载",
    "城市B级荷载", "公路I级荷载", "公路II级荷载",
};

// Whether value index i of the structure section is written for this span count.
bool StructureLineWritten(int i) {
    if (i == 10) return false;
    if (i == 9 || i == 11 || i == 14 || i == 15) return g_spanCount >= 3;
    if (i == 8) return g_spanCount >= 2;
    return true;
}

}  // namespace


std::string WriteInputReport() {
    // The report is composed in UTF-8 and written as GBK; what has been
    // composed reaches the file also when a data file turns out missing.
    std::string text;
    // A report that cannot be stored is said so: the file on disk is then
    // an earlier report and must not be shown as this one.
    auto finish = [&text](const char* message) {
        TextFile report(InputReportFilePath(), TextFile::Mode::Write);
        const bool written = report.IsOpen() && std::fputs(platform::Utf8ToGbk(text).c_str(), report) >= 0;
        const bool stored = report.Close() && written;
        // A missing data file is the message to show; that report is not shown either way.
        if (message) return std::string(message);
        if (!stored) {
            const std::string path = InputReportFilePath();
            return WithNotWrittenCause(StrFormat(kReportNotWritten, platform::NativePath(path).c_str()), path);
        }
        return std::string();
    };

    // Damaged project files are refused as the analysis refuses them, with
    // the same messages (file, line, value and rule), before anything is
    // written: the earlier report stays, and no report shows values the
    // analysis would not take.
    // The structure and top-load files are read once, here, and reported
    // from what was read.
    StructDataRecord s;
    TopLoadRecord top;
    const DataFileCheck structure = ReadCheckedStructData(g_projectBasePath, g_unequalSpans == 1, s);
    const DataFileCheck topLoad = ReadCheckedTopLoad(TopLoadFilePath(), top);
    for (const DataFileCheck& check :
         {structure, topLoad, CheckMaterialFile(MaterialFilePath()), CheckBottomLoadFile(BottomLoadFilePath())})
        if (check.Damaged()) return check.message;

    if (!structure.found) return finish(kStructureMissing);
    const double values[21] = {s.Scale, s.AF, s.B,  s.L,  s.H,  s.D1, s.D2, s.H1, s.H2, s.H3, s.L1,
                               s.L2,    s.A1, s.B1, s.A2, s.B2, s.A3, s.B3, s.ZB, s.ZD, s.HC};
    text += "结构尺寸数据\n";
    for (int i = 0; i < 21; ++i)
        if (StructureLineWritten(i)) text += StrFormat("%s  =  %lf\n", kStructureLabels[i], values[i]);
    const char* arrangement = s.arrangementCode == "Z0"   ? "零正交(Z0)"
                              : s.arrangementCode == "ZH" ? "正交(ZH)"
                                                          : "斜交(XE)";
    text += StrFormat("%s  =  %s\n", "顶板底板受力筋布置方式", arrangement);
    text += StrFormat("%s  =  %s\n", "钢筋数量统计方式", s.countingCode == "MI" ? "每延米(MI)" : "全长(Q)");
    text += StrFormat("%s  =  %s\n", "受力筋放置", s.placementCode == "Y" ? "主筋外(Y)" : "主筋内(N)");

    if (!topLoad.found) return finish(kTopLoadMissing);
    // Field 6 of the line, the live-load factor, is not shown.
    text += "荷载特性数据\n";
    text += StrFormat("%s  =  %s\n", "加载情况", top.loadingCase == 1 ? "单线加载" : "双线加载");
    text += StrFormat("%s  =  %s\n", "设计荷载",
                      top.designLoad >= 0 && top.designLoad <= 12 ? kDesignLoads[top.designLoad] : "");
    text += StrFormat("%s  =  %.4lf\n", "输入轴重(吨)", top.axleLoad);
    text += StrFormat("%s  =  %s\n", "轴力计算方式", top.axialMode == 1 ? "算弯矩及轴力" : "只算轴力");
    text += StrFormat("%s  =  %s\n", "剪力计算方式", top.shearMode == 1 ? "不算剪力" : "剪力");
    text += StrFormat("%s  =  %s\n", "斜板与框构计算选择", top.structureChoice == 1 ? "框构" : "斜板");
    text += StrFormat("%s  =  %s\n", "单线全跨加载点数", top.loadingPoints == 1 ? "奇数" : "偶数");
    text += StrFormat("%s  =  %s\n", "有限元计算方式", top.analysisMode == 1 ? "按节点计算" : "按单元计算");
    text += StrFormat("%s  =  %s\n", "计算单筋和双筋情况",
                      top.barCase == 0 ? "计算单筋" : top.barCase == 1 ? "计算单筋和双筋" : "计算双筋");
    text += StrFormat("%s  =  %s\n", "配筋计算方式", top.reinforcementMode == 1 ? "按正交配筋" : "按斜交配筋");

    MaterialValues cl{};
    if (!ReadMaterialFile(MaterialFilePath(), cl, MaterialReadMode::kScanned).found)
        return finish(kMaterialMissing);
    // The three lines, each from field 1.
    double c1[6] = {0, cl[0], cl[1], cl[2], cl[3], cl[4]};
    const double c2[6] = {0, cl[5], cl[6], cl[7], cl[8], cl[9]};
    const double c3[7] = {0, cl[10], cl[11], cl[12], cl[13], cl[14], cl[15]};
    if (c1[4] >= 15) c1[4] = 15;

    BottomLoadRecord bottom;
    if (!ReadBottomLoadRecord(BottomLoadFilePath(), bottom, LoadReadMode::kScanned).found)
        return finish(kBottomLoadMissing);
    const double b11 = bottom.stirrupDiameter;
    // Each span's intensity as the analysis loads it: two unequal spans each
    // take their own, the left one in the middle span's line, the right one
    // in the edge spans'.
    const char* firstLabel = "中孔汽车及填土均布荷载强度(t/m2)";
    const char* secondLabel = "边孔汽车及填土均布荷载强度(t/m2)";
    double first = bottom.middleIntensity, second = bottom.edgeIntensity;
    if (g_spanCount == 2 && CurrentBridgeType() == BridgeType::TwoUnequalSpans) {
        const UnequalSpanIntensities own = UnequalSpanIntensitiesOf(bottom, SpanGeometryOf(s));
        firstLabel = "左孔汽车及填土均布荷载强度(t/m2)";
        secondLabel = "右孔汽车及填土均布荷载强度(t/m2)";
        first = own.left;
        second = own.right;
    }
    const struct {
        const char* label;
        double value;
    } materials[16] = {
        {"钢筋容许应力(kg/cm2)", c2[3]},
        {"弯曲受压混凝土的容许应力(kg/cm2)", c2[4]},
        {"无箍筋、斜筋主拉力容许应力(kg/cm2)", c2[5]},
        {"由混凝土承受的主拉力容许应力(kg/cm2)", c3[1]},
        {"有箍筋、斜筋主拉力容许应力(kg/cm2)", c3[2]},
        {firstLabel, first},
        {"建筑物所在地温差(度)", c3[3]},
        {"钢筋与混凝土弹性模量之比", c3[5]},
        {secondLabel, second},
        {"地基土的抗力系数(t/m4)", c1[1]},
        {"轨底至顶板轴线距离(m)", c1[4]},
        {"混凝土弹性模量(t/m2)", c1[2]},
        {"混凝土泊桑比", c1[3]},
        {"路基填土的内摩擦角系数", c1[5]},
        // All the analysis lays on the top slab besides its own weight.
        {"线上均布荷载重(t/m2)(含轨道、道床及顶板上全部填土)", c3[4]},
        {"箍筋直径(cm)", b11},
    };
    text += "材料特性数据\n";
    for (const auto& m : materials) text += StrFormat("%s  =  %.4lf\n", m.label, m.value);
    return finish(nullptr);
}
