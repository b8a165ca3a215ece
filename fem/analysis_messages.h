#pragma once
// Texts of the messages of the analysis driver and of stages 1 to 4, and the
// one way in which a stage stops the run over a work file.
#include <string>

#include "core/drawing_not_stored.h"

extern const char* const kAnalysisRunning;
extern const char* const kAnalysisFinished;
// Follows kAnalysisFinished in the closing message; "%s": a line per
// control-section face whose principal tension passes an allowable.
extern const char* const kPrincipalTensionExceeded;
extern const char* const kDs21Missing;
extern const char* const kSpanTooLong;
extern const char* const kTooManyElements;
extern const char* const kNodeTooLargeForBlock;    // "%d": the node
extern const char* const kDs5Missing;
extern const char* const kDs5Empty;
extern const char* const kStiffnessNotPositive;    // "%d": the equation
// The stop over a stiffness that is not positive, with the input files and
// fields the engineer edits that make it (materials E and K, the frame's
// dimensions), by their paths.
std::string StiffnessNotPositiveMessage(int equation);
// The stop over a span longer than the analysis takes (axis to axis, m,
// span 0 the first, 1 the second as the solver files list them), with the
// structure file and the field that sets that span.
std::string SpanTooLongMessage(int span, double length_m);
// The stop over a mesh of more nodes or elements than the analysis holds,
// with the mesh-division file whose counts make it.
std::string TooManyElementsMessage(int nodes, int elements);
// The stop over a node whose stiffness column passes the block, with the
// same file.
std::string NodeTooLargeMessage(int node);
extern const char* const kWorkFileNotWritten;      // "%s": the file name
// Follow kWorkFileNotWritten on a line of their own: why the file could not
// be written, where the file system tells.
extern const char* const kWorkFileIsFolder;
extern const char* const kWorkFolderNotWritable;
extern const char* const kWorkFileReadOnly;
extern const char* const kWorkDiskFull;
extern const char* const kWorkFileNotRead;         // "%s": the file name
extern const char* const kInputFileMissing;        // "%s": the file name
extern const char* const kResultNotRemoved;        // "%s": the file's path

// Why the file at path could not be written (or removed), where the file
// system tells: a folder in its place, a project folder that takes no
// file, a file marked read-only, or a full disk (told from freeBytes, the
// bytes free on its disk, by the rule the drawings follow); null otherwise.
const char* FileNotWrittenCause(const std::string& path, unsigned long long freeBytes);
// The message of a format with one "%s" (the path), followed on a line of
// its own by the cause where there is one.
std::string FileNotWrittenMessage(const char* format, const std::string& path, unsigned long long freeBytes);
// Removing a file takes no space: the bytes free given for a file that
// could not be removed, so that a full disk is not its cause.
constexpr unsigned long long kRemovalNeedsNoSpace = kNoSpaceNeeded;

// The stop over a work file that could not be written, with its cause.
std::string WorkFileNotWrittenMessage(const std::string& name, unsigned long long freeBytes);

// Shows the message (a format with one "%s") naming the work file without
// which the run cannot go on, and gives the 0 with which a stage stops it.
// A file not written, and a result not removed, is shown with its cause.
int StopOverWorkFile(const char* format, const std::string& name);

// Shows the checked reader's message for an input or work file that does
// not read back (the file and its line) and gives the 0 that stops the run.
int StopOverDamagedFile(const std::string& message);
