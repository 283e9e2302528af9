// The calculator's registration: what the toolkit asks of it (the memory
// prompt for the hit test, the memory keys' short captions, the pending
// operation after the result display) and the converter's menus, which start
// on their first entry and close back to the converter.
//
// A feature owns its windows and hooks them into the shell the same way; the
// converter (calculator/converterwindow.h) is the example to follow:
//
//   - Definitions: one function per phase of the main window's definition
//     (records, area, buttons), built with the toolkit's layout helpers
//     (skin/windowlayout.h) and called by the shell at the point of its phase
//     where the parts belong, so every part keeps its slot:
//         void defineconverterbox()
//         {
//             definemywindow(mywindowid::converter, form::mainwindow, "Converter", ...);
//         }
//   - Press and release handlers: short functions beside the definitions,
//     added to the toolkit's tables (skin/elementactions.h) from a function
//     the shell calls where the entries belong in the order the dispatch
//     tries them (shell/pressdispatch.cpp registerpressactions):
//         void registerconverterpressactions()
//         {
//             addpressaction({"insert", nullptr, pressrule::always, insertintocalculator});
//         }
//   - Everything whose order does not matter (toolkit hooks, menus that close
//     their own way) is set here, in the feature's registration, which
//     registerprogramhooks (shell/programhooks.cpp) calls:
//         addmenuclosing({firstconvertermenu, lastconvertermenu, closeconvertermenu});
//
// The shell then only wires: it calls the definitions and registrations and
// dispatches; no feature's window or handler lives in shell/.
#pragma once

void registercalculatorhooks();
