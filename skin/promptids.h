// The prompt box's questions by name: the promptid its Yes and No act on.
#pragma once

namespace prompt
{
constexpr int deletetransaction = 1;
constexpr int deletebill = 2;
constexpr int deletecontact = 3;
constexpr int deletegeneralreminder = 6;
constexpr int snoozing = 7; // reminders are snoozing: show them before leaving?
constexpr int purgetransactions = 8;
constexpr int saveprofile = 9; // save the active profile before leaving?
constexpr int removabledriveprofile = 10;
constexpr int deletesearchresult = 11; // delete the item a search result names
constexpr int deletesearchmatches = 12;    // delete every listed entry with the pressed row's text
constexpr int deleteallsearchresults = 13; // delete every entry the search results name
} // namespace prompt
