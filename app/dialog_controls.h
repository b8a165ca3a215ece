#pragma once
// The page of every dialog's controls that a script author reads
// (docs/dialog-controls.md): for each dialog of the resources its id and
// caption, and for each control with an id its label, its kind and what it
// takes. Built from the registered resources and from the tables the
// dialogs check their values against, so that it says what the program
// does; a test holds the page in the source tree to it.
#include <string>
#include <vector>

namespace zum::app {

// One control as a script meets it: `set`, `select`, `click`, `expect`.
struct ControlRow {
    int id = 0;
    std::string label;
    std::string kind;
    std::string range;  // what it takes; empty where the dialog holds it to nothing of its own
};

struct DialogControls {
    int id = 0;
    std::string caption;
    std::vector<ControlRow> rows;
};

// Every registered dialog in the order of its id, its controls in the
// order of the template. Installs the resources.
std::vector<DialogControls> AllDialogControls();

// The whole page, Markdown.
std::string DialogControlsPage();

}  // namespace zum::app
