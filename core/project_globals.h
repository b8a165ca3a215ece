#pragma once
// The three values every part of the program reads: which project is open
// and what kind of bridge it is. Project state between commands lives in
// files named from the base path.
#include <string>

// Path of the project file up to the first '.' of its file name; empty when
// no project is open. Files beside the project folder are named from it.
extern std::string g_projectBasePath;
// Number of spans 1 to 4 (2 for both two-span kinds); 0 while not set.
extern int g_spanCount;
// 1 for the two-unequal-span kind; chooses the structure file's layout.
extern int g_unequalSpans;

// The base path of a chosen project file: the path cut before the first '.'
// of its file name. A dot in a folder name does not count, so
// "/data/old.data/bridge.zum" gives "/data/old.data/bridge".
std::string BasePathFromFile(const std::string& path);

// Creates the project folder (the base path itself) when it is missing,
// makes it the current directory and returns the base path followed by '\'.
// Returns an empty string, leaving the current directory alone, when the
// folder cannot be created or entered, so that no caller writes the files
// of one project into another project's folder.
std::string EnterProjectFolder();
// The same for the folder of a given base path, before it becomes the
// project's: opening and new projects enter the folder first and change the
// process-wide values only when that succeeded.
std::string EnterProjectFolder(const std::string& basePath);
