#pragma once
// Texts of the messages of the analysis driver and of stages 1 to 4.

extern const char* const kAnalysisRunning;
extern const char* const kAnalysisFinished;
extern const char* const kDs21Missing;
extern const char* const kSpanTooLong;
extern const char* const kTooManyElements;
extern const char* const kNodeTooLargeForBlock;    // "%d": the node
extern const char* const kDs5Missing;
extern const char* const kDs5Empty;
extern const char* const kStiffnessNotPositive;    // "%d": the equation
extern const char* const kWorkFileNotWritten;      // "%s": the file name
