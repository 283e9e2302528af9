// The id of a top-level window (a form); skin/formids.h names every one.
#pragma once

#include "platform/typedid.h"

namespace form
{
using id = typedid<struct formfamily>;
} // namespace form

constexpr int formcount = 9;
