#include "organiser/todos.h"

constinit fixedtable<todoitem, todocount> todotable;
std::string currenttodofolder;
std::string todoeditoldtext;

void cleartodos()
{
    // Each field goes back to its default, so a table not built yet, all
    // defaults, is left unbuilt.
    if (todotable.built())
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
