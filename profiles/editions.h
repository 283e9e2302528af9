// The desktop and portable editions and the folders every file path starts from.
#pragma once

#include <string>

// The folders, one instance reset by reseteditionsstate.
struct editionsstate {
    std::string datafolder;           // the program's own files (ErrorLog.txt, Globalprefs.dat)
    std::string documentsfolder;      // its "Profiles" sub-folder holds the profiles
    std::string profilefolder;        // the active profile's folder
    std::string startupprofilefolder; // the start-up profile's folder
};
extern editionsstate editionskept;
void reseteditionsstate();

// The names the program uses, into editionskept.
extern std::string &datafolder;
extern std::string &documentsfolder;
extern std::string &profilefolder;
extern std::string &startupprofilefolder;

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
// The folder setdatafolder sets, for the program file of that name in that folder.
std::string datafolderof(const std::string &programfilename, const std::string &programfolder);
