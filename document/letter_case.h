// One letter-case fold for the titles of a menu: the creator's item keys and
// its opening of a document name the same titles as repeated.
#pragma once

namespace document {

// The lower-case form of a letter, for the scripts an author plausibly types
// (Latin-1, Latin Extended-A, Greek, Cyrillic); other characters, and each
// half of a surrogate pair, stand for themselves.
char32_t FoldLetterCase(char32_t c);

}  // namespace document
