#pragma once
// The one view of the main window. It owns the finite-element model of the
// project, shows the plate mesh of one member of the frame at a time, lets
// the engineer fit, zoom and pan that picture with the mouse, and routes the
// mesh commands to the model. The transform it changes is the shared one of
// fem/view_transform.h, through which the model draws.
#include "fem/fem_model.h"
#include "platform/view.h"
#include "resources/command_ids.h"

// "显示全图" with no member's mesh shown says so.
extern const char* const kNoMemberShown;

class CZumView : public platform::View {
public:
    CZumView();

    void OnDraw(platform::Painter& painter) override;
    void OnLButtonDown(platform::Point point) override;
    void OnMouseMove(platform::Point point) override;
    void OnRButtonDown(platform::Point point) override;
    // A page of a view where no member was ever chosen shows the top slab.
    void OnPreparePrinting() override;

    // Stores the result of the last mesh generation; a mesh never shown
    // before shows its top slab.
    void SetMeshReady(int ready);
    int MeshReady() const { return m_meshReady; }
    // Rebuilds the mesh from the project files; reset 1 also resets the
    // stored control sections. Returns the mesh-ready value.
    int RegenerateMesh(int reset);
    // Takes the model's extents and returns the display to "fit" after a
    // project is opened, showing the top slab when the mesh is ready.
    void FitMeshExtents();
    // Nothing of the project before: the model forgets its values and mesh,
    // no member is shown, the mesh commands are disabled and the display
    // fits. A new project stays so; an opened one then makes its own mesh.
    void ClearMesh();
    // True when a member's mesh is drawn (one chosen that the span count has).
    bool MemberShown() const;

    void OnMeshDivision();
    // Runs the finite-element analysis of the model.
    void OnFemRun();
    void OnControlSections();
    // The result drawings of the model.
    void OnMeshDrawing();
    void OnMomentEnvelope();
    // Main-bar areas for ID_MAIN_AREA_ENVELOPE, distribution-bar areas for
    // ID_DISTRIBUTION_AREA_ENVELOPE.
    void OnAreaEnvelope(int id);
    // Shows member command id; the member shown already is hidden again.
    void OnShowMember(int id);
    void OnDisplayCommand(int id);

    CFemModel m_model;
    int m_displayMode = ID_DISPLAY_FIT;   // a display command, -1 none
    int m_dragState = 0;                  // 1 between the two clicks of a pan or window
    platform::Point m_dragStart;
    platform::Point m_dragCurrent;
    double m_slabExtent[2] = {};          // width and height of the slab meshes
    double m_wallExtent[2] = {};
    int m_shownMember = 0;                // command of the member drawn; 0 or -1 none
    int m_meshReady = 0;

private:
    void RefreshExtents();
    // The pan line or the zoom window, drawn in inverting mode.
    void DrawRubberBand(platform::Point to);
    // Ends a pan or window operation whose first click was made.
    void CancelDrag();
};
