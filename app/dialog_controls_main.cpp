// Writes the page of every dialog's controls (docs/dialog-controls.md).
//   zum_dialog_controls PAGE          writes the page
//   zum_dialog_controls --check PAGE  exit status 1, saying how to mend it,
//                                     when PAGE is not the page the program gives
#include <cstdio>
#include <cstring>
#include <string>

#include "app/dialog_controls.h"
#include "platform/text_file.h"

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: %s [--check] PAGE\n", argv[0]);
        return 2;
    }
    const char* path = argv[argc - 1];
    const std::string page = zum::app::DialogControlsPage();
    if (check) {
        std::string stored;
        if (platform::ReadBinaryFile(path, stored) && stored == page) return 0;
        std::fprintf(stderr, "%s does not list the dialogs' controls as the program has them: run scripts/dialog-controls\n",
                     path);
        return 1;
    }
    if (!platform::WriteBinaryFile(path, page)) {
        std::fprintf(stderr, "%s cannot be written\n", path);
        return 1;
    }
    return 0;
}
