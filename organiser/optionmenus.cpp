/*
 * Builds the option menu that a right press on a list row opens, returned as a value.
 * optionmenufor switches on the situation's context and hands off to a builder for the daily,
 * general, to-do or search list, builds the single-item contact menu itself, and takes the log
 * entry menu from reminderlogoptionmenu. Each builder picks a fixed item list with a matching
 * pixel height through makemenu, then may append items that depend on the record's state. A Paste
 * item appears only when the clipboard kind equals the context the builder tests. Any context the
 * switch does not list gives a default-constructed menu.
 */
#include "organiser/optionmenus.h"

#include "organiser/reminderlogview.h"

#include <initializer_list>

namespace
{

// The same texts appear in the option-menu command table in organisermenus.cpp, so a change here
// must be made there too.
constexpr const char *deleteone = "Delete";
constexpr const char *deleteday = "Delete All This Day";
constexpr const char *deletemonth = "Delete All This Month";
constexpr const char *deleteyear = "Delete All This Year";
constexpr const char *advanceddelete = "Advanced Delete...";
constexpr const char *advancedcopy = "Advanced Copy...";

// Copies the items in order and keeps at most optionmenumaxitems of them, dropping the rest
// without notice. "-" entries count as items like any other. height and width pass through
// unchanged.
optionmenu makemenu(const char *title, std::initializer_list<const char *> items, std::int16_t height,
                    std::int16_t width)
{
    optionmenu menu;
    menu.title = title;
    // count never passes optionmenumaxitems, so the int16 cast below cannot overflow.
    int count = 0;
    for (const char *item : items)
        if (count < optionmenumaxitems)
            menu.items[count++] = item;
    menu.itemcount = std::int16_t(count);
    menu.height = height;
    menu.width = width;
    return menu;
}

// The high-priority item closes the reminder menus; it names what it will do.
void appendhighpriority(optionmenu &menu, bool highpriority)
{
    // A full menu gets no priority item.
    if (menu.itemcount < optionmenumaxitems)
        menu.items[menu.itemcount++] = highpriority ? "Remove High Priority" : "Set As High Priority";
}

// Room for two items is required even when only one would be added, so a menu with a single free
// slot gets neither item.
void appendtodoitems(optionmenu &menu, const optionmenusituation &situation)
{
    if (menu.itemcount + 2 > optionmenumaxitems)
        return;
    menu.items[menu.itemcount++] = situation.highlighted ? "Remove Highlight" : "Highlight Item";
    if (situation.crossedoff)
        menu.items[menu.itemcount++] = "Uncross Item";
}

// With a daily clipboard the menu gains Paste and Paste Here: 12 items at 285 px against 10 at
// 245, or 20 px per row. The priority item then makes 13 or 11.
optionmenu dailymenu(const optionmenusituation &situation)
{
    optionmenu menu = situation.clipboardkind == menucontext::daily
                          ? makemenu("Daily Options",
                                     {deleteone, deleteday, deletemonth, deleteyear, advanceddelete, "-", "Cut", "Copy",
                                      advancedcopy, "Paste", "Paste Here", "-"},
                                     285, situation.widewidth)
                          : makemenu("Daily Options",
                                     {deleteone, deleteday, deletemonth, deleteyear, advanceddelete, "-", "Cut", "Copy",
                                      advancedcopy, "-"},
                                     245, situation.widewidth);
    appendhighpriority(menu, situation.highpriority);
    return menu;
}

optionmenu generalmenu(const optionmenusituation &situation)
{
    // Paste is offered only when the clipboard holds something cut or copied from a general list.
    const bool paste = situation.clipboardkind == menucontext::general;
    // An empty slot offers Paste even when the clipboard holds nothing for it.
    if (situation.emptyslot)
        return makemenu("General Options", {"Paste"}, 55, 150);
    // Special events get no single Delete, Cut, Copy or priority item: 7 items at 170 px with
    // Paste, 6 at 150 px without.
    if (situation.specialevent)
        return paste ? makemenu("General Options",
                                {deleteday, deletemonth, deleteyear, advanceddelete, "-", advancedcopy, "Paste"}, 170,
                                situation.widewidth)
                     : makemenu("General Options",
                                {deleteday, deletemonth, deleteyear, advanceddelete, "-", advancedcopy}, 150,
                                situation.widewidth);
    // 11 items at 265 px with Paste, 10 at 245 px without, before the priority item is appended.
    optionmenu menu = paste ? makemenu("General Options",
                                       {deleteone, deleteday, deletemonth, deleteyear, advanceddelete, "-", "Cut",
                                        "Copy", advancedcopy, "Paste", "-"},
                                       265, situation.widewidth)
                            : makemenu("General Options",
                                       {deleteone, deleteday, deletemonth, deleteyear, advanceddelete, "-", "Cut",
                                        "Copy", advancedcopy, "-"},
                                       245, situation.widewidth);
    appendhighpriority(menu, situation.highpriority);
    return menu;
}

optionmenu todomenu(const optionmenusituation &situation)
{
    const bool paste = situation.clipboardkind == menucontext::todo;
    // A row past the last entry can only start a new folder.
    if (situation.noentry)
        return makemenu("ToDo Options", {"New Folder"}, 55, 150);
    // Folder menus have a fixed width of 150 and no Cut or Copy: 7 items at 170 px, or 5 at 130
    // px.
    if (situation.folder)
        return paste ? makemenu("ToDo Options",
                                {"New Folder", "Rename Folder", "-", "Delete Folder", "Delete All", "-", "Paste"}, 170,
                                150)
                     : makemenu("ToDo Options", {"New Folder", "Rename Folder", "-", "Delete Folder", "Delete All"},
                                130, 150);
    // Heights by clipboard and crossed-off state, as the rows add up.
    const std::int16_t height = paste ? (situation.crossedoff ? 240 : 225) : (situation.crossedoff ? 225 : 205);
    // Only the Uncross row is added depending on crossedoff, which is why the height above is
    // chosen by crossedoff and not by highlighted.
    optionmenu menu =
        paste ? makemenu("ToDo Options", {"New Folder", "-", deleteone, "Delete All", "-", "Cut", "Copy", "Paste", "-"},
                         height, 150)
              : makemenu("ToDo Options", {"New Folder", "-", deleteone, "Delete All", "-", "Cut", "Copy", "-"}, height,
                         150);
    appendtodoitems(menu, situation);
    return menu;
}

// Three fixed items, the second naming the found text. Width is the text's width plus 165, capped
// at the window width less 5 when that width is known. For example, text 400 px wide in a 500 px
// window gives 565, which is cut to 495.
optionmenu searchmenu(const optionmenusituation &situation)
{
    optionmenu menu;
    menu.title = "Search Options [Results Only]";
    menu.items[0] = "Delete Selected Entry";
    menu.items[1] = "Delete All Matches For '" + situation.foundtext + "'";
    menu.items[2] = "Delete All Search Results";
    menu.itemcount = 3;
    menu.height = 95;
    int width = situation.foundtextwidth + 165;
    if (situation.windowwidth > 0 && width > situation.windowwidth - 5)
        width = situation.windowwidth - 5;
    menu.width = std::int16_t(width);
    return menu;
}

} // namespace

// Both contact contexts get the same single Delete item.
optionmenu optionmenufor(const optionmenusituation &situation)
{
    switch (situation.context) {
    case menucontext::daily:
        return dailymenu(situation);
    case menucontext::general:
        return generalmenu(situation);
    case menucontext::todo:
        return todomenu(situation);
    case menucontext::personalcontact:
    case menucontext::businesscontact:
        return makemenu("Contact Options", {deleteone}, 55, 150);
    case menucontext::searchresult:
        return searchmenu(situation);
    case menucontext::logentry:
        return reminderlogoptionmenu();
    default:
        // An unlisted context yields an empty default menu.
        return optionmenu{};
    }
}
