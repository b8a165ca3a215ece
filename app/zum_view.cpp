#include "app/zum_view.h"

#include <algorithm>

#include "app/analysis_results.h"
#include "app/progress_dlg.h"
#include "app/scale_dlg.h"
#include "core/analysis_inputs.h"
#include "core/project_globals.h"
#include "fem/ui/ctrl_sheet.h"
#include "fem/ui/mesh_division_dlg.h"
#include "fem/view_transform.h"
#include "platform/message_box.h"
#include "platform/skin_kit.h"

CZumView::CZumView() {
    g_viewScale = 30.0;
    g_viewOffsetX = 10;
    g_viewOffsetY = 10;
    m_model.makeProgressDisplay = [] { return std::make_unique<CProgressDlg>(); };

    auto projectOpenAndMeshReady = [this](platform::CmdUI& ui) {
        ui.Enable(!g_projectBasePath.empty() && m_meshReady != 0);
    };
    OnCommand(ID_MESH_DIVISION, [this] { OnMeshDivision(); });
    // Also when a damaged mesh division file stopped the mesh: the dialog
    // is where it is mended.
    OnUpdate(ID_MESH_DIVISION, [this](platform::CmdUI& ui) {
        ui.Enable(!g_projectBasePath.empty() && (m_meshReady != 0 || m_model.meshDivisionFileDamaged));
    });
    OnCommand(ID_FEM_RUN, [this] { OnFemRun(); });
    OnUpdate(ID_FEM_RUN, projectOpenAndMeshReady);
    OnCommand(ID_CONTROL_SECTIONS, [this] { OnControlSections(); });
    OnUpdate(ID_CONTROL_SECTIONS, projectOpenAndMeshReady);
    OnCommand(ID_MESH_DRAWING, [this] { OnMeshDrawing(); });
    OnUpdate(ID_MESH_DRAWING, projectOpenAndMeshReady);
    OnCommand(ID_MOMENT_ENVELOPE, [this] { OnMomentEnvelope(); });
    OnUpdate(ID_MOMENT_ENVELOPE, projectOpenAndMeshReady);
    OnCommandRange(ID_DISTRIBUTION_AREA_ENVELOPE, ID_MAIN_AREA_ENVELOPE, [this](int id) { OnAreaEnvelope(id); });
    OnUpdateRange(ID_DISTRIBUTION_AREA_ENVELOPE, ID_MAIN_AREA_ENVELOPE, projectOpenAndMeshReady);

    OnCommandRange(ID_SHOW_TOP_SLAB, ID_SHOW_LAST_WALL, [this](int id) { OnShowMember(id); });
    OnUpdateRange(ID_SHOW_TOP_SLAB, ID_SHOW_LAST_WALL, [this](platform::CmdUI& ui) {
        // "竖墙3" to "竖墙5" exist from two, three and four spans on.
        const int wallNumber = ui.id - ID_SHOW_WALL1 + 1;
        ui.Enable(wallNumber >= 3 ? g_spanCount >= wallNumber - 1 : !g_projectBasePath.empty());
        ui.SetCheck(ui.id == m_shownMember ? 1 : 0);
    });

    OnCommandRange(ID_DISPLAY_SCALE, ID_DISPLAY_ZOOM_OUT, [this](int id) { OnDisplayCommand(id); });
    OnUpdateRange(ID_DISPLAY_SCALE, ID_DISPLAY_ZOOM_OUT, [this](platform::CmdUI& ui) {
        ui.Enable();
        const bool mouseMode = ui.id == ID_DISPLAY_PAN || ui.id == ID_DISPLAY_WINDOW || ui.id == ID_DISPLAY_ZOOM_OUT;
        ui.SetCheck(mouseMode && ui.id == m_displayMode ? 1 : 0);
    });

    OnCommand(ID_SKIN_MINIMIZED, [this] {
        platform::LoadSkin("Minimized.ssk");
        Invalidate();
    });
    OnCommand(ID_SKIN_STEALTH, [this] {
        platform::LoadSkin("StealthOS.ssk");
        Invalidate();
    });
}

int CZumView::RegenerateMesh(int reset) { return m_model.GenerateMesh(reset != 0) ? 1 : 0; }

// The fit takes the meshes as they are drawn: a skew slab's rows lie a whole
// element width apart along the skew, so its picture is the full width
// high, not the width square to the spans.
void CZumView::RefreshExtents() {
    m_model.GetDrawnExtents(m_slabExtent[0], m_slabExtent[1], 1);
    m_model.GetDrawnExtents(m_wallExtent[0], m_wallExtent[1], 2);
}

const char* const kNoMemberShown = "没有显示构件的网格。\n请在“设计计算”→“显示网格图”中选择要显示的构件。";

// Room a fitted picture leaves besides the mesh: the origin's offset on the
// left and at the top, the same margin on the right and at the bottom, and
// there the numbers of the last nodes, which stand right of and below their
// node (up to four digits of the 8 x 12 pixel font).
constexpr int kNodeNumberWidth = 4 * 8;
constexpr int kNodeNumberHeight = 12;

void CZumView::SetMeshReady(int ready) {
    m_meshReady = ready;
    // A mesh that has never been shown shows its top slab.
    if (ready && m_shownMember == 0) {
        RefreshExtents();
        m_shownMember = ID_SHOW_TOP_SLAB;
    }
}

// An opened project shows its top slab's mesh whole at once.
void CZumView::FitMeshExtents() {
    RefreshExtents();
    m_displayMode = ID_DISPLAY_FIT;
    m_shownMember = m_meshReady ? ID_SHOW_TOP_SLAB : 0;
}

void CZumView::ClearMesh() {
    CancelDrag();
    m_model.Clear();
    m_meshReady = 0;
    m_shownMember = 0;
    m_displayMode = ID_DISPLAY_FIT;
    RefreshExtents();
    Invalidate();
}

bool CZumView::MemberShown() const {
    if (m_shownMember < ID_SHOW_TOP_SLAB || m_shownMember > ID_SHOW_LAST_WALL) return false;
    // Walls beyond the span count do not exist: one wall more than spans.
    return !(m_shownMember >= ID_SHOW_WALL3 && m_shownMember - ID_SHOW_WALL1 > g_spanCount);
}

void CZumView::OnDraw(platform::Painter& painter) {
    const bool slab = m_shownMember == ID_SHOW_TOP_SLAB || m_shownMember == ID_SHOW_BOTTOM_SLAB;
    if (m_displayMode == ID_DISPLAY_FIT) {
        const double* extent = slab ? m_slabExtent : m_wallExtent;
        g_viewOriginX = 0.0;
        g_viewOriginY = 0.0;
        const double width = std::max(1, ClientWidth() - 2 * g_viewOffsetX - kNodeNumberWidth);
        const double height = std::max(1, ClientHeight() - 2 * g_viewOffsetY - kNodeNumberHeight);
        g_viewScale = ClampViewScale(std::min(width / std::max(extent[0], 0.1), height / std::max(extent[1], 0.1)));
    }
    if (!MemberShown()) return;
    // The model numbers its members in the order of the commands: top slab,
    // bottom slab, wall 1 to wall 5.
    m_model.DrawMember(painter, m_shownMember - ID_SHOW_TOP_SLAB);
}

// Printing from the command line ("/p", "/pt") comes before anyone could
// choose a member, and an empty page helps nobody: a view that has never
// shown a member prints the top slab's mesh, and shows it from then on. A
// member hidden on purpose (-1) stays hidden.
void CZumView::OnPreparePrinting() {
    if (m_shownMember != 0 || m_meshReady == 0) return;
    RefreshExtents();
    m_shownMember = ID_SHOW_TOP_SLAB;
    Invalidate();
}

void CZumView::OnShowMember(int id) {
    if (id == m_shownMember) {
        m_shownMember = -1;
    } else {
        RefreshExtents();
        m_shownMember = id;
    }
    Invalidate();
}

void CZumView::OnDisplayCommand(int id) {
    switch (id) {
    case ID_DISPLAY_SCALE: {
        CancelDrag();
        CScaleDlg dlg;
        dlg.m_scale = static_cast<int>(g_viewScale);
        dlg.DoModal();
        g_viewScale = ClampViewScale(dlg.m_scale);
        Invalidate();
        // The next paintings keep this scale instead of fitting.
        m_displayMode = ID_DISPLAY_SCALE;
        Invalidate();
        break;
    }
    case ID_DISPLAY_FIT:
        if (!MemberShown()) platform::AfxMessageBox(kNoMemberShown, platform::MB_ICONINFORMATION);
        CancelDrag();
        m_displayMode = ID_DISPLAY_FIT;
        Invalidate();
        break;
    case ID_DISPLAY_PAN:
    case ID_DISPLAY_WINDOW:
    case ID_DISPLAY_ZOOM_OUT:
        CancelDrag();
        m_displayMode = id;
        break;
    default:
        break;
    }
}

void CZumView::OnLButtonDown(platform::Point point) {
    if (m_displayMode == ID_DISPLAY_ZOOM_OUT) {
        // The clicked point moves away from the origin point as the picture
        // shrinks to 0.8 of its size.
        const double wx = ScreenToWorldX(point.x);
        const double wy = ScreenToWorldY(point.y);
        g_viewOriginX -= (wx - g_viewOriginX) * 0.2;
        g_viewOriginY -= (wy - g_viewOriginY) * 0.2;
        g_viewScale *= 0.8;
        if (g_viewScale < 0.001) return;
        Invalidate();
        return;
    }
    if (m_displayMode != ID_DISPLAY_PAN && m_displayMode != ID_DISPLAY_WINDOW) return;
    if (m_dragState == 0) {
        m_dragStart = m_dragCurrent = point;
        SetCapture();
        m_dragState = 1;
        return;
    }
    if (m_displayMode == ID_DISPLAY_PAN) {
        g_viewOriginX -= (point.x - m_dragStart.x) / g_viewScale;
        g_viewOriginY -= (point.y - m_dragStart.y) / g_viewScale;
    } else {
        const int left = std::min(m_dragStart.x, point.x), right = std::max(m_dragStart.x, point.x);
        const int top = std::min(m_dragStart.y, point.y), bottom = std::max(m_dragStart.y, point.y);
        // A window without width or height shows nothing to zoom to.
        if (right > left && bottom > top) {
            g_viewOriginX = ScreenToWorldX(left);
            g_viewOriginY = ScreenToWorldY(top);
            const double factor = std::min(static_cast<double>(ClientWidth()) / (right - left),
                                           static_cast<double>(ClientHeight()) / (bottom - top));
            g_viewScale = ClampViewScale(g_viewScale * factor);
        }
    }
    m_dragState = 0;
    ReleaseCapture();
    Invalidate();
}

void CZumView::DrawRubberBand(platform::Point to) {
    std::unique_ptr<platform::Painter> painter = ClientPainter();
    painter->SetPen(platform::PenStyle::Solid, 0, 0x000000);
    painter->SetInvert(true);
    if (m_displayMode == ID_DISPLAY_WINDOW) {
        painter->Rectangle(m_dragStart.x, m_dragStart.y, to.x, to.y);
    } else {
        painter->MoveTo(m_dragStart.x, m_dragStart.y);
        painter->LineTo(to.x, to.y);
    }
}

void CZumView::OnMouseMove(platform::Point point) {
    if (m_dragState != 1 || (m_displayMode != ID_DISPLAY_PAN && m_displayMode != ID_DISPLAY_WINDOW)) return;
    if (point == m_dragCurrent) return;
    // Drawing the old figure again in inverting mode erases it.
    DrawRubberBand(m_dragCurrent);
    DrawRubberBand(point);
    m_dragCurrent = point;
}

void CZumView::OnRButtonDown(platform::Point) {
    if (m_displayMode == ID_DISPLAY_ZOOM_OUT) m_displayMode = -1;
}

void CZumView::CancelDrag() {
    if (m_dragState != 1) return;
    if (m_displayMode == ID_DISPLAY_PAN || m_displayMode == ID_DISPLAY_WINDOW) DrawRubberBand(m_dragCurrent);
    m_dragState = 0;
    ReleaseCapture();
}

void CZumView::OnMeshDivision() {
    CMeshDivisionDlg dlg;
    if (dlg.DoModal() != platform::IDOK) return;
    m_meshReady = m_model.GenerateMesh(true) ? 1 : 0;
    Invalidate();
}

// The analysis computes from the data as they are now. When they changed
// after the mesh was made without making it again (a span set-up, mesh
// divisions stored with Escape), the mesh is made first, as opening the
// project would make it; when that stops, so does the analysis.
void CZumView::OnFemRun() {
    if (m_model.meshInputs != zum::core::AnalysisInputs::OfProject()) {
        m_meshReady = m_model.GenerateMesh(false) ? 1 : 0;
        Invalidate();
        if (!m_meshReady) return;
    }
    m_model.RunAnalysis();
}

void CZumView::OnControlSections() { EditControlSections(m_model); }

void CZumView::OnMeshDrawing() {
    RefreshExtents();
    m_model.DrawMeshDxf();
}

void CZumView::OnMomentEnvelope() {
    if (ResultOutOfDate("dgaga.abs")) return;
    m_model.DrawMomentEnvelope();
}

void CZumView::OnAreaEnvelope(int id) {
    const bool mainBars = id == ID_MAIN_AREA_ENVELOPE;
    if (ResultOutOfDate(mainBars ? "dgaga.abs" : "dgagb.abs")) return;
    m_model.DrawAreaEnvelope(mainBars ? 0 : 1);
}
