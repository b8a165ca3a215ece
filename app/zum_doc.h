#pragma once
// The document: a project is a document file (base path + ".zum", holding
// only the bridge type) and a folder of text files beside it.
#include <string>

#include "platform/document.h"

class CZumView;

class CZumDoc : public platform::Document {
public:
    CZumDoc();

    void Serialize(platform::Archive& archive) override;
    bool OnOpenDocument(const std::string& path) override;
    // The platform's message with why the file could not be written.
    std::string SaveFailedMessage(const std::string& path) const override;

    // ID_NEW_PROJECT: a new project with its folder and bridge type.
    void OnNewProject();
    // ID_SPAN_SETUP: choose the bridge type and save the document file.
    void OnSpanSetup();
    // ID_STRUCTURE_DATA, ID_MATERIAL_DATA, ID_TOP_LOAD_DATA,
    // ID_BOTTOM_LOAD_DATA: the structure, material, top-slab and bottom-slab
    // data dialogs; after OK the mesh is regenerated. ID_MAIN_BAR_AREAS,
    // ID_DISTRIBUTION_BAR_AREAS: the steel-area sheets of the main and the
    // distribution bars.
    void OnDataCommand(int id);
    // ID_REBAR_DESIGN: the rebar design dialog, when the analysis has given
    // the required areas.
    void OnRebarDesign();

    // ID_INPUT_REPORT: writes the input-data report and shows it.
    void OnInputReport();
    // ID_RESULT_REPORT: shows the calculation report "wdg10".
    void OnResultReport();
    // ID_DEFLECTION_REPORT: the deflection and crack-width check and its report.
    void OnDeflectionReport();
    // ID_AUTOCAD: AutoCAD on the reinforcement drawing of the project.
    void OnAutoCad();
    // ID_PATH_SETTINGS: the path of the AutoCAD program.
    void OnPathSettings();

    // ID_EDIT_GENERAL_DRAWING: the general-drawing data dialog; "zum.GT" is written after OK.
    void OnEditGeneralDrawing();
    // ID_GENERAL_DRAWING: the general arrangement drawing from "zum.GT".
    void OnGeneralDrawing();

    // ID_EDIT_CUTTING_EDGE: the cutting-edge dialog; "zum.RJ" is written after OK.
    void OnEditCuttingEdge();
    // ID_CUTTING_EDGE_DRAWING: the cutting-edge drawing.
    void OnCuttingEdgeDrawing();

    // ID_REBAR_DRAWINGS: the reinforcement drawings, once the analysis has run.
    void OnRebarDrawings();

    // ID_EDIT_PIT: the working-pit data; "zum.KJ" is written after OK.
    void OnEditPit();
    // ID_PIT_DRAWING: the working-pit drawing through the pit drawing library.
    void OnPitDrawing();
    // ID_OBTUSE_BARS: the obtuse-corner bar drawing.
    void OnObtuseBars();
    // ID_RETAINING_WALL: the retaining-wall design; its dialog keeps its own file.
    void OnRetainingWall();

    CZumView* ActiveView() const;

    // The bridge type as the document file stores it: a BridgeType number
    // (core/bridge_type.h), kept as read so that a refused one can be named.
    int m_docType = 0;

private:
    // Sets the span count and the unequal-span flag from m_docType.
    void ApplyDocType();
    // Set while loading when the file holds a type outside 0 to 5.
    bool m_invalidType = false;
};

// Texts of the project messages.
extern const char* const kProjectFolderError;
extern const char* const kInvalidDocTypeError;
extern const char* const kNoProjectOpen;
extern const char* const kResultReportStale;
// "AutoCAD" with a program path that cannot be started: %s the path.
extern const char* const kAutoCadNotStarted;
// The structure-data command while the span type is not set.
extern const char* const kSpanTypeNotSet;
// The status bar after a confirmed data dialog: the mesh is made, or not yet.
extern const char* const kMeshReadyStatus;
extern const char* const kMeshNotReadyStatus;
