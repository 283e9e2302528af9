#include "skin/viewheadingparts.h"

namespace
{

// One entry per view number; wiring, set once at start-up, not state.
constexpr int viewheadingpartcount = 32;
viewheadingpart viewheadingparts[viewheadingpartcount];

const viewheadingpart nopart;

} // namespace

void setviewheadingpart(view::id view, const viewheadingpart &part)
{
    if (view < viewheadingpartcount)
        viewheadingparts[view] = part;
}

const viewheadingpart &viewheadingpartof(view::id view)
{
    return view < viewheadingpartcount ? viewheadingparts[view] : nopart;
}
