#include "skin/listrowlayout.h"

namespace
{

struct registeredlistrows {
    std::string listname; // empty: a free entry
    listrowlayoutfunction layout = nullptr;
};
constexpr int registeredlistrowscount = 16;
registeredlistrows registeredlists[registeredlistrowscount];

} // namespace

void addlistrowlayout(std::string_view listname, listrowlayoutfunction layout)
{
    for (registeredlistrows &entry : registeredlists)
        if (entry.listname.empty() || entry.listname == listname) {
            entry = {std::string(listname), layout};
            return;
        }
}

listrowlayoutfunction listrowlayoutof(std::string_view listname)
{
    for (const registeredlistrows &entry : registeredlists)
        if (!entry.listname.empty() && entry.listname == listname)
            return entry.layout;
    return nullptr;
}
