#pragma once
// The number a bar mark carries: "G29" is auxiliary bar 29, " N8" frame
// bar 8, the row "N27-3" the third of its family. The auxiliary marks come
// from the list "Nfjs.txt", the others from the generators themselves; all
// are taken to their numbers here, under the rule of the file readers, so
// that a word that is no mark never stands for bar 0 (as the C library's
// atoi would give it) nor for a number wrapped round past the end of int.
#include <string>

#include "core/read_ranges.h"

// The number that text writes: decimal digits only (no sign, no blank, no
// fraction), inside range. False, and number left as it was, otherwise.
// Also for the counts that the program writes beside a mark.
bool WholeNumber(const std::string& text, const ValueRange& range, int& number);

// The number of a mark: any leading blanks (the one-digit frame marks are
// written " N1"), the letter, then the digits of WholeNumber.
bool BarMarkNumber(const std::string& mark, char letter, const ValueRange& range, int& number);

// The mark number of a word of the auxiliary-bar list ("G3012" is G30 with
// 12 bars): the letter G and the two digits of a mark the list admits
// (read_ranges::kAuxBarMark), whatever follows them. The list's reader
// admits no word that fails here.
bool AuxListMarkNumber(const std::string& word, int& number);
