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

    // Command 32798: a new project with its folder and bridge type.
    void OnNewProject();
    // Command 32782: choose the bridge type and save the document file.
    void OnSpanSetup();
    // Commands 42784, 42785, 42786, 42788: the structure, material, top-slab
    // and bottom-slab data dialogs; after OK the mesh is regenerated.
    // Commands 42789, 42787: the steel-area sheets of the main and the
    // distribution bars.
    void OnDataCommand(int id);
    // Command 32789: the rebar design dialog, when the analysis has given
    // the required areas.
    void OnRebarDesign();

    // Command 32814: writes the input-data report and shows it.
    void OnInputReport();
    // Command 32815: shows the calculation report "wdg10".
    void OnResultReport();
    // Command 32816: the deflection and crack-width check and its report.
    void OnDeflectionReport();
    // Command 32781: AutoCAD on the reinforcement drawing of the project.
    void OnAutoCad();
    // Command 32783: the path of the AutoCAD program.
    void OnPathSettings();

    // Command 32826: the general-drawing data dialog; "zum.GT" is written after OK.
    void OnEditGeneralDrawing();
    // Command 32829: the general arrangement drawing from "zum.GT".
    void OnGeneralDrawing();

    // Command 32827: the cutting-edge dialog; "zum.RJ" is written after OK.
    void OnEditCuttingEdge();
    // Command 32830: the cutting-edge drawing.
    void OnCuttingEdgeDrawing();

    // Command 32790: the reinforcement drawings, once the analysis has run.
    void OnRebarDrawings();

    // Command 32828: the working-pit data; "zum.KJ" is written after OK.
    void OnEditPit();
    // Command 32831: the working-pit drawing through the pit drawing library.
    void OnPitDrawing();
    // Command 32832: the obtuse-corner bar drawing.
    void OnObtuseBars();
    // Command 32833: the retaining-wall design; its dialog keeps its own file.
    void OnRetainingWall();

    CZumView* ActiveView() const;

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
