#include "organiser/todos.h"

#include "skin/listboxes.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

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

namespace
{

// A free entry, as the table's reset leaves it.
void freetodo(todoitem &item)
{
    item = todoitem{};
}

bool lessignoringcase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

void deletetodofolder(std::uint16_t index)
{
    if (index >= todocount)
        return;
    todoitem &record = todotable[index];
    if (record.isfolder && !record.text.empty()) {
        const std::string name = record.text;
        for (todoitem &item : todotable)
            if (!item.isfolder && item.folder == name)
                freetodo(item);
        if (currenttodofolder == name)
            currenttodofolder.clear();
    }
    freetodo(record);
}

void compacttodos()
{
    std::stable_partition(todotable.begin(), todotable.end(), [](const todoitem &item) { return !item.text.empty(); });
}

void sorttodos()
{
    // Stable: the items keep their order inside each folder and at the top.
    std::vector<todoitem> used;
    for (todoitem &item : todotable)
        if (!item.text.empty())
            used.push_back(std::move(item));
    std::vector<todoitem> folders;
    std::vector<todoitem> items;
    for (todoitem &item : used)
        (item.isfolder ? folders : items).push_back(std::move(item));
    std::stable_sort(folders.begin(), folders.end(),
                     [](const todoitem &a, const todoitem &b) { return lessignoringcase(a.text, b.text); });
    std::vector<bool> placed(items.size(), false);
    std::size_t next = 0;
    const auto put = [&next](todoitem &&item) { todotable[next++] = std::move(item); };
    for (todoitem &folder : folders) {
        const std::string name = folder.text;
        put(std::move(folder));
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!placed[i] && items[i].folder == name) {
                placed[i] = true;
                put(std::move(items[i]));
            }
    }
    // Items of no folder, or of a folder that no longer exists, stay at the top level.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!placed[i])
            put(std::move(items[i]));
    while (next < todocount)
        freetodo(todotable[next++]);
}

std::int16_t findtodoitem(std::string_view text)
{
    const std::int16_t list = findlistbox("todos");
    if (list < 0)
        return -1;
    for (std::size_t row = 0; row < listboxes[list].rows.size(); ++row)
        if (!listboxes[list].rows[row].text.empty() && listboxes[list].rows[row].text == text)
            return std::int16_t(row);
    return -1;
}
