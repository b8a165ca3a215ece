#include "app/zum_view.h"

CZumView::CZumView() = default;

void CZumView::OnDraw(platform::Painter&) {}

int CZumView::RegenerateMesh(int) { return m_meshReady; }

void CZumView::FitMeshExtents() { m_displayMode = 32818; }
