#include "design/ui/rebar_design_dlg.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "design/design_adequacy.h"
#include "design/distribution_check.h"
#include "design/ui/construct_bar_dlg.h"
#include "design/ui/section_bar_dlg.h"
#include "design/ui/sketchfram_sheet.h"
#include "platform/format.h"
#include "platform/message_box.h"

using zum::design::MemberGroup;

namespace zum::design {
const char* const kDistributionAreasMissing = "构造筋配筋面积数据被删除，请进行有限元计算！";
const char* const kAnalysisFirst = "先进行有限元计算，再来配筋！";
const char* const kNoStructureDimensions = "没有结构尺寸数据！";
const char* const kMainDiameterZero = "基本受力筋直径不能为零！";
const char* const kEnterStructureDataFirst = "请先输入结构数据文件！";
const char* const kDesignFileNotWritten = "无法写入文件：\n%s\n配筋设计没有全部保存。";
const char* const kDiameterNotListed = "%s为 %d 毫米，不是可用的钢筋直径！\n可用的直径(毫米)：%s";
const char* const kDesignShortAsk =
    "以下截面的钢筋面积小于有限元计算所需面积(平方毫米/米)：\n%s\n"
    "是否明知不足仍保存此配筋设计？\n(是：保存，图纸和检算报告注明；否：返回配筋设计)";
const char* const kShortRecordNotWritten = "无法写入文件：\n%s\n配筋不足的确认没有保存，绘图和检算将拒绝此设计。";
}  // namespace zum::design

using zum::design::kDistributionAreasMissing;
using zum::design::kAnalysisFirst;
using zum::design::kNoStructureDimensions;
using zum::design::kMainDiameterZero;
using zum::design::kEnterStructureDataFirst;
using zum::design::kDesignFileNotWritten;
using zum::design::kDiameterNotListed;
using zum::design::kDesignShortAsk;
using zum::design::kShortRecordNotWritten;

namespace {

constexpr int kTopSlabList = 1133;
constexpr int kBottomSlabList = 1134;
constexpr int kWallList = 1136;
constexpr int kMainDiameter = 1076;
constexpr int kN2Diameter = 1077;

int ListOf(MemberGroup group) {
    switch (group) {
        case MemberGroup::TopSlab: return kTopSlabList;
        case MemberGroup::BottomSlab: return kBottomSlabList;
        default: return kWallList;
    }
}

// The caption, by span count: one, two, three and four.
const char* CaptionFor(int spanCount) {
    static const char* const kCaptions[] = {"单跨地道桥配筋计算", "双跨地道桥配筋计算", "三跨地道桥配筋计算",
                                            "四跨地道桥配筋计算"};
    return kCaptions[spanCount >= 1 && spanCount <= 4 ? spanCount - 1 : 3];
}

template <typename T, typename Format>
std::string Joined(const std::vector<T>& items, const char* separator, Format format) {
    std::string text;
    for (const T& item : items) text += (text.empty() ? "" : separator) + format(item);
    return text;
}

}  // namespace

CRebarDesignDlg::CRebarDesignDlg(const zum::core::ProjectInputs* inputs) : Dialog(136) {
    OnClicked(1064, [this] { OnTopSlabBars(); });
    OnClicked(1065, [this] { OnBottomSlabBars(); });
    OnClicked(1066, [this] { OnWallBars(); });
    OnClicked(1067, [this] { OnShowSketch(); });
    OnClicked(1068, [this] { OnDistributionBars(); });
    for (int id = 1080; id <= 1085; ++id) OnEditChange(id, [this] { OnAuxDiameterChange(); });
    for (int id = 1070; id <= 1073; ++id) OnKillFocus(id, [this] { OnDistributionDiameterKillFocus(); });

    std::string fault;
    m_areaState = ReadRequiredAreas(&fault);
    if (m_areaState == -1) platform::AfxMessageBox(kDistributionAreasMissing, platform::MB_ICONINFORMATION);
    if (m_areaState == 0) {
        if (fault.empty())
            platform::AfxMessageBox(kAnalysisFirst, platform::MB_ICONINFORMATION);
        else
            platform::AfxMessageBox(fault);
        return;
    }
    if (!ReadStructureData(inputs)) platform::AfxMessageBox(kNoStructureDimensions, platform::MB_ICONINFORMATION);
    SetDefaultDiameters();
}

void CRebarDesignDlg::DoDataExchange(platform::DataExchange& dx) {
    dx.Int(1070, m_diaStirrup);
    dx.Int(1071, m_diaDistOuter);
    dx.Int(1072, m_diaDistInner);
    dx.Int(1073, m_diaDistWall);
    dx.Int(1074, m_diaHaunch);
    dx.Int(1075, m_diaCorner);
    dx.Int(1076, m_diaMain);
    dx.Int(1077, m_diaN2);
    dx.Int(1079, m_diaWallMain);
    dx.Int(1080, m_diaTopBent);
    dx.Int(1081, m_diaTopStraight);
    dx.Int(1082, m_diaBottomBent);
    dx.Int(1083, m_diaBottomStraight);
    dx.Int(1084, m_diaOuterWallAux);
    dx.Int(1085, m_diaMiddleWallAux);
    for (int i = 0; i < 5; ++i) dx.Text(1138 + i, m_labels[i]);
}

bool CRebarDesignDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    for (int i = 0; i < 5; ++i) m_labels[i] = zum::design::DiameterLabel(g_spanCount, 4 + i);
    SetWindowText(CaptionFor(g_spanCount));
    // The earlier design as far as its files can be read; what could not be
    // read, a flag decided by the structure data, or counts cut to their
    // limit are told, and the first diameter not read has the focus.
    int notRead = 0;
    const std::string told = ShowEarlierDesign(&notRead);
    if (!told.empty()) platform::AfxMessageBox(told, platform::MB_OK);
    FillTopSlabBarList();
    FillWallBarList();
    FillBottomSlabBarList();
    UpdateData(false);
    if (notRead) SetFocusTo(notRead);
    return true;
}

int CRebarDesignDlg::CheckMainDiameters() {
    UpdateData(true);
    if (m_diaMain != 0 && m_diaN2 != 0) return 1;
    platform::AfxMessageBox(kMainDiameterZero, platform::MB_OK);
    SetFocusTo(m_diaMain == 0 ? kMainDiameter : kN2Diameter);
    return 0;
}

void CRebarDesignDlg::FillTopSlabBarList() {
    for (const std::string& row : ChosenBarRows(MemberGroup::TopSlab)) AddString(kTopSlabList, row);
    TakeCornerValues(MemberGroup::TopSlab);
}

void CRebarDesignDlg::FillBottomSlabBarList() {
    for (const std::string& row : ChosenBarRows(MemberGroup::BottomSlab)) AddString(kBottomSlabList, row);
    TakeCornerValues(MemberGroup::BottomSlab);
}

void CRebarDesignDlg::FillWallBarList() {
    for (const std::string& row : ChosenBarRows(MemberGroup::Walls)) AddString(kWallList, row);
    TakeCornerValues(MemberGroup::Walls);
}

void CRebarDesignDlg::ShowBarRows(MemberGroup group) {
    ResetContent(ListOf(group));
    for (const std::string& row : ChosenBarRows(group)) AddString(ListOf(group), row);
}

void CRebarDesignDlg::OnTopSlabBars() { RunSectionChecks(MemberGroup::TopSlab); }
void CRebarDesignDlg::OnBottomSlabBars() { RunSectionChecks(MemberGroup::BottomSlab); }
void CRebarDesignDlg::OnWallBars() { RunSectionChecks(MemberGroup::Walls); }

void CRebarDesignDlg::RunSectionChecks(MemberGroup group) {
    if (!CheckMainDiameters()) return;
    ResetContent(ListOf(group));
    ComputeBarGeometry();
    SetGroupBase(group);
    ApplyGroupMarks(group);

    // The section dialog shows the surpluses; each add or delete is applied
    // and a fresh dialog shows the new surpluses, until the engineer returns.
    for (;;) {
        std::unique_ptr<CSectionBarDlg> dlg;
        switch (group) {
            case MemberGroup::TopSlab: dlg = std::make_unique<CTopSlabBarDlg>(); break;
            case MemberGroup::BottomSlab: dlg = std::make_unique<CBottomSlabBarDlg>(); break;
            default: dlg = std::make_unique<CWallRebarDlg>(); break;
        }
        dlg->m_surplus = Surpluses(group);
        const zum::design::MarkTexts texts = GroupMarkTexts(group);
        dlg->m_available = texts.available;
        dlg->m_chosenOnce = texts.chosenOnce;
        dlg->m_chosenTwice = texts.chosenTwice;
        dlg->m_info = InfoText(group);
        dlg->m_sectionFlag1 = SectionFlag1(group);
        dlg->m_sectionFlag2 = SectionFlag2(group);
        dlg->DoModal();
        if (dlg->m_result == 1) {
            ApplyAuxBar(group, dlg->m_addCount, dlg->m_selectedAvailable, 0);
        } else if (dlg->m_result == 2) {
            const std::string& row = dlg->m_selectedChosen;
            ApplyAuxBar(group, -dlg->m_deleteCount, row.substr(0, row.find(' ')), 0);
        } else {
            break;
        }
        // The areas follow the new counts as a fresh check would give them:
        // a corner mark's first or last bar brings or takes the slab's
        // corner value at E1 or E3, and the corner marks test the counts.
        TakeCornerValues(MemberGroup::Walls);
        SetGroupBase(group);
        ApplyGroupMarks(group);
    }

    switch (group) {
        case MemberGroup::TopSlab: FillTopSlabBarList(); break;
        case MemberGroup::BottomSlab: FillBottomSlabBarList(); break;
        default: FillWallBarList(); break;
    }
    // The corner marks belong to a slab group and to the walls: the other
    // lists show their new counts too.
    if (group == MemberGroup::Walls) {
        ShowBarRows(MemberGroup::TopSlab);
        ShowBarRows(MemberGroup::BottomSlab);
    } else {
        ShowBarRows(MemberGroup::Walls);
    }
    UpdateData(false);
}

void CRebarDesignDlg::OnShowSketch() {
    CSketchframSheet sheet;
    static const char* const kTitles[] = {"单跨钢筋布置示意图", "双跨钢筋布置示意图", "三跨钢筋布置示意图"};
    sheet.SetTitle(g_spanCount >= 1 && g_spanCount <= 3 ? kTitles[g_spanCount - 1] : "四跨钢筋布置示意图");
    sheet.DoModal();
}

void CRebarDesignDlg::OnDistributionBars() {
    UpdateData(true);
    CConstructBarDlg dlg;
    dlg.m_surplus = zum::design::DistributionSurpluses(*this, m_structure.ZB, m_structure.ZD, m_requiredDist,
                                                       m_spanCount);
    dlg.DoModal();
}

void CRebarDesignDlg::OnAuxDiameterChange() { m_recalcAuxAreas = 1; }

void CRebarDesignDlg::OnDistributionDiameterKillFocus() { UpdateData(true); }

void CRebarDesignDlg::OnOK() {
    // The design is written as the edits show it, so that a diameter typed
    // after the last section check is not lost.
    if (!UpdateData(true)) return;
    if (!CheckDiametersListed()) return;
    // Whatever was checked or changed before, the design about to be
    // written is compared with every section's required areas; a shortfall
    // is written only when the engineer keeps it knowingly, and the
    // default answer goes back to the dialog.
    const std::vector<zum::design::SectionShortfall> shortfalls = zum::design::Shortfalls(*this);
    if (!shortfalls.empty() &&
        platform::AfxMessageBox(platform::StrFormat(kDesignShortAsk, zum::design::ShortfallLines(shortfalls).c_str()),
                                platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) !=
            platform::IDYES)
        return;
    // The structure data the dialog read when it opened.
    const auto result =
        zum::design::WriteRebarDesignFiles(*this, m_auxCount, m_spanCount, m_hasStructure ? &m_structure : nullptr);
    switch (result.status) {
        case zum::design::RebarDesignFilesResult::kNoStructureData:
            platform::AfxMessageBox(kEnterStructureDataFirst, platform::MB_OK);
            return;
        case zum::design::RebarDesignFilesResult::kWriteFailed:
            platform::AfxMessageBox(WithNotWrittenCause(
                platform::StrFormat(kDesignFileNotWritten, result.failedFile.c_str()), result.failedFile));
            return;
        case zum::design::RebarDesignFilesResult::kWritten:
            break;
    }
    // The record of what was kept goes with the design: written for a kept
    // shortfall, removed for a sound design.
    if (!zum::design::WriteShortDesignKept(m_spanCount, shortfalls) && !shortfalls.empty())
        platform::AfxMessageBox(WithNotWrittenCause(
            platform::StrFormat(kShortRecordNotWritten, zum::design::ShortDesignKeptFileName(m_spanCount).c_str()),
            zum::design::ShortDesignKeptFileName(m_spanCount)));
    Dialog::OnOK();
}

bool CRebarDesignDlg::CheckDiametersListed() {
    // Every diameter goes to the drawings: it must be a bar that exists.
    const int id = FirstUnlistedDiameter();
    if (!id) return true;
    const std::array<int, 15> values = Values();
    for (size_t i = 0; i < values.size(); ++i) {
        if (zum::design::DiameterControlId(static_cast<int>(i)) != id) continue;
        const std::string label = zum::design::DiameterLabel(g_spanCount, static_cast<int>(i));
        const std::string list = Joined(DiameterList(), ", ", [](int d) { return platform::StrFormat("%d", d); });
        platform::AfxMessageBox(platform::StrFormat(kDiameterNotListed, label.c_str(), values[i], list.c_str()));
        SetFocusTo(id);
        return false;
    }
    return true;
}
