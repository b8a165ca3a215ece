#pragma once
// The one view of the main window. It keeps the display state and whether
// the mesh of the open project is ready.
#include "platform/view.h"

class CZumView : public platform::View {
public:
    CZumView();
    void OnDraw(platform::Painter& painter) override;

    // Stores the result of the last mesh generation.
    void SetMeshReady(int ready) { m_meshReady = ready; }
    int MeshReady() const { return m_meshReady; }
    // Rebuilds the mesh from the project files; reset 1 also resets the
    // stored control sections. Returns the mesh-ready value.
    int RegenerateMesh(int reset);
    // Returns the display to "fit" after a project is opened.
    void FitMeshExtents();

    int m_displayMode = 32818;
    int m_meshReady = 0;
};
