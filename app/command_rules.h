#pragma once
// When the document's commands are enabled. A command needs an open project
// (a base path); the steel-area sheets also need a structure file, the
// site-works commands sound structure data, and the cutting-edge and pit
// commands the general drawing of a jacked bridge.
// Rules read the project files each time, as the menu is refreshed.

// True when the document command may run now. Commands without a rule are
// always enabled.
bool DocumentCommandEnabled(int id);
