// The prompt box's questions by name: the promptid its Yes and No act on.
#pragma once

#include "platform/typedid.h"

namespace prompt
{
using id = typedid<struct promptfamily>;

constexpr id none{0}; // no question open
constexpr id deletetransaction{1};
constexpr id deletebill{2};
constexpr id deletecontact{3};
constexpr id deletegeneralreminder{6};
constexpr id snoozing{7}; // reminders are snoozing: show them before leaving?
constexpr id purgetransactions{8};
constexpr id saveprofile{9}; // save the active profile before leaving?
constexpr id removabledriveprofile{10};
} // namespace prompt
