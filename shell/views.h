// The views of the main window, which one is showing, and the change from one
// to another: a view is a selection of the main window's parts, not a window.
#pragma once
#include "skin/viewids.h"

#include <cstdint>

// View ids: 1 daily reminders, 2 month calendar, 3 general reminders, 4 to-dos,
// 5 contacts (sub-views 6 personal, 7 business), 11 bills, 12 bill transactions,
// 15 search results, 16 reminder log. Given up whole by resetviewsstate.
struct viewsstate {
    view::id currentview = view::daily;
    view::id returnview = view::daily; // the view to go back to after a date pick, the transactions or a search
    view::id contactsubview = noid;    // personal or business contacts; noid outside the contacts view
    view::id billlistmode = view::currentbills; // 14 current bills, 13 paid bills
};
extern viewsstate viewskept;
void resetviewsstate();

// The names the program uses, into viewskept.
extern view::id &currentview;
extern view::id &returnview;
extern view::id &contactsubview;
extern view::id &billlistmode;

// Hides every skin element and text field of the main window that lies in no
// mywindow. The view id is not used.
void hidemainviewelements(view::id view);
// Shows the toolbar and the parts of view v and does the view's set-up (view
// buttons, week strip, the view's list filled). Sets neither currentview nor
// repaints: a view change is hidemainviewelements, currentview := v (with
// any list refill the caller wants), showmainview(v), refreshmainwindow.
void showmainview(view::id view);
// The daily or general view (daily true) after the selected day changed
// within it: the week strip, the list and the add line's date follow the
// day, and the list keeps its scroll.
void followselectedday(bool daily);

// True while the user is in the middle of something on the main window: a
// box open (an editor, a menu, a question) or a date or a copy time being
// picked. What comes by itself (a new day, a pop-up's Show or Paid, the
// greeting's Show) then leaves the view, the box and the chosen record as
// they are, so the edit goes on where it was.
bool editinprogress();
