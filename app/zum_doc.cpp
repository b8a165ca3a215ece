#include "app/zum_doc.h"

#include "app/bottom_load_dlg.h"
#include "app/command_rules.h"
#include "app/dimension_dlg.h"
#include "app/material_dlg.h"
#include "app/top_load_dlg.h"
#include "core/project_globals.h"
#include "app/span_set_dlg.h"
#include "app/zum_view.h"
#include "fem/result_drawing.h"
#include "platform/application.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "platform/ui_host.h"
#include "rebar_drawing/common/rebar_drawing.h"
#include "rebar_drawing/ui/draw_scale_dlg.h"

#include <memory>

const char* const kProjectFolderError = "无法建立项目文件夹：\n%s";
const char* const kInvalidDocTypeError = "项目文件已损坏：地道桥类型%d不存在。";
const char* const kNoProjectOpen = "请先新建项目或打开项目！";

namespace {
constexpr int kNewProject = 32798;
constexpr int kSpanSetup = 32782;
constexpr int kRebarDrawings = 32790;

// Whether the project folder of a base path exists or can be made; checked
// before a project replaces the open one.
bool ProjectFolderUsable(const std::string& basePath) {
    if (!platform::CreateDirectory(basePath)) {
        platform::AfxMessageBox(platform::StrFormat(kProjectFolderError, basePath.c_str()));
        return false;
    }
    return true;
}
}  // namespace

CZumDoc::CZumDoc() {
    g_spanCount = 0;
    g_projectBasePath.clear();
    OnCommand(kNewProject, [this] { OnNewProject(); });
    OnCommand(kSpanSetup, [this] { OnSpanSetup(); });
    for (int id : {42784, 42785, 42786, 42788}) {
        OnCommand(id, [this, id] { OnDataCommand(id); });
        OnUpdate(id, [](platform::CmdUI& ui) { ui.Enable(DocumentCommandEnabled(ui.id)); });
    }
    OnCommand(kRebarDrawings, [this] { OnRebarDrawings(); });
    OnUpdate(kRebarDrawings, [](platform::CmdUI& ui) { ui.Enable(DocumentCommandEnabled(ui.id)); });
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
    if (type < 0 || type > 5) {
        // Refused by OnOpenDocument; the open project stays as it was.
        m_invalidType = true;
        m_docType = type;
        return;
    }
    m_docType = type;
    if (type == 5) {
        g_unequalSpans = 1;
        g_spanCount = 2;
    } else {
        g_unequalSpans = 0;
        g_spanCount = type;
    }
}

bool CZumDoc::OnOpenDocument(const std::string& path) {
    const std::string basePath = BasePathFromFile(path);
    if (!ProjectFolderUsable(basePath)) return false;
    const int previousType = m_docType;
    if (!Document::OnOpenDocument(path)) return false;
    if (m_invalidType) {
        platform::AfxMessageBox(platform::StrFormat(kInvalidDocTypeError, m_docType));
        m_docType = previousType;
        m_invalidType = false;
        return false;
    }
    g_projectBasePath = basePath;
    if (EnterProjectFolder().empty()) {
        platform::AfxMessageBox(platform::StrFormat(kProjectFolderError, basePath.c_str()));
        return false;
    }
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
    if (!ProjectFolderUsable(basePath)) return;

    g_projectBasePath = basePath;
    g_spanCount = 0;
    // A new project has no type yet, also after a two-unequal-span project.
    g_unequalSpans = 0;
    OnSpanSetup();
    if (EnterProjectFolder().empty()) {
        platform::AfxMessageBox(platform::StrFormat(kProjectFolderError, basePath.c_str()));
        return;
    }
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
    OnSaveDocument(g_projectBasePath + ".zum");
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
        default:
            break;
    }
    if (!dlg || dlg->DoModal() != platform::IDOK) return;
    if (CZumView* view = ActiveView()) view->SetMeshReady(view->RegenerateMesh(1));
    UpdateAllViews();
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
