// The default skin loaded from the program folder into a shown main window,
// showing one view with no mywindow open: where the benchmarks that repaint
// on screen start.
#pragma once

#include "platform/forms.h"
#include "shell/views.h"
#include "skin/formids.h"
#include "skin/skinelements.h"
#include "skin/skinloader.h"

#include "skin/viewids.h"
#include "skinload.h"

#include <benchmark/benchmark.h>

#include <cstdint>

inline bool openmainwindow(benchmark::State &state, view::id view)
{
    if (!loadprogramskin(ORVANE_PROGRAM_DIR)) {
        state.SkipWithError("the default skin did not load from the program folder");
        return false;
    }
    if (!formexists(form::mainwindow)) {
        createform(form::mainwindow, "Orvane", {});
        setformpicture(form::mainwindow, [] { return programformimage.empty() ? nullptr : &programformimage.image(); });
    }
    setformsize(form::mainwindow, programformimage.width(), programformimage.height());
    showform(form::mainwindow);
    hidemainviewelements(currentview);
    currentview = view;
    showmainview(view);
    openmywindow = noid;
    return true;
}
