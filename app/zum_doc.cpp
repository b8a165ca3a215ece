#include "app/zum_doc.h"

#include <memory>

#include "app/analysis_results.h"
#include "app/bottom_load_dlg.h"
#include "app/command_rules.h"
#include "app/dimension_dlg.h"
#include "app/input_report.h"
#include "app/material_dlg.h"
#include "app/path_set_dlg.h"
#include "app/span_set_dlg.h"
#include "app/top_load_dlg.h"
#include "app/zum_view.h"
#include "core/bridge_type.h"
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
#include "platform/shell_open.h"
#include "platform/text_file.h"
#include "platform/ui_host.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/ui/draw_scale_dlg.h"
#include "resources/command_ids.h"
#include "site_works/obtuse_bar_command.h"
#include "site_works/ui/pit_data_dlg.h"
#include "site_works/ui/retaining_wall_dlg.h"
#include "site_works/working_pit_drawing.h"

const char* const kProjectFolderError = "无法建立项目文件夹：\n%s";
const char* const kInvalidDocTypeError = "项目文件已损坏：地道桥类型%d不存在。";
const char* const kNoProjectOpen = "请先新建项目或打开项目！";
const char* const kAutoCadNotStarted = "无法启动路径设置中的AutoCAD程序：\n%s\n请选择\"文件\"->\"路径设置...\"改正它。";
const char* const kResultReportStale = "最近一次有限元计算没有完成，\n计算结果输出不是这次计算的结果！";
const char* const kSpanTypeNotSet = "孔跨数据应为1跨到4跨！";
const char* const kMeshReadyStatus = "有限元网格已生成。下一步：“设计计算”→“有限元计算”";
const char* const kMeshNotReadyStatus = "尚未生成有限元网格：结构尺寸、材料特性、顶板荷载、底板荷载数据须齐全且无误";

namespace {

// The dimension dialog of a bridge type; none while the type is not set.
std::unique_ptr<platform::Dialog> MakeDimensionDialog(BridgeType type) {
    switch (type) {
        case BridgeType::OneSpan: return std::make_unique<CDim1SpanDlg>();
        case BridgeType::TwoSpans: return std::make_unique<CDim2SpanDlg>();
        case BridgeType::ThreeSpans: return std::make_unique<CDim3SpanDlg>();
        case BridgeType::FourSpans: return std::make_unique<CDim4SpanDlg>();
        case BridgeType::TwoUnequalSpans: return std::make_unique<CDim2UnequalDlg>();
        default: return nullptr;
    }
}

// The folder a path lies in ("/p/bridge" gives "/p"); empty for an empty
// path or a bare name.
std::string ParentFolderOf(const std::string& path) {
    const std::string native = platform::NativePath(path);
    const size_t slash = native.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : native.substr(0, slash);
}

}  // namespace

CZumDoc::CZumDoc() {
    g_spanCount = 0;
    g_projectBasePath.clear();
    auto enabledByRule = [](platform::CmdUI& ui) { ui.Enable(DocumentCommandEnabled(ui.id)); };
    OnCommand(ID_NEW_PROJECT, [this] { OnNewProject(); });
    // The platform's new document (Ctrl+N) starts a new project too: an
    // empty document under "无标题" would leave the dialogs reading and
    // writing the files of the project it replaced.
    OnCommand(platform::ID_FILE_NEW, [this] { OnNewProject(); });
    OnCommand(ID_SPAN_SETUP, [this] { OnSpanSetup(); });
    for (int id : {ID_STRUCTURE_DATA, ID_MATERIAL_DATA, ID_TOP_LOAD_DATA, ID_BOTTOM_LOAD_DATA, ID_MAIN_BAR_AREAS,
                   ID_DISTRIBUTION_BAR_AREAS}) {
        OnCommand(id, [this, id] { OnDataCommand(id); });
        OnUpdate(id, enabledByRule);
    }
    OnCommand(ID_INPUT_REPORT, [this] { OnInputReport(); });
    OnCommand(ID_RESULT_REPORT, [this] { OnResultReport(); });
    OnCommand(ID_DEFLECTION_REPORT, [this] { OnDeflectionReport(); });
    OnCommand(ID_AUTOCAD, [this] { OnAutoCad(); });
    OnCommand(ID_PATH_SETTINGS, [this] { OnPathSettings(); });
    OnCommand(ID_REBAR_DESIGN, [this] { OnRebarDesign(); });
    OnCommand(ID_EDIT_GENERAL_DRAWING, [this] { OnEditGeneralDrawing(); });
    OnCommand(ID_GENERAL_DRAWING, [this] { OnGeneralDrawing(); });
    OnCommand(ID_EDIT_CUTTING_EDGE, [this] { OnEditCuttingEdge(); });
    OnCommand(ID_CUTTING_EDGE_DRAWING, [this] { OnCuttingEdgeDrawing(); });
    OnCommand(ID_REBAR_DRAWINGS, [this] { OnRebarDrawings(); });
    OnCommand(ID_EDIT_PIT, [this] { OnEditPit(); });
    OnCommand(ID_OBTUSE_BARS, [this] { OnObtuseBars(); });
    OnCommand(ID_RETAINING_WALL, [this] { OnRetainingWall(); });
    OnCommand(ID_PIT_DRAWING, [this] { OnPitDrawing(); });
    for (int id : {ID_REBAR_DESIGN, ID_REBAR_DRAWINGS, ID_EDIT_GENERAL_DRAWING, ID_GENERAL_DRAWING,
                   ID_EDIT_CUTTING_EDGE, ID_CUTTING_EDGE_DRAWING, ID_EDIT_PIT, ID_PIT_DRAWING, ID_OBTUSE_BARS,
                   ID_RETAINING_WALL})
        OnUpdate(id, enabledByRule);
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
    m_invalidType = !IsBridgeType(type);
    m_docType = type;
}

void CZumDoc::ApplyDocType() {
    const auto type = static_cast<BridgeType>(m_docType);
    g_unequalSpans = type == BridgeType::TwoUnequalSpans ? 1 : 0;
    g_spanCount = SpanCountOf(type);
}

// Load, check, then enter the project folder: a refused or unreadable file
// leaves no empty folder behind, and the open project (base path, span
// count, current folder) stays as it was until the new one is entered.
bool CZumDoc::OnOpenDocument(const std::string& path) {
    // A project whose files the file system would not take is refused
    // before anything of it is read.
    if (const std::string problem = ProjectPathProblem(BasePathFromFile(path)); !problem.empty()) {
        platform::AfxMessageBox(problem);
        return false;
    }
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
        // Nothing of the project before stays in the model, also when this
        // one's mesh cannot be made.
        view->ClearMesh();
        view->SetMeshReady(view->RegenerateMesh(0));
        view->FitMeshExtents();
    }
    return true;
}

std::string CZumDoc::SaveFailedMessage(const std::string& path) const {
    return WithNotWrittenCause(Document::SaveFailedMessage(path), path);
}

void CZumDoc::OnNewProject() {
    const std::string openPath = GetPathName();
    if (!SaveModified() || !OnNewDocument()) return;
    platform::FileDialogRequest request;
    request.open = false;
    request.title = "新建地道桥";
    request.defaultExtension = "zum";
    request.filter = "地道桥项目(*.zum)|*.zum||";
    request.hideReadOnly = true;
    request.overwritePrompt = true;
    // The dialog starts in the folder that holds the open project's
    // document file, where projects lie side by side; the current folder is
    // that project's own folder of work files, and a name typed there
    // would put the new project inside it.
    request.initialFolder = ParentFolderOf(g_projectBasePath);
    // Cancelled, or no folder: the open project stays open, document file
    // and title included.
    const auto keepOpenProject = [&] {
        if (!openPath.empty()) SetPathName(openPath, false);
    };
    if (!platform::Host().FileDialog(request)) {
        keepOpenProject();
        return;
    }
    // The path as the engineer will read it in the title, the recent files
    // and the messages: absolute, without "." or "folder/..". A '\\' in a
    // real name, or a name or path longer than the file system takes with
    // the project's file names, is refused before anything is made.
    if (platform::NamesBackslashLiterally(request.chosenPath)) {
        platform::AfxMessageBox(platform::StrFormat(platform::kBackslashInPath, request.chosenPath.c_str()));
        keepOpenProject();
        return;
    }
    const std::string path = platform::AbsolutePath(request.chosenPath);
    const std::string basePath = BasePathFromFile(path);
    if (const std::string problem = ProjectPathProblem(basePath); !problem.empty()) {
        platform::AfxMessageBox(problem);
        keepOpenProject();
        return;
    }
    // The folder first: a project whose folder cannot be made changes
    // nothing, and the open project's values stay.
    if (EnterProjectFolder(basePath).empty()) {
        platform::AfxMessageBox(platform::StrFormat(kProjectFolderError, basePath.c_str()));
        keepOpenProject();
        return;
    }
    g_projectBasePath = basePath;
    g_spanCount = 0;
    // A new project has no type yet, also after a two-unequal-span project,
    // and no mesh: the view, the print and the mesh drawing show nothing of
    // the project before.
    g_unequalSpans = 0;
    if (CZumView* view = ActiveView()) view->ClearMesh();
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
    // The radio buttons run from one span to two unequal spans.
    const BridgeType type = CurrentBridgeType();
    dlg.m_spanKind = static_cast<int>(type) - 1;
    if (type >= BridgeType::OneSpan && type <= BridgeType::FourSpans)
        dlg.m_prompt = platform::StrFormat("提示：当前孔跨为%d跨。\n      修改孔跨数可能会引起某些数据丢失!",
                                           SpanCountOf(type));
    else if (type == BridgeType::TwoUnequalSpans)
        dlg.m_prompt = "提示：当前孔跨为双跨不等跨。\n      修改孔跨数，可能会引起某些数据丢失!";
    dlg.DoModal();

    m_docType = dlg.m_spanKind + 1;
    ApplyDocType();
    SetModifiedFlag(true);
    OnSaveDocument(DocumentFilePath());
}

void CZumDoc::OnDataCommand(int id) {
    std::unique_ptr<platform::Dialog> dlg;
    switch (id) {
        case ID_STRUCTURE_DATA:
            dlg = MakeDimensionDialog(CurrentBridgeType());
            if (!dlg) {
                // The dimensions depend on the span type, which was never
                // chosen (the span set-up of a new project was left): ask
                // for it, then go on to its dialog.
                platform::AfxMessageBox(kSpanTypeNotSet);
                OnSpanSetup();
                dlg = MakeDimensionDialog(CurrentBridgeType());
                if (!dlg) return;
            }
            break;
        case ID_MATERIAL_DATA:
            dlg = std::make_unique<CMaterialDlg>();
            break;
        case ID_TOP_LOAD_DATA:
            dlg = std::make_unique<CTopLoadDlg>();
            break;
        case ID_BOTTOM_LOAD_DATA:
            dlg = std::make_unique<CBottomLoadDlg>();
            break;
        case ID_MAIN_BAR_AREAS:
        case ID_DISTRIBUTION_BAR_AREAS:
            // The steel-area sheets write their own file and leave the mesh
            // alone. Areas of an analysis of other data are not offered for
            // editing; the sheet shows them at the skew of the structure
            // data of the same bytes.
            {
                const zum::core::ProjectInputs inputs = zum::core::ProjectInputs::Read();
                if (ResultsOutOfDate({id == ID_MAIN_BAR_AREAS ? MainBarAreaFilePath() : DistributionAreaFilePath()},
                                     inputs))
                    return;
                RunSteelAreaSheet(id, &inputs);
            }
            return;
        default:
            break;
    }
    if (!dlg || dlg->DoModal() != platform::IDOK) return;
    if (CZumView* view = ActiveView()) {
        view->SetMeshReady(view->RegenerateMesh(1));
        // The status bar says where the data stand: once all four data
        // files are there the mesh is made and the analysis comes next.
        if (App() && App()->GetMainFrame()) {
            App()->GetMainFrame()->SetMessageText(view->MeshReady() ? kMeshReadyStatus : kMeshNotReadyStatus);
            if (platform::HasHost()) platform::Host().MainWindowChanged(*App());
        }
    }
    UpdateAllViews();
}

void CZumDoc::OnRebarDesign() {
    // The project's files are read once: the check for current results and
    // the design take the structure data of the same bytes.
    const zum::core::ProjectInputs inputs = zum::core::ProjectInputs::Read();
    if (ResultsOutOfDate({MainBarAreaFilePath(), DistributionAreaFilePath()}, inputs)) return;
    // The dialog has told the user already when there are no areas to design.
    CRebarDesignDlg dlg(&inputs);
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
    platform::ShellOpen(platform::NativePath(InputReportFilePath()));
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
        platform::AfxMessageBox(zum::fem::drawing::kAnalysisMissing);
        return;
    }
    if (platform::IsFileNewer(g_projectBasePath + "\\wdg1", report)) {
        platform::AfxMessageBox(kResultReportStale);
        return;
    }
    if (ResultOutOfDate(report)) return;
    platform::ShellOpen(platform::NativePath(report));
}

void CZumDoc::OnDeflectionReport() {
    if (g_projectBasePath.empty()) {
        platform::AfxMessageBox(kNoProjectOpen);
        return;
    }
    // The mid-span steel stresses come from the analysis.
    const zum::core::ProjectInputs inputs = zum::core::ProjectInputs::Read();
    if (ResultsOutOfDate({MidspanSteelStressFilePath()}, inputs)) return;
    CDeflectionCheck check;
    if (check.Run(&inputs)) platform::ShellOpen(platform::NativePath(DeflectionReportPath()));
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
    // A program that cannot be started is said, with the drawing and how to
    // open it otherwise, as when the desktop finds no program for a file.
    if (!platform::Host().StartProgram({program, drawing}))
        platform::AfxMessageBox(platform::StrFormat(kAutoCadNotStarted, program.c_str()) + "\n" +
                                    platform::FileNotShownMessage(drawing),
                                platform::MB_ICONINFORMATION);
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
    if (!WriteCuttingEdgeData(zum::cutting_edge::CuttingEdgeFileRecord(dlg)))
        platform::AfxMessageBox(WriteFailedMessage(SiteWorksFilePath("zum.RJ")));
}

void CZumDoc::OnCuttingEdgeDrawing() {
    CCuttingEdgeDlg dlg;
    dlg.GenerateDrawing();
}

void CZumDoc::OnRebarDrawings() {
    // The envelope file of the analysis shows that the analysis has run;
    // one that stands but cannot be read is named.
    if (!platform::TextFile("dgaga.abs", platform::TextFile::Mode::Read).IsOpen()) {
        const std::string path = platform::ResolveCaseInsensitive("dgaga.abs");
        const bool stands = platform::FileExists(path) || platform::DirectoryExists(path);
        platform::AfxMessageBox(stands ? ReadFailedMessage(g_projectBasePath + "\\dgaga.abs")
                                       : std::string(zum::fem::drawing::kAnalysisMissing));
        return;
    }
    const zum::core::ProjectInputs inputs = zum::core::ProjectInputs::Read();
    if (ResultsOutOfDate({"dgaga.abs"}, inputs)) return;
    CDrawScaleDlg dlg;
    if (dlg.DoModal() != platform::IDOK) return;
    CRebarDrawing drawing(g_projectBasePath);
    drawing.DrawRebarStructure(dlg.m_scale, &inputs);
}

void CZumDoc::OnEditPit() {
    CPitDataDlg dlg;
    if (dlg.DoModal() != platform::IDOK) return;
    if (!WritePitData(dlg.Record())) platform::AfxMessageBox(WriteFailedMessage(SiteWorksFilePath("zum.KJ")));
}

void CZumDoc::OnPitDrawing() {
    zum::site_works::DrawWorkingPit([] { return std::make_unique<zum::site_works::DrawGrpSheet<CDrawGrp>>(); });
}

void CZumDoc::OnObtuseBars() { zum::site_works::DrawObtuseCornerBars(); }

void CZumDoc::OnRetainingWall() {
    CRetainingWallDlg dlg;
    dlg.DoModal();
}
