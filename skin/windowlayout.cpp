/*
 * Lays out the main window's parts from the skin's measurements: it defines mywindow records,
 * registers push buttons, tabs and text items on their mywindow's form, and opens text areas.
 * Positions come from skin settings lines and image sizes, read through helpers that return 0 for
 * a line out of range. openarea registers an area and returns an areawriter that carries the
 * area's name, Tab group and whether its fields start shown. Each writer call then adds one
 * caption, text, field or element to that area. The fieldlimits helpers bundle a field's width,
 * length and bounds.
 */
#include "skin/windowlayout.h"

#include "platform/clock.h"
#include "skin/formids.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skin/textareas.h"
#include "skin/textfields.h"
#include "skin/viewids.h"

#include <string>

namespace mainparts
{

namespace
{

// A menu's items start 10 pixels in from its left edge.
constexpr std::int16_t menuitemx = 10;

// Parts go on the form their mywindow was defined on; an id outside the table falls back to the
// main window.
form::id formof(mywindowid::id mywindowid)
{
    return mywindowid < mywindowcount ? mywindows[mywindowid].formid : form::mainwindow;
}

} // namespace

std::int16_t skinnumberline(int line)
{
    return line > 0 && line < skinvaluelines ? skinsettings[line].number : std::int16_t(0);
}

std::uint32_t skincolourline(int line)
{
    return line > 0 && line < skinvaluelines ? skinsettings[line].colour : 0u;
}

std::int16_t imagew(int image)
{
    return skinimagewidth(image);
}

std::int16_t imageh(int image)
{
    return skinimageheight(image);
}

std::int16_t mywindowtopheight()
{
    return std::int16_t(skinbitmaps.mywindowtopsection.height());
}

// This is where a mywindow's first item goes: below the top section picture by the skin's first
// item offset. For example, a 30-pixel top section and an offset of 12 give 42.
std::int16_t contentstop()
{
    return std::int16_t(mywindowtopheight() + skinnumberline(skinline::firstitemy));
}

std::int16_t mainwidth()
{
    return std::int16_t(skinbitmaps.mainview.width());
}

std::string currentyeartext()
{
    return std::to_string(currentdatetime().year);
}

// An id outside the table is ignored. Redefining a window hides it, clears every old item slot and
// the escape button, and keeps only the first mywindowitemcount of the new items.
void definemywindow(mywindowid::id id, form::id form, std::string_view title, int x, int y, int width, int height,
                    std::initializer_list<std::string_view> items)
{
    if (id >= mywindowcount)
        return;
    mywindow &box = mywindows[id];
    box.defined = 1;
    box.visible = 0;
    box.formid = form;
    box.x = std::int16_t(x);
    box.y = std::int16_t(y);
    box.width = std::int16_t(width);
    box.height = std::int16_t(height);
    box.itemx = menuitemx;
    box.firstitemy = contentstop();
    for (std::string &item : box.items)
        item.clear();
    box.title = title;
    box.escapebutton.clear();
    int count = 0;
    for (std::string_view item : items) {
        if (count == mywindowitemcount)
            break;
        box.items[count++] = item;
    }
    box.itemcount = std::int16_t(count);
}

// items must hold count entries, and at most mywindowitemcount are copied. Slots past the new
// count keep their old text; only itemcount shrinks.
void setmywindowitems(mywindowid::id id, const char *const *items, int count)
{
    if (id >= mywindowcount)
        return;
    mywindow &box = mywindows[id];
    int added = 0;
    for (; added < count && added < mywindowitemcount; ++added)
        box.items[added] = items[added];
    box.itemcount = std::int16_t(added);
}

void addpush(mywindowid::id mywindowid, std::string_view name, std::string_view caption, int x, int y,
             std::int16_t image)
{
    addskinelement(formof(mywindowid), mywindowid, name, anchorplain, std::int16_t(x), std::int16_t(y), image, noimage,
                   0, 0, togglepush, caption);
}

void addcentredpush(mywindowid::id mywindowid, std::string_view name, std::string_view caption, int y,
                    std::int16_t image)
{
    addskinelement(formof(mywindowid), mywindowid, name, anchorplain, 0, std::int16_t(y), image, noimage, 1, 0,
                   togglepush, caption);
}

void addpair(mywindowid::id mywindowid, std::string_view left, std::string_view leftcaption, std::string_view right,
             std::string_view rightcaption, int y, int gap)
{
    // An undefined record (id 8) has width 0: the pair is still registered against it.
    const std::int16_t span = mywindowid < mywindowcount ? mywindows[mywindowid].width : std::int16_t(0);
    // Both buttons are spaced as if they were largerectangle wide, within the window's width, on
    // the one row y.
    const std::int16_t w = imagew(imageslot::largerectangle);
    addpush(mywindowid, left, leftcaption, centreditemposition(2, 1, w, std::int16_t(gap), span, 0), y);
    addpush(mywindowid, right, rightcaption, centreditemposition(2, 2, w, std::int16_t(gap), span, 0), y);
}

void definecentredmywindow(mywindowid::id id, std::string_view title, int width, int height, int y)
{
    // The window always goes on the main window form; x is worked out from the main view's width
    // and the window's, and y stays as given.
    definemywindow(id, form::mainwindow, title, centreoffset(mainwidth(), std::int16_t(width)), y, width, height);
}

int mywindowbottom(mywindowid::id mywindowid, int above)
{
    // Counts up from the window's bottom edge: height 200 and above 40 give 160. An id outside the
    // table gives -above.
    return mywindowid < mywindowcount ? mywindows[mywindowid].height - above : -above;
}

// Call this after definemywindow, which clears the escape button.
void setescapebutton(mywindowid::id mywindowid, std::string_view name)
{
    if (mywindowid < mywindowcount)
        mywindows[mywindowid].escapebutton = name;
}

void addtriple(mywindowid::id mywindowid, const std::string_view names[3], const std::string_view captions[3], int y)
{
    const std::int16_t span = mywindowid < mywindowcount ? mywindows[mywindowid].width : std::int16_t(0);
    const std::int16_t w = imagew(imageslot::largerectangle);
    // names and captions must hold three entries each; the gap between the buttons is fixed at 50
    // pixels.
    for (int k = 1; k <= 3; ++k)
        addpush(mywindowid, names[k - 1], captions[k - 1], centreditemposition(3, std::int16_t(k), w, 50, span, 0), y);
}

void addtab(mywindowid::id mywindowid, std::string_view name, std::string_view caption, int slot, int y,
            std::uint16_t togglekind)
{
    // The skin loader works out the tab gap from the first two view buttons.
    const int x = 10 + slot * (imagew(imageslot::largerectangle) + ::tabgap);
    addskinelement(formof(mywindowid), mywindowid, name, anchorplain, std::int16_t(x), std::int16_t(y),
                   imageslot::largerectangle, noimage, 0, 0, togglekind, caption);
}

void addmywindowtext(mywindowid::id mywindowid, std::string_view name, std::string_view text, int x, int y,
                     std::uint8_t centre, std::uint32_t colour, std::uint8_t style)
{
    // Right alignment is always off, and the font height comes from the skin's common font height
    // line, so every text added here has one size.
    addtextitem(formof(mywindowid), mywindowid, name, text, std::int16_t(x), std::int16_t(y), centre, 0, colour, style,
                skinnumberline(skinline::commonfontheight));
}

// Each writer call forwards to the text area code under the name openarea registered the area
// with.
void areawriter::caption(std::string_view text, int column, int line, std::uint8_t right) const
{
    addareacaption(name, text, std::int16_t(column), std::int16_t(line), right);
}

void areawriter::text(std::string_view item, std::string_view text, int column, int line, std::uint32_t colour,
                      std::uint8_t style) const
{
    addareatext(name, item, text, std::int16_t(column), std::int16_t(line), 0, colour, style);
}

void areawriter::field(std::string_view fieldname, std::string_view text, int column, int line, fieldlimits limits,
                       std::uint8_t right) const
{
    // Fields take the writer's Tab group, so the fields of one area share a Tab order, and they
    // start shown only when the area belongs to a mywindow.
    addareatextfield(name, fieldname, text, std::int16_t(column), std::int16_t(line), right, fieldsshown,
                     limits.enabled, limits.width, limits.maxlength, limits.minimum, limits.maximum, tabgroup,
                     limits.decimal);
}

void areawriter::push(std::string_view element, std::string_view caption, int column, int line, std::int16_t image,
                      std::uint8_t right) const
{
    addareaelement(name, element, caption, std::int16_t(column), std::int16_t(line), right, anchorplain, image,
                   togglepush);
}

void areawriter::check(std::string_view element, int column, int line, std::uint8_t right, std::int16_t image) const
{
    // Checks and options carry no caption. An option always uses the tick box image, while a check
    // takes the caller's image.
    addareaelement(name, element, "", std::int16_t(column), std::int16_t(line), right, anchorplain, image, togglecheck);
}

void areawriter::option(std::string_view element, int column, int line) const
{
    addareaelement(name, element, "", std::int16_t(column), std::int16_t(line), 0, anchorplain, imageslot::tickbox,
                   toggleoption);
}

void areawriter::run(std::string_view text, std::uint8_t style) const
{
    addareatextrun(name, text, style);
}

void areawriter::headingtext(std::string_view item, std::string_view text, std::uint8_t style,
                             std::uint32_t colour) const
{
    addareatextitem(name, item, text, style, colour);
}

void areawriter::headingfield(std::string_view fieldname, std::string_view text, fieldlimits limits) const
{
    // The flow variant takes the Tab group before the bounds and the shown and enabled flags after
    // them, unlike addareatextfield, so keep the order in step with it.
    addareatextfieldflow(name, fieldname, text, -1, limits.width, limits.maxlength, tabgroup, limits.minimum,
                         limits.maximum, fieldsshown, limits.enabled, limits.decimal);
}

void areawriter::headingoption(std::string_view element, int xoffset) const
{
    addareaelementflow(name, element, "", std::int16_t(xoffset), anchorplain, imageslot::tickbox, toggleoption);
}

void areawriter::headingcheck(std::string_view element, int xoffset) const
{
    addareaelementflow(name, element, "", std::int16_t(xoffset), anchorplain, imageslot::tickbox, togglecheck);
}

void areawriter::headingpush(std::string_view element, std::string_view caption) const
{
    // Heading buttons always use the largerectangle image and pass -1 where headingoption and
    // headingcheck pass the caller's offset.
    addareaelementflow(name, element, caption, -1, anchorplain, imageslot::largerectangle, togglepush);
}

areawriter openarea(form::id form, mywindowid::id mywindowid, view::id viewid, std::string_view name, int x, int y,
                    int columns, int rows, int columnwidth, int gap, std::int32_t tabgroup, int yoffset, int xoffset)
{
    addtextarea(form, mywindowid, viewid, name, std::int16_t(x), std::int16_t(y), std::int16_t(columns),
                std::int16_t(rows), std::int16_t(columnwidth), std::int16_t(gap), std::int16_t(yoffset),
                std::int16_t(xoffset));
    areawriter area;
    area.name = name;
    area.tabgroup = tabgroup;
    // Fields of an area outside any mywindow start hidden; fields in a mywindow start shown.
    area.fieldsshown = mywindowid == noid ? 0 : 1;
    return area;
}

int stacked()
{
    // Returns whatever the text area code last stored as an area's bottom; call it after opening
    // the area above, to place the next one under it.
    return lasttextareabottom;
}

areawriter formarea(mywindowid::id mywindowid, std::string_view name, int x, int y, int columns, int rows,
                    int columnwidth, int gap, std::int32_t tabgroup)
{
    // Opens an area of the main window with no view; the offsets are left to openarea's defaults.
    return openarea(form::mainwindow, mywindowid, noid, name, x, y, columns, rows, columnwidth, gap, tabgroup);
}

fieldlimits numberfield(int width, int maxlength, std::int32_t minimum, std::int32_t maximum)
{
    return {.width = std::int16_t(width), .maxlength = std::int16_t(maxlength), .minimum = minimum, .maximum = maximum};
}

fieldlimits decimalfield(int width, int maxlength, std::int32_t maximum)
{
    // Decimal fields are bounded from 0 up and checked as decimal numbers.
    return {.width = std::int16_t(width),
            .maxlength = std::int16_t(maxlength),
            .minimum = 0,
            .maximum = maximum,
            .decimal = 1};
}

fieldlimits plainfield(int width, int maxlength, std::uint8_t enabled)
{
    return {.width = std::int16_t(width), .maxlength = std::int16_t(maxlength), .enabled = enabled};
}

fieldlimits yearfield()
{
    // A four-digit year from 1900 to 2100; for example, a typed 1850 is below the minimum and is
    // stored as 1900.
    return numberfield(50, 4, 1900, 2100);
}

void addloosefields(std::span<const loosefield> fields)
{
    // Each field goes on the main window form as an enabled integer field. The slot addtextfield
    // returns is not kept, because fields are found later by name.
    for (const loosefield &field : fields)
        addtextfield(form::mainwindow, field.mywindowid, field.name, std::int16_t(field.x), std::int16_t(field.y),
                     std::int16_t(field.width), field.text, std::int16_t(field.maxlength), field.minimum, field.maximum,
                     field.tabgroup, 0, 1, field.shown);
}

} // namespace mainparts
