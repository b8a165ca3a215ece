#pragma once
// Message boxes with the platform's styles and results. Callable from the
// program and from its shared libraries; the current host shows them.
#include <string>

namespace platform {

enum MessageBoxStyle : unsigned {
    MB_OK = 0x0,
    MB_YESNOCANCEL = 0x3,   // the platform's own save prompt only
    MB_YESNO = 0x4,
    MB_ICONQUESTION = 0x20,
    MB_ICONINFORMATION = 0x40,
    // The second button (No of a question) is the one Enter presses, for a
    // question whose safe answer is No.
    MB_DEFBUTTON2 = 0x100,
};

enum DialogResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

// The answer a box gets when nobody answers it: No to a question (with or
// without Cancel), OK to anything else.
inline int DefaultMessageBoxAnswer(unsigned style) {
    const unsigned buttons = style & 0xF;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDNO : IDOK;
}

// Shows text (UTF-8) and returns IDOK, IDYES or IDNO.
int AfxMessageBox(const std::string& text, unsigned style = MB_OK);

}  // namespace platform
