#include "organiser/todos.h"

todoitem todotable[todocount];
std::string currenttodofolder;
std::string todoeditoldtext;

void cleartodos()
{
    for (todoitem &item : todotable) {
        item.resetflag = 1;
        item.crossedoff = 0;
        item.crossedmark = 0;
        item.isfolder = 0;
        item.folderopen = 0;
        item.highlighted = 0;
        item.deletepressed = 0;
        item.text.clear();
        item.folder.clear();
    }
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
