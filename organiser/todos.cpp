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

std::string todocountsline()
{
    int items = 0, folders = 0, highlighted = 0;
    for (const todoitem &item : todotable) {
        if (item.text.empty())
            continue;
        if (item.isfolder)
            ++folders;
        else
            ++items;
        if (item.highlighted)
            ++highlighted;
    }
    const std::string folderstext = std::to_string(folders) + (folders == 1 ? " folder" : " folders");
    std::string text =
        items > 0 ? std::to_string(items) + (items == 1 ? " item, " : " items, ") + folderstext : folderstext;
    if (highlighted > 0)
        text += ", " + std::to_string(highlighted) + " highlighted";
    return text;
}
