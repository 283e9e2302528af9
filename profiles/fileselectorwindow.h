// The file selector window (form 4): the skinned window through which a
// profile is loaded, created or saved under another name, and the start-up
// profile and the reminder sounds of the preferences are chosen. It lists the
// folders on the way to the shown one and its sub-folders beside the files
// of the mode, moves between drives through its drive menu, takes a typed
// name where the mode asks for one, and hands OK to the accept steps in
// fileselector.h.
#pragma once

#include "platform/forms.h"
#include "profiles/fileselector.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h" // noid

#include <cstdint>
#include <string>
#include <vector>

constexpr int fileselectorwidth = 430;
constexpr int fileselectorheight = 292;

// The modes are the window's titles.
constexpr const char *loadprofiletitle = "Select Profile To Load";
constexpr const char *newprofiletitle = "New Profile Name";
constexpr const char *saveprofileastitle = "Save Profile As";
constexpr const char *startupprofiletitle = "Select Startup Profile To Use";
constexpr const char *normalsoundtitle = "Select Normal Reminder Sound File";
constexpr const char *urgentsoundtitle = "Select Urgent Reminder Sound File";
constexpr const char *highprioritysoundtitle = "Select High Priority Reminder Sound File";
constexpr const char *randomsoundtitle = "Select Random Reminder Sound File";
constexpr const char *timersoundtitle = "Select Timer Sound File";
constexpr const char *loadtransactiontitle = "Load Transaction File";

// What the selector shows and where it goes back to, given up whole by
// resetfileselectorwindow.
struct fileselectorstate {
    std::string fileselectorfolder; // the folder shown
    // The mywindow that was open when the selector opened, shown again when it closes.
    mywindowid::id fileselectorreopen = noid;
    std::string currenttitle;
    // The drives of the drive menu as it was last built, item by item.
    std::vector<selectordrive> drivemenu;
    // The folder each row of the folder list stands for, row by row. A row's
    // source index is its depth below the drive's root, which, with its text,
    // finds the same folder again after the list is filled from another one.
    std::vector<std::string> folderpaths;
};
extern fileselectorstate fileselectorkept;

// The names the program uses, into fileselectorkept.
extern std::string &fileselectorfolder;
extern mywindowid::id &fileselectorreopen;

// Built at every skin load.
void buildfileselectorwindow();
void drawfileselectorwindow();

// Sets the mode, folder, lists and starting name and places the window over
// the main window; opening runs it modally.
void preparefileselector(const std::string &title);
void openfileselector(const std::string &title);
void closefileselector();

void fileselectorformimageMouseDown(mousebutton button, int x, int y);
void fileselectorformimageMouseUp(mousebutton button, int x, int y);
void fileselectorformimageDblClick(int x, int y);
void fileselectorformimageMouseMove(int x, int y);
// Keys on the window itself: Esc closes the drive menu, answers the prompt
// as No and the message as OK, else closes the window as Cancel does; Up and
// Down walk the file list (playing each sound in the sound modes).
void fileselectorFormKeyDown(std::uint16_t key);
// Keys in the name field: Enter stores the name in small letters and accepts
// it in the modes that take a typed name; Esc ends the typing, the name kept
// as typed, and leaves the window open.
void fileselectoreditboxKeyDown(std::uint16_t key);
formhandlers fileselectorhandlers();

// The File menu's "New Profile", "Load Profile", "Save Profile As", the
// preferences' "Select" buttons and the file list's row press.
void registerfileselector();
void resetfileselectorwindow();
