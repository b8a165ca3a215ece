/*
 * Ties edit 1173 of dialog 161 to m_scale, under the given parent.
 */
#include "rebar_drawing/ui/draw_scale_dlg.h"

CDrawScaleDlg::CDrawScaleDlg(platform::Dialog* parent) : Dialog(161) { SetParent(parent); }

void CDrawScaleDlg::DoDataExchange(platform::DataExchange& dx) { dx.Real(1173, m_scale); }
