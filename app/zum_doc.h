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
    void OnDataCommand(int id);
    // Command 32790: the reinforcement drawings, once the analysis has run.
    void OnRebarDrawings();

    CZumView* ActiveView() const;

    int m_docType = 0;

private:
    // Set while loading when the file holds a type outside 0 to 5.
    bool m_invalidType = false;
};

// Texts of the project messages.
extern const char* const kProjectFolderError;
extern const char* const kInvalidDocTypeError;
extern const char* const kNoProjectOpen;
