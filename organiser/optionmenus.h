// The option menus of the organiser's lists: what a right press on a row
// offers, by the list and the state of the pressed record.
#pragma once

#include "platform/typedid.h"
#include "skin/listpresses.h"

#include <cstdint>
#include <string>

// What the menu of a pressed row depends on.
struct optionmenusituation {
    std::uint16_t context = menucontext::daily;
    std::uint16_t clipboardkind = noid; // what Cut or Copy last put aside: a menu context, or none
    bool highpriority = false;          // daily and general slots
    bool specialevent = false;          // general slots
    bool emptyslot = false;             // general slots: only Paste can be offered
    bool folder = false;                // to-dos
    bool noentry = false;               // to-dos: a row past the last entry
    bool crossedoff = false;            // to-dos
    bool highlighted = false;           // to-dos
    std::string foundtext;              // search results: the found item's text
    std::int16_t widewidth = 150;       // wideoptionmenuwidth() on the main picture
    std::int16_t foundtextwidth = 0;    // search results: width of foundtext + "'" on the main picture
    int windowwidth = 0;
};

optionmenu optionmenufor(const optionmenusituation &situation);
