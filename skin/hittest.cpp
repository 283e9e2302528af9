#include "skin/hittest.h"

#include "skin/formids.h"
#include "skin/hooks.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"

#include <algorithm>
#include <string_view>
#include <vector>

hitteststate hittestkept;
std::string &pressedelementname = hittestkept.pressedelementname;

void resethitteststate()
{
    hittestkept = hitteststate{};
}

namespace
{

// Forms whose elements answer whatever mywindow is open.
bool ignoresopenmywindow(form::id form)
{
    return form == form::calculator || form == form::reminderpopup || form == form::newdaygreeting ||
           form == form::unlock;
}

// Buttons that do not answer while the profile is locked, as their owners entered them.
std::vector<std::string> lockedelements;

bool lockedelement(std::string_view name)
{
    return std::find(lockedelements.begin(), lockedelements.end(), name) != lockedelements.end();
}

// Buttons that answer the right button, as their owners entered them.
struct rightbuttonelement {
    std::string name;
    rightbuttonrule answers = nullptr;
};
std::vector<rightbuttonelement> rightbuttonelements;

bool answersrightbutton(std::string_view name)
{
    for (const rightbuttonelement &entry : rightbuttonelements)
        if (entry.name == name)
            return !entry.answers || entry.answers();
    return false;
}

// The name a hit element gives under the lock and right-button rules.
std::string_view answeringname(const skinelement &element, std::uint16_t rightbutton)
{
    if (skinhooks.profilelocked && skinhooks.profilelocked() && lockedelement(element.name))
        return {};
    if (rightbutton == 1 && !answersrightbutton(element.name))
        return {};
    return element.name;
}

} // namespace

void addlockedelement(std::string_view name)
{
    if (!name.empty() && !lockedelement(name))
        lockedelements.emplace_back(name);
}

void addrightbuttonelement(std::string_view name, rightbuttonrule answers)
{
    if (name.empty())
        return;
    for (rightbuttonelement &entry : rightbuttonelements)
        if (entry.name == name) {
            entry.answers = answers;
            return;
        }
    rightbuttonelements.push_back({std::string(name), answers});
}

void getskinelementat(form::id formid, std::int16_t x, std::int16_t y, std::uint16_t rightbutton, std::string &name)
{
    name.clear();
    const bool anymywindow = ignoresopenmywindow(formid);
    for (const skinelement &element : skinelements) {
        if (element.inuse != 1 || element.formid != formid || element.shown != 1 || element.disabled != 0)
            continue;
        if (!anymywindow && element.mywindowid != openmywindow)
            continue;
        // Both edges belong to the box.
        const int right = element.x + skinimagewidth(element.image);
        const int bottom = element.y + skinimageheight(element.image);
        if (x < element.x || x > right || y < element.y || y > bottom)
            continue;
        // The normal image, whatever the state: a pressed button keeps its shape.
        // Past the image's right or bottom edge the cell reads transparent.
        if (skinimagelist.pixel(element.image, x - element.x, y - element.y) == transparentcolour)
            continue;
        name = answeringname(element, rightbutton);
        return;
    }
}

std::uint16_t mywindowitemat(std::uint16_t id, std::int16_t x, std::int16_t y)
{
    if (id >= mywindowcount)
        return noid;
    const mywindow &box = mywindows[id];
    if (!(x > box.x && x < box.x + box.width))
        return noid;
    const int height = skinsettings[skinline::menuitemheight].number;
    const int gap = skinsettings[skinline::menuitemgap].number;
    for (int item = 0; item < box.itemcount && item < mywindowitemcount; ++item) {
        const int top = box.y + box.firstitemy + (height + gap) * item;
        if (y > top && y < top + height)
            return box.items[item] == "-" ? noid : std::uint16_t(item);
    }
    return noid;
}
