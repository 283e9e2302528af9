// Everything the organiser keeps, put back as it is when the program starts.
#pragma once

// The day table with its month lengths and the general-reminder backup,
// calendar notes, to-dos and the chosen folder, both contact tables and the
// contact editor's mode and month, the reminder log with its counters, the
// alerted list and the pop-up's words, the installed event packs, the search
// results, the selection, the held reminder, the item clipboard and the undo points. Unlike
// clearprofiledata no year is built: the day table is as before the first
// load, every record a default one.
void resetorganiserstate();
