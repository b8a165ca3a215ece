#include "app/zum_doc.h"

#include <memory>

#include "app/bottom_load_dlg.h"
#include "app/command_rules.h"
#include "app/dimension_dlg.h"
#include "app/input_report.h"
#include "app/material_dlg.h"
#include "app/path_set_dlg.h"
#include "app/span_set_dlg.h"
#include "app/top_load_dlg.h"
#include "app/zum_view.h"
#include "core/data_file_lines.h"
#include "core/project_globals.h"
#include "core/project_paths.h"
#include "core/site_works_files.h"
#include "cutting_edge/ui/cutting_edge_dlg.h"
#include "design/deflection_check.h"
#include "design/ui/area_sheet.h"
#include "design/ui/rebar_design_dlg.h"
#include "fem/result_drawing.h"
#include "general_drawing/ui/general_drawing_dlg.h"
#include "pit_drawing/draw_grp.h"
#include "platform/application.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "platform/ui_host.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/ui/draw_scale_dlg.h"
#include "site_works/obtuse_bar_command.h"
#include "site_works/ui/pit_data_dlg.h"
#include "site_works/ui/retaining_wall_dlg.h"
#include "site_works/working_pit_drawing.h"

const char* const kProjectFolderError = "无法建立项目文件夹：\n%s";
const char* const kInvalidDocTypeError = "项目文件已损坏：地道桥类型%d不存在。";
const char* const kNoProjectOpen = "请先新建项目或打开项目！";
const char* const kResultReportStale = "最近一次有限元计算没有完成，\n计算结果输出不是这次计算的结果！";

namespace {
constexpr int kNewProject = 32798;
constexpr int kSpanSetup = 32782;
constexpr int kRebarDesign = 32789;
constexpr int kRebarDrawings = 32790;
}  // namespace

CZumDoc::CZumDoc() {
    g_spanCount = 0;
    g_projectBasePath.clear();
    OnCommand(kNewProject, [this] { OnNewProject(); });
    OnCommand(kSpanSetup, [this] { OnSpanSetup(); });
    for (int id : {42784, 42785, 42786, 42788, 42789, 42787}) {
        OnCommand(id, [this, id] { OnDataCommand(id); });
        OnUpdate(id, [](platform::CmdUI& ui) { ui.Enable(DocumentCommandEnabled(ui.id)); });
    }
    OnCommand(32814, [this] { OnInputReport(); });
    OnCommand(32815, [this] { OnResultReport(); });
    OnCommand(32816, [this] { OnDeflectionReport(); });
    OnCommand(32781, [this] { OnAutoCad(); });
    OnCommand(32783, [this] { OnPathSettings(); });
    OnCommand(kRebarDesign, [this] { OnRebarDesign(); });
    OnUpdate(kRebarDesign, [](platform::CmdUI& ui) { ui.Enable(DocumentCommandEnabled(ui.id)); });
    OnCommand(32826, [this] { OnEditGeneralDrawing(); });
    OnCommand(32829, [this] { OnGeneralDrawing(); });
    for (int id : {32826, 32829}) OnUpdate(id, [](platform::CmdUI& ui) { ui.Enable(DocumentCommandEnabled(ui.id)); });
    OnCommand(32827, [this] { OnEditCuttingEdge(); });
    OnCommand(32830, [this] { OnCuttingEdgeDrawing(); });
    for (int id : {32827, 32830})
        OnUpdate(id, [](platform::CmdUI& ui) { ui.Enable(DocumentCommandEnabled(ui.id)); });
    OnCommand(kRebarDrawings, [this] { OnRebarDrawings(); });
    OnUpdate(kRebarDrawings, [](platform::CmdUI& ui) { ui.Enable(DocumentCommandEnabled(ui.id)); });
    OnCommand(32828, [this] { OnEditPit(); });
    OnCommand(32832, [this] { OnObtuseBars(); });
    OnCommand(32833, [this] { OnRetainingWall(); });
    OnCommand(32831, [this] { OnPitDrawing(); });
    for (int id : {32828, 32831, 32832, 32833})
        OnUpdate(id, [](platform::CmdUI& ui) { ui.Enable(DocumentCommandEnabled(ui.id)); });
}

CZumView* CZumDoc::ActiveView() const {
    return App() ? dynamic_cast<CZumView*>(App()->GetView()) : nullptr;
}

void CZumDoc::Serialize(platform::Archive& archive) {
    if (archive.IsStoring()) {
        archive << m_docType;
        return;
    }
    int32_t type = 0;
    archive >> type;
    m_invalidType = false;
    if (archive.Failed()) return;
    // Refused by OnOpenDocument when outside 0 to 5; the open project stays
    // as it was. The span count follows the type once the project's folder
    // has been entered.
    m_invalidType = type < 0 || type > 5;
    m_docType = type;
}

void CZumDoc::ApplyDocType() {
    if (m_docType == 5) {
        g_unequalSpans = 1;
        g_spanCount = 2;
    } else {
        g_unequalSpans = 0;
        g_spanCount = m_docType;
    }
}

// Load, check, then enter the project folder: a refused or unreadable file
// leaves no empty folder behind, and the open project (base path, span
// count, current folder) stays as it was until the new one is entered.
bool CZumDoc::OnOpenDocument(const std::string& path) {
    const int previousType = m_docType;
    if (!Document::OnOpenDocument(path)) {
        m_docType = previousType;
        return false;
    }
    if (m_invalidType) {
        platform::AfxMessageBox(platform::StrFormat(kInvalidDocTypeError, m_docType));
        m_docType = previousType;
        m_invalidType = false;
        return false;
    }
    const std::string basePath = BasePathFromFile(path);
    if (EnterProjectFolder(basePath).empty()) {
        platform::AfxMessageBox(platform::StrFormat(kProjectFolderError, basePath.c_str()));
        m_docType = previousType;
        return false;
    }
    g_projectBasePath = basePath;
    ApplyDocType();
    if (CZumView* view = ActiveView()) {
        view->SetMeshReady(view->RegenerateMesh(0));
        view->FitMeshExtents();
    }
    return true;
}

void CZumDoc::OnNewProject() {
    if (!SaveModified() || !OnNewDocument()) return;
    platform::FileDialogRequest request;
    request.open = false;
    request.title = "新建地道桥";
    request.defaultExtension = "zum";
    request.filter = "地道桥项目(*.zum)|*.zum||";
    request.hideReadOnly = true;
    request.overwritePrompt = true;
    if (!platform::Host().FileDialog(request)) return;
    const std::string path = request.chosenPath;
    const std::string basePath = BasePathFromFile(path);
    // The folder first: a project whose folder cannot be made changes
    // nothing, and the open project's values stay.
    if (EnterProjectFolder(basePath).empty()) {
        platform::AfxMessageBox(platform::StrFormat(kProjectFolderError, basePath.c_str()));
        return;
    }
    g_projectBasePath = basePath;
    g_spanCount = 0;
    // A new project has no type yet, also after a two-unequal-span project.
    g_unequalSpans = 0;
    OnSpanSetup();
    DoSave(path);
    SetTitle(platform::FileTitleOf(path));
    if (App()) App()->AddToRecentFileList(path);
    UpdateAllViews();
}

void CZumDoc::OnSpanSetup() {
    if (g_projectBasePath.empty()) {
        // Without a project there is no document file to keep the type in.
        platform::AfxMessageBox(kNoProjectOpen);
        return;
    }
    CSpanSetDlg dlg;
    const int type = g_unequalSpans == 1 ? 5 : g_spanCount;
    dlg.m_spanKind = type - 1;
    if (type >= 1 && type <= 4)
        dlg.m_prompt = platform::StrFormat("提示：当前孔跨为%d跨。\n      修改孔跨数可能会引起某些数据丢失!", type);
    else if (type == 5)
        dlg.m_prompt = "提示：当前孔跨为双跨不等跨。\n      修改孔跨数，可能会引起某些数据丢失!";
    dlg.DoModal();

    const int kind = dlg.m_spanKind + 1;
    if (kind == 5) {
        g_unequalSpans = 1;
        m_docType = 5;
        g_spanCount = 2;
    } else {
        g_unequalSpans = 0;
        m_docType = kind;
        g_spanCount = kind;
    }
    SetModifiedFlag(true);
    OnSaveDocument(DocumentFilePath());
}

void CZumDoc::OnDataCommand(int id) {
    std::unique_ptr<platform::Dialog> dlg;
    switch (id) {
        case 42784:
            if (g_unequalSpans == 1)
                dlg = std::make_unique<CDim2UnequalDlg>();
            else if (g_spanCount == 1)
                dlg = std::make_unique<CDim1SpanDlg>();
            else if (g_spanCount == 2)
                dlg = std::make_unique<CDim2SpanDlg>();
            else if (g_spanCount == 3)
                dlg = std::make_unique<CDim3SpanDlg>();
            else if (g_spanCount == 4)
                dlg = std::make_unique<CDim4SpanDlg>();
            break;
        case 42785:
            dlg = std::make_unique<CMaterialDlg>();
            break;
        case 42786:
            dlg = std::make_unique<CTopLoadDlg>();
            break;
        case 42788:
            dlg = std::make_unique<CBottomLoadDlg>();
            break;
        case 42789:
        case 42787:
            // The steel-area sheets write their own file and leave the mesh alone.
            RunSteelAreaSheet(id);
            return;
        default:
            break;
    }
    if (!dlg || dlg->DoModal() != platform::IDOK) return;
    if (CZumView* view = ActiveView()) view->SetMeshReady(view->RegenerateMesh(1));
    UpdateAllViews();
}

void CZumDoc::OnRebarDesign() {
    // The dialog has told the user already when there are no areas to design.
    CRebarDesignDlg dlg;
    if (dlg.m_areaState != 0) dlg.DoModal();
}

// The reports are text files; they are shown with the desktop's viewer for
// text, as the Windows program showed them in Notepad. Without a project
// there is nothing to show and no file is written.
void CZumDoc::OnInputReport() {
    if (g_projectBasePath.empty()) {
        platform::AfxMessageBox(kNoProjectOpen);
        return;
    }
    const std::string message = WriteInputReport();
    if (!message.empty()) {
        platform::AfxMessageBox(message);
        return;
    }
    platform::Host().OpenWithDesktop(platform::NativePath(InputReportPath()));
}

void CZumDoc::OnResultReport() {
    if (g_projectBasePath.empty()) {
        platform::AfxMessageBox(kNoProjectOpen);
        return;
    }
    // "wdg10" is written by the last stage of the analysis, "wdg1" by the
    // first: a run that stopped early leaves the report of an earlier run.
    const std::string report = g_projectBasePath + "\\wdg10";
    if (!platform::FileExists(platform::ResolveCaseInsensitive(report))) {
        platform::AfxMessageBox(fem_drawing::kAnalysisMissing);
        return;
    }
    if (platform::IsFileNewer(g_projectBasePath + "\\wdg1", report)) {
        platform::AfxMessageBox(kResultReportStale);
        return;
    }
    platform::Host().OpenWithDesktop(platform::NativePath(report));
}

void CZumDoc::OnDeflectionReport() {
    if (g_projectBasePath.empty()) {
        platform::AfxMessageBox(kNoProjectOpen);
        return;
    }
    CDeflectionCheck check;
    if (check.Run()) platform::Host().OpenWithDesktop(platform::NativePath(DeflectionReportPath()));
}

void CZumDoc::OnAutoCad() {
    const std::string program = ReadAutoCadPath();
    if (program == "0") {
        platform::AfxMessageBox("请选择\"文件\"->\"路径设置...\"");
        return;
    }
    if (g_projectBasePath.empty()) {
        platform::AfxMessageBox(kNoProjectOpen);
        return;
    }
    const std::string folder = EnterProjectFolder();
    if (folder.empty()) {
        platform::AfxMessageBox(platform::StrFormat(kProjectFolderError, g_projectBasePath.c_str()));
        return;
    }
    // The program and the drawing as two arguments, never one shell line.
    const std::string drawing = platform::NativePath(folder + platform::StrFormat("%dpjt.dxf", g_spanCount));
    platform::Host().StartProgram({program, drawing});
}

void CZumDoc::OnPathSettings() {
    CPathSetDlg dlg;
    dlg.DoModal();
}

void CZumDoc::OnEditGeneralDrawing() {
    CGeneralDrawingDlg dlg;
    if (dlg.DoModal() != platform::IDOK) return;
    if (!WriteGeneralDrawingData(dlg.m_data))
        platform::AfxMessageBox(WriteFailedMessage(platform::NativePath(SiteWorksFilePath("zum.GT"))));
}

void CZumDoc::OnGeneralDrawing() {
    CGeneralDrawingDlg dlg;
    dlg.GenerateDrawing();
}

void CZumDoc::OnEditCuttingEdge() {
    CCuttingEdgeDlg dlg;
    if (dlg.DoModal() != platform::IDOK) return;
    if (!WriteCuttingEdgeData(cutting_edge::CuttingEdgeFileRecord(dlg)))
        platform::AfxMessageBox(WriteFailedMessage(SiteWorksFilePath("zum.RJ")));
}

void CZumDoc::OnCuttingEdgeDrawing() {
    CCuttingEdgeDlg dlg;
    dlg.GenerateDrawing();
}

void CZumDoc::OnRebarDrawings() {
    // The envelope file of the analysis shows that the analysis has run.
    if (!platform::TextFile("dgaga.abs", platform::TextFile::Mode::Read).IsOpen()) {
        platform::AfxMessageBox(fem_drawing::kAnalysisMissing);
        return;
    }
    CDrawScaleDlg dlg;
    if (dlg.DoModal() != platform::IDOK) return;
    CRebarDrawing drawing(g_projectBasePath);
    drawing.DrawRebarStructure(dlg.m_scale);
}

void CZumDoc::OnEditPit() {
    CPitDataDlg dlg;
    if (dlg.DoModal() != platform::IDOK) return;
    if (!WritePitData(dlg.Record())) platform::AfxMessageBox(WriteFailedMessage(SiteWorksFilePath("zum.KJ")));
}

void CZumDoc::OnPitDrawing() {
    site_works::DrawWorkingPit([] { return std::make_unique<site_works::DrawGrpSheet<CDrawGrp>>(); });
}

void CZumDoc::OnObtuseBars() { site_works::DrawObtuseCornerBars(); }

void CZumDoc::OnRetainingWall() {
    CRetainingWallDlg dlg;
    dlg.DoModal();
}
