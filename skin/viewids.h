// The main window's views by name: the view id held in currentview and
// returnview and recorded by the parts a view shows. The contact sub-views and
// the bill list modes share the same numbers.
#pragma once

#include "platform/typedid.h"

namespace view
{
using id = typedid<struct viewfamily>;

constexpr id daily{1}; // daily reminders of the selected day
constexpr id monthlycalendar{2};
constexpr id general{3}; // general reminders of the selected day
constexpr id todos{4};
constexpr id contacts{5};
constexpr id personalcontacts{6}; // contactsubview
constexpr id businesscontacts{7}; // contactsubview
constexpr id bills{11};
constexpr id transactions{12}; // of the selected bill
constexpr id paidbills{13};    // billlistmode
constexpr id currentbills{14}; // billlistmode
constexpr id search{15};       // search results
constexpr id reminderlog{16};
} // namespace view
