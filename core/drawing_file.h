#pragma once
// The file side of the drawings written through zumwg (general arrangement,
// cutting edge, working pit, obtuse-corner bars): before a drawing is
// written its file is created empty when missing and tested for another
// program holding it (a drawing open in a CAD program); after it is written
// the engineer is offered to open it.
#include <string>

#include "core/drawing_not_stored.h"

extern const char* const kDrawingFileHeld;
extern const char* const kOpenDrawingQuestion;
// A drawing of the start-up writer (reinforcement, mesh and envelope
// drawings) whose file cannot be opened: "%s" the file's path.
extern const char* const kDxfFileNotOpened;

// The messages of a drawing file that cannot be written, with its path as
// the engineer finds it: the cause the file system tells (a folder in its
// place, a folder that takes no file, a file marked read-only:
// DrawingNotWritableMessage), or else another program that holds it.
std::string DrawingFileHeldMessage(const std::string& path);
std::string DxfFileNotOpenedMessage(const std::string& path);

// True when the drawing may be written to path: no other program holds it
// and it may be replaced (a file marked read-only may not). Otherwise the
// engineer has been told, with the path.
bool DrawingFileFree(const std::string& path);

// Asks whether to open the finished drawing and opens it on Yes.
void OfferToOpenDrawing(const std::string& path);


// Watches one drawing file from before its writer opens it until the writer
// has closed it, and tells whether the drawing was put in place. The writer
// writes into path + ".part" and renames it over path only when it is
// complete and within the size bound; otherwise the earlier file stays. A
// ".part" left by a run that was stopped from outside is removed when the
// watch starts.
class DrawingWatch {
public:
    explicit DrawingWatch(std::string path);
    // Called once the writer has opened the drawing: notes whether it writes
    // into the ".part" file (a writer that records the drawing elsewhere,
    // as the tests' recorders do, leaves nothing to judge).
    void Opened();
    // True when a new file stands at path; otherwise tells the engineer that
    // no drawing was made and the earlier file was kept.
    bool Stored() const;

private:
    std::string m_path;
    unsigned long long m_before = 0;
    bool m_writing = false;
};
