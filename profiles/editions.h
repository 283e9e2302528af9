// The desktop and portable editions and the folders every file path starts from.
#pragma once

#include <string>

extern std::string datafolder;           // the program's own files (ErrorLog.txt, Globalprefs.dat)
extern std::string documentsfolder;      // its "Profiles" sub-folder holds the profiles
extern std::string profilefolder;        // the active profile's folder
extern std::string startupprofilefolder; // the start-up profile's folder

// The program file's name decides the edition: exactly "Orvane" is the
// desktop edition, any other name the portable one.
bool isdesktopedition();
bool isdesktopedition(const std::string &programfilename);

constexpr const char *editionsubfolder = "Quillory/Orvane Standard Edition";

// The per-user folders the editions build on: 28 local application data, 5 documents.
constexpr int csidllocalappdata = 28;
constexpr int csidlpersonal = 5;
std::string getshellfolder(int csidl);

void setdatafolder();
void setdocumentsfolder();
