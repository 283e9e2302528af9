#include "organiser/todos.h"

constinit fixedtable<todoitem, todocount> todotable;
std::string currenttodofolder;
std::string todoeditoldtext;

void cleartodos()
{
    // A free item is a default one (its reset flag set); a table not built
    // yet is left unbuilt.
    todotable.reset();
    currenttodofolder.clear();
    todoeditoldtext.clear();
}

bool istodofolderopen(std::string_view foldername)
{
    for (const todoitem &item : todotable)
        if (!item.text.empty() && item.text == foldername && item.folderopen)
            return true;
    return false;
}
