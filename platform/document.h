#pragma once
// The document of a single-document program: its file, title and modified
// mark. Loading and storing go through Serialize with an Archive.
#include <string>

#include "platform/archive.h"
#include "platform/command.h"

namespace platform {

class Application;

// Texts of the platform's own boxes around documents.
extern const char* const kSaveFailedMessage;

class Document : public CommandTarget {
public:
    Document();
    virtual bool OnNewDocument();
    // Reads the file through Serialize; reports a failure and returns false.
    virtual bool OnOpenDocument(const std::string& path);
    // Writes the file through Serialize; reports a failure (SaveFailedMessage)
    // and returns false.
    virtual bool OnSaveDocument(const std::string& path);
    // What a document file that could not be written is reported with: that
    // saving failed, and the file's path.
    virtual std::string SaveFailedMessage(const std::string& path) const;
    virtual void Serialize(Archive&) {}
    virtual void DeleteContents() {}
    // Save to the document's path, asking for one when it has none.
    bool DoFileSave();
    bool DoSave(const std::string& path);
    // The save-changes prompt before the document is closed or replaced.
    bool SaveModified();

    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    bool IsModified() const { return m_modified; }
    void SetTitle(const std::string& title);
    const std::string& GetTitle() const { return m_title; }
    void SetPathName(const std::string& path, bool addToRecent = true);
    const std::string& GetPathName() const { return m_path; }
    void UpdateAllViews();

    Application* App() const { return m_app; }
    void SetApp(Application* app) { m_app = app; }

private:
    std::string m_title;
    std::string m_path;
    bool m_modified = false;
    Application* m_app = nullptr;
};

}  // namespace platform
