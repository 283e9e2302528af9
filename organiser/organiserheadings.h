// The organiser's parts of its views' headings: the daily and general views'
// dated titles, the search view's filter captions, result count and title,
// the to-do list's count line, and the icon in front of each row of the day's
// reminders, the to-dos and the contacts (their tick and delete boxes) and of the search results and the
// reminder log (the kind of entry each row shows).
#pragma once

// Enters the organiser's views into the toolkit's heading parts
// (skin/viewheadingparts.h).
void registerorganiserheadings();
