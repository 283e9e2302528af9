// The order of names as the user reads them: the collation of the user's
// language, letter case and punctuation aside, so that "Émile" follows
// "adam" and "Oakley" stands before "O'Neil". The contacts' and the bills'
// sorts by name use it.
#pragma once

#include <string_view>

// Below 0, 0 or above 0 as the UTF-8 text a comes before, level with or
// after b in the order of the default locale (the system's unless a test set
// another). Texts that differ only in letter case or punctuation are level.
int comparetextforuser(std::string_view a, std::string_view b);

// For tests: the locale (a name such as "sv_SE") whose order is followed in
// place of the default; empty gives the default back.
void setuserorderlocale(std::string_view name);
