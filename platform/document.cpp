/*
 * Carries a document between its file and its contents, and keeps path, title and modified mark in
 * step. Opening reads the whole file into an archive and lets Serialize take it apart; saving runs
 * Serialize first and then writes the bytes. Both the save command and the save-changes prompt end
 * in DoSave, which settles the path, calls OnSaveDocument and only then adopts the path. Window
 * updates are skipped while there is no application or host.
 */
#include "platform/document.h"

#include "platform/application.h"
#include "platform/file_system.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "platform/ui_host.h"

namespace platform {

const char* const kOpenMissingMessage = "打开文档失败：\n%s\n文件不存在。";
const char* const kOpenUnreadableMessage = "打开文档失败：\n%s\n文件无法读取，请检查它是否是一个可以打开的文件。";
const char* const kOpenDamagedMessage = "打开文档失败：\n%s\n文件是空的或已损坏，不是本系统的工程文件。";
const char* const kSaveFailedMessage = "保存文档失败：\n%s";
const char* const kUntitled = "无标题";

Document::Document() : m_title(kUntitled) {
    OnCommand(ID_FILE_SAVE, [this] { DoFileSave(); });
}

// Clearing the path makes the next save ask for a file name. The title stays as it is.
bool Document::OnNewDocument() {
    DeleteContents();
    m_path.clear();
    m_modified = false;
    return true;
}

bool Document::OnOpenDocument(const std::string& path) {
    std::string bytes;
    // The message names the file and why it did not open: a mistyped name,
    // a file this user may not read (or a folder), or one that holds no
    // project.
    const std::string shown = NativePath(path);
    if (!ReadBinaryFile(path, bytes)) {
        // A folder counts as present too, so it is reported as unreadable and not as missing.
        const bool there = FileExists(shown) || DirectoryExists(shown);
        AfxMessageBox(StrFormat(there ? kOpenUnreadableMessage : kOpenMissingMessage, shown.c_str()));
        return false;
    }
    // Cleared only after the read succeeded, so a missing or unreadable file leaves the present
    // document as it was.
    DeleteContents();
    Archive archive = Archive::ForLoading(std::move(bytes));
    Serialize(archive);
    if (archive.Failed()) {
        AfxMessageBox(StrFormat(kOpenDamagedMessage, shown.c_str()));
        return false;
    }
    m_modified = false;
    return true;
}

bool Document::OnSaveDocument(const std::string& path) {
    Archive archive = Archive::ForStoring();
    Serialize(archive);
    if (!WriteBinaryFile(path, archive.Bytes())) {
        AfxMessageBox(SaveFailedMessage(path));
        return false;
    }
    // Reached only after a successful write; a failed save keeps the mark, and SaveModified still
    // prompts.
    m_modified = false;
    return true;
}

std::string Document::SaveFailedMessage(const std::string& path) const {
    return StrFormat(kSaveFailedMessage, NativePath(path).c_str());
}

bool Document::DoSave(const std::string& path) {
    std::string target = path;
    if (target.empty()) {
        FileDialogRequest request;
        request.open = false;
        request.overwritePrompt = true;
        request.hideReadOnly = true;
        request.initialName = m_title;
        if (m_app) {
            const DocTemplate& t = m_app->Template();
            std::string ext = t.Field(4);
            // The dialog takes the extension without its dot: a field 4 of ".abc" becomes "abc",
            // and the filter pattern "*.abc".
            if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
            request.defaultExtension = ext;
            request.filter = t.Field(3) + "|*." + ext + "||";
        }
        if (!Host().FileDialog(request)) return false;
        target = request.chosenPath;
    }
    // The path is adopted after the write, so a failed save under a new name keeps the old path
    // and title.
    if (!OnSaveDocument(target)) return false;
    SetPathName(target);
    return true;
}

bool Document::DoFileSave() { return DoSave(m_path); }

bool Document::SaveModified() {
    if (!m_modified) return true;
    const std::string name = m_path.empty() ? m_title : FileNameOf(m_path);
    switch (AfxMessageBox(StrFormat("是否保存对 %s 的更改?", name.c_str()), MB_YESNOCANCEL)) {
        case IDCANCEL:
            return false;
        case IDYES:
            // A failed or cancelled save returns false like Cancel, so the caller does not go on
            // to discard the changes.
            return DoFileSave();
        default:
            return true;
    }
}

void Document::SetTitle(const std::string& title) {
    m_title = title;
    if (m_app && HasHost()) Host().MainWindowChanged(*m_app);
}

void Document::SetPathName(const std::string& path, bool addToRecent) {
    m_path = path;
    SetTitle(FileTitleOf(path));
    if (addToRecent && m_app) m_app->AddToRecentFileList(path);
}

void Document::UpdateAllViews() {
    if (m_app && HasHost()) Host().RepaintView(*m_app);
}

}  // namespace platform
