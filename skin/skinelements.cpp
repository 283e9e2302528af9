/*
 * Keeps the fixed tables of skin elements and mywindows, the boxes opened inside a form, together
 * with the shared record of which mywindow is open. An element is placed once, when it is added,
 * from its mywindow's position at that moment. Showing or hiding a mywindow switches its elements'
 * shown flags with it and sets the opened or closed flag. removemywindow frees one box's text
 * fields, lists, elements, text areas and text items along with its record, while clearparttables
 * empties every part table and then reapplies the start items registered as traits.
 */
#include "skin/skinelements.h"

#include "skin/formids.h"
#include "skin/imageslots.h"
#include "skin/listboxes.h"
#include "skin/mywindowids.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textfields.h"

constinit fixedtable<skinelement, skinelementcount> skinelements;
constinit fixedtable<mywindow, mywindowcount> mywindows;

skinelementsstate skinelementskept;
// Aliases of skinelementskept's fields; the reset assigns to that same object, so these stay
// bound.
mywindowid::id &openmywindow = skinelementskept.openmywindow;
mywindowid::id &previousmywindow = skinelementskept.previousmywindow;
std::uint16_t &highlightedmywindowitem = skinelementskept.highlightedmywindowitem;
std::uint8_t &mywindowclosedflag = skinelementskept.mywindowclosedflag;
std::uint8_t &mywindowopenedflag = skinelementskept.mywindowopenedflag;

void resetskinelementsstate()
{
    skinelementskept = skinelementsstate{};
}

namespace
{

// The last slot reset and removal touch: 65 is never defined.
constexpr int lastresetmywindow = 64;

// As their owners registered them, by mywindow; a skin load leaves them.
mywindowtraits registeredtraits[mywindowcount];

bool validmywindow(std::uint16_t id)
{
    return id < mywindowcount;
}

// Every field, the pictures and their stale mark too, so that a box defined
// afresh in the slot keeps nothing of the old one.
void clearmywindowrecord(mywindow &box)
{
    box = mywindow{};
}

} // namespace

std::int16_t firstfreeskinelement()
{
    // The lowest free slot is taken; -1 when every slot is in use.
    for (int index = 0; index < skinelementcount; ++index)
        if (!skinelements[index].inuse)
            return std::int16_t(index);
    return -1;
}

std::int16_t addskinelement(form::id formid, mywindowid::id mywindowid, std::string_view name, std::uint16_t anchormode,
                            std::int16_t x, std::int16_t y, std::int16_t image, std::int16_t alternateimage,
                            std::uint8_t centre, std::uint8_t shown, std::uint16_t togglekind, std::string_view caption)
{
    // An element of a mywindow that does not exist has nowhere to sit.
    if (mywindowid != noid && !validmywindow(mywindowid))
        return -1;
    const std::int16_t index = firstfreeskinelement();
    // -1 also when the table is full, with nothing written.
    if (index < 0)
        return -1;
    skinelement &element = skinelements[index];
    int placedx = x, placedy = y;
    if (mywindowid != noid) {
        const mywindow &box = mywindows[mywindowid];
        if (anchormode == anchorclosebutton) {
            // The close-button anchor ignores x and y: it sits closeright pixels in from the box's
            // right edge and closetop below its top.
            placedx = box.x + box.width - skinimagewidth(imageslot::closemywindow) -
                      skinsettings[skinline::closeright].number;
            placedy = box.y + skinsettings[skinline::closetop].number;
        } else if (centre == 1) {
            // Example: a box at x 100, 200 wide, with a 40-pixel image puts the element at 100 +
            // 100 - 20 = 180; y is still an offset from the box's top.
            placedx = box.x + box.width / 2 - skinimagewidth(image) / 2;
            placedy = box.y + y;
        } else {
            placedx = box.x + x;
            placedy = box.y + y;
        }
    }
    // secondtext, viewid and state are not set here, so a reused slot keeps them as
    // freeskinelement left them.
    element.formid = formid;
    element.mywindowid = mywindowid;
    element.name = name;
    element.anchormode = anchormode;
    element.togglekind = togglekind;
    element.x = std::int16_t(placedx);
    element.y = std::int16_t(placedy);
    element.inuse = 1;
    element.shown = shown;
    element.disabled = 0;
    element.image = image;
    // The pressed picture is taken to be the image slot after the normal one.
    element.pressedimage = std::int16_t(image + 1);
    element.alternateimage = alternateimage;
    element.caption = caption;
    return index;
}

std::int16_t findskinelement(std::string_view name)
{
    if (name.empty())
        return -1;
    for (int index = 0; index < skinelementcount; ++index) {
        const skinelement &element = skinelements[index];
        // Freed slots are skipped; the empty-name check keeps an empty query from matching slots
        // with no name.
        if (element.inuse && element.name == name)
            return std::int16_t(index);
    }
    return -1;
}

namespace
{

// The first slot with the name, in use or not, as show and hide look it up.
skinelement *firstnamed(std::string_view name)
{
    if (name.empty())
        return nullptr;
    // Unlike findskinelement this ignores inuse; freed slots do not match because freeskinelement
    // clears their names.
    for (skinelement &element : skinelements)
        if (element.name == name)
            return &element;
    return nullptr;
}

} // namespace

void showskinelement(std::string_view name)
{
    if (skinelement *element = firstnamed(name))
        element->shown = 1;
}

void hideskinelement(std::string_view name)
{
    if (skinelement *element = firstnamed(name))
        element->shown = 0;
}

void freeskinelement(std::int16_t index)
{
    // Out-of-range indexes, including the -1 of a failed find, are ignored, which
    // removeskinelement relies on.
    if (index < 0 || index >= skinelementcount)
        return;
    skinelement &element = skinelements[index];
    element.name.clear();
    element.caption.clear();
    element.secondtext.clear();
    element.mywindowid = noid;
    element.viewid = noid;
    element.inuse = 0;
    element.shown = 0;
    element.disabled = 0;
    element.state = 0;
    element.togglekind = togglepush;
}

void removeskinelement(std::string_view name)
{
    freeskinelement(findskinelement(name));
}

void showmywindow(mywindowid::id id)
{
    if (!validmywindow(id))
        return;
    mywindows[id].visible = 1;
    // Scroll-arrow elements keep their shown state; every other element of the box is shown.
    for (skinelement &element : skinelements)
        if (element.mywindowid == id && element.anchormode != anchorscrollarrow)
            element.shown = 1;
    mywindowopenedflag = 1;
    // The highlight is reset so no item from an earlier opening stays lit.
    highlightedmywindowitem = noid;
}

void dropmywindowfrom(mywindowid::id id, std::string_view button)
{
    const std::int16_t element = findskinelement(button);
    if (!validmywindow(id) || element < 0)
        return;
    mywindow &box = mywindows[id];
    // The box's right edge lines up with the button's large-rectangle image and its top sits just
    // below it. Example: a button at x 300, an 80-wide rectangle and a 150-wide box give x 230.
    box.x = std::int16_t(skinelements[element].x + skinimagewidth(imageslot::largerectangle) - box.width);
    box.y = std::int16_t(skinelements[element].y + skinimageheight(imageslot::largerectangle));
}

void opensortmenu(mywindowid::id menu, std::string_view button)
{
    dropmywindowfrom(menu, button);
    // The selection is cleared before showing, so the menu opens with no item chosen.
    openmywindow = menu;
    mywindows[menu].selecteditem = noid;
    showmywindow(menu);
}

void hidemywindow(mywindowid::id id)
{
    // Whatever id is passed, nothing stays open afterwards: callers close the
    // open box with hidemywindow(openmywindow), which may already be none.
    if (validmywindow(id)) {
        mywindows[id].visible = 0;
        for (skinelement &element : skinelements)
            if (element.mywindowid == id)
                element.shown = 0;
    }
    openmywindow = noid;
    mywindowclosedflag = 1;
}

void removemywindow(mywindowid::id id)
{
    if (!validmywindow(id))
        return;
    // The record goes first; the loops then free every part whose mywindowid is this box.
    clearmywindowrecord(mywindows[id]);

    for (int field = 0; field < textfieldcount; ++field)
        if (textfields[field].mywindowid == id)
            freetextfield(std::int16_t(field));
    for (int list = 0; list < listboxcount; ++list)
        if (listboxes[list].mywindowid == id)
            freelistbox(std::int16_t(list));
    for (int element = 0; element < skinelementcount; ++element)
        if (skinelements[element].mywindowid == id)
            freeskinelement(std::int16_t(element));
    for (textarea &area : textareas) {
        if (area.mywindowid != id)
            continue;
        area.inuse = 0;
        // Captions are matched by the area's name, so they are cleared before cleartextarearecord
        // puts that name back to its default.
        for (areacaption &caption : areacaptions)
            if (caption.areaname == area.name)
                caption.text.clear();
        cleartextarearecord(area);
    }
    for (int item = 0; item < textitemcount; ++item)
        if (textitems[item].mywindowid == id)
            freetextitem(std::int16_t(item));
}

void setmywindowtraits(mywindowid::id id, const mywindowtraits &traits)
{
    if (validmywindow(id))
        registeredtraits[id] = traits;
}

const mywindowtraits &traitsofmywindow(mywindowid::id id)
{
    // An invalid id gets one default-built traits value shared by all such calls.
    static const mywindowtraits none;
    return validmywindow(id) ? registeredtraits[id] : none;
}

void clearparttables()
{
    // Each clear puts a record's fields back to their defaults, so a table
    // not built yet, all defaults, is skipped rather than built to be cleared.
    // The mywindows are not: some start with an item selected.
    if (textareas.built())
        for (textarea &area : textareas)
            cleartextarearecord(area);
    if (areacaptions.built())
        for (areacaption &caption : areacaptions)
            caption.text.clear();
    if (skinelements.built())
        for (int element = 0; element < skinelementcount; ++element)
            freeskinelement(std::int16_t(element));
    // Slots above lastresetmywindow keep their records.
    for (int id = 0; id <= lastresetmywindow; ++id)
        clearmywindowrecord(mywindows[id]);
    // Start items are applied to every slot after the clear, so a box whose traits give one begins
    // with that item selected.
    for (int id = 0; id < mywindowcount; ++id)
        if (registeredtraits[id].startitem != noid)
            mywindows[id].selecteditem = registeredtraits[id].startitem;
    if (textfields.built())
        for (int field = 0; field < textfieldcount; ++field)
            freetextfield(std::int16_t(field));
    if (textitems.built())
        for (int item = 0; item < textitemcount; ++item)
            freetextitem(std::int16_t(item));
    if (listboxes.built())
        for (int list = 0; list < listboxcount; ++list)
            freelistbox(std::int16_t(list));
    openmywindow = noid;
    highlightedmywindowitem = noid;
}

std::int16_t centreoffset(std::int16_t a, std::int16_t b)
{
    // Each value is halved before subtracting, in integer division. Example: 6 and 1 give 3 - 0 =
    // 3, where halving the difference would give 2.
    return std::int16_t(a / 2 - b / 2);
}

std::int16_t centreditemposition(std::int16_t n, std::int16_t k, std::int16_t width, std::int16_t gap,
                                 std::int16_t span, std::int16_t start)
{
    // Every step in 16 bits, as the window definitions were laid out with it.
    const std::int16_t row = std::int16_t(n * width + (n - 1) * gap);
    // row is the width of n items with their n - 1 gaps; half centres it in span, and k counts
    // from 1.
    const std::int16_t half = std::int16_t(std::int16_t(span / 2) - std::int16_t(row / 2));
    // Example: three items 40 wide with gap 10 make a row of 140; in a span of 300 from start 20
    // the offset is 150 - 70 = 80, so item 2 sits at 20 + 80 + 50 = 150.
    return std::int16_t(start + half + std::int16_t((k - 1) * (width + gap)));
}
