// The mywindows by name: the index of each in the mywindows table, shared by
// its definition, its painter and the dispatchers. Ids 8, 11 and 65 are never
// defined.
#pragma once

namespace mywindowid
{
constexpr int timermenu = 0;
constexpr int dailyeditor = 1;
constexpr int skinchooser = 2;
constexpr int fileoptions = 3;
constexpr int lockedfileoptions = 4; // the File Options menu while the profile is locked
constexpr int generaleditor = 5;
constexpr int globalpreferences = 6;
constexpr int about = 7;
constexpr int todoeditor = 8; // never defined; its two buttons are never shown
constexpr int transactioneditor = 9;
constexpr int billsort = 10;
constexpr int copy = 12;   // "Copy Daily Reminder"
constexpr int ignore = 13; // "Ignore The Following"
constexpr int personalcontactsort = 14;
constexpr int businesscontactsort = 15;
constexpr int reminderpreferences = 16;
constexpr int generalpreferences = 17;
constexpr int driveselector = 18; // on the file selector
constexpr int editoptions = 19;
constexpr int targetdates = 20; // the copy's date picker
constexpr int ignoredates = 21; // the ignore window's date picker
constexpr int converter = 22;
constexpr int convertergroup = 23;
constexpr int firstconverterfrom = 24; // one "Convert From" menu per group, 24-35
constexpr int firstconverterto = 36;   // one "Convert To" menu per group, 36-47
constexpr int lastconverterto = 47;
constexpr int reminderlogsort = 48;
constexpr int fileselectorprompt = 49; // on the file selector
constexpr int password = 50;
constexpr int optionsmenu = 51; // the option menu of list rows
constexpr int newbill = 52;
constexpr int personalcontact = 53;
constexpr int businesscontact = 54;
constexpr int monthselector = 55;
constexpr int unlockmessage = 56; // on the unlock window
constexpr int generalmessage = 57;
constexpr int prompt = 58;
constexpr int billinfogeneral = 59;
constexpr int billinforepayments = 60;
constexpr int purgedtransactions = 61;
constexpr int repaymentguide = 62;
constexpr int fileselectormessage = 63;  // on the file selector
constexpr int eventselectormessage = 64; // on the event selector
} // namespace mywindowid
