// The mywindows by name: the index of each in the mywindows table, shared by
// its definition, its painter and the dispatchers. Ids 8, 11 and 65 are never
// defined.
#pragma once

#include "platform/typedid.h"

namespace mywindowid
{
using id = typedid<struct mywindowfamily>;

constexpr id timermenu{0};
constexpr id dailyeditor{1};
constexpr id skinchooser{2};
constexpr id fileoptions{3};
constexpr id lockedfileoptions{4}; // the File Options menu while the profile is locked
constexpr id generaleditor{5};
constexpr id globalpreferences{6};
constexpr id about{7};
constexpr id todoeditor{8}; // never defined; its two buttons are never shown
constexpr id transactioneditor{9};
constexpr id billsort{10};
constexpr id copy{12};   // "Copy Daily Reminder"
constexpr id ignore{13}; // "Ignore The Following"
constexpr id personalcontactsort{14};
constexpr id businesscontactsort{15};
constexpr id reminderpreferences{16};
constexpr id generalpreferences{17};
constexpr id driveselector{18}; // on the file selector
constexpr id editoptions{19};
constexpr id targetdates{20}; // the copy's date picker
constexpr id ignoredates{21}; // the ignore window's date picker
constexpr id converter{22};
constexpr id convertergroup{23};
constexpr id firstconverterfrom{24}; // one "Convert From" menu per group, 24-35
constexpr id firstconverterto{36};   // one "Convert To" menu per group, 36-47
constexpr id lastconverterto{47};
constexpr id reminderlogsort{48};
constexpr id fileselectorprompt{49}; // on the file selector
constexpr id password{50};
constexpr id optionsmenu{51}; // the option menu of list rows
constexpr id newbill{52};
constexpr id personalcontact{53};
constexpr id businesscontact{54};
constexpr id monthselector{55};
constexpr id unlockmessage{56}; // on the unlock window
constexpr id generalmessage{57};
constexpr id prompt{58};
constexpr id billinfogeneral{59};
constexpr id billinforepayments{60};
constexpr id purgedtransactions{61};
constexpr id repaymentguide{62};
constexpr id fileselectormessage{63};  // on the file selector
constexpr id eventselectormessage{64}; // on the event selector
} // namespace mywindowid
