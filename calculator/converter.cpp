/*
 * Holds the unit converter's table of groups and units and converts an amount between two units of
 * one group by passing through that group's base unit in calcnumber arithmetic.
 * runconverterconversion reads the unit codes from the "convertfrom" and "convertto" captions and
 * the amount from the "converteramount" field. It converts the amount to the base unit and back
 * out, then writes the formatted result into the "converterresult" text item. converterkept is the
 * shared state: the per-group unit codes that the menus and captions use, the last result, and the
 * exponent flag. formatconverternumber sets that flag and insertthousandseparators reads it, so
 * they must run in that order. initconverterunitnames must fill the codes before either select
 * function reads them.
 */
#include "calculator/converter.h"

#include "calculator/calcdisplay.h"
#include "calculator/calckeys.h"
#include "skin/mywindowids.h"
#include "skin/skinelements.h"
#include "skin/textcode.h"
#include "skin/textfields.h"

#include <algorithm>

// Indexed by converterunit::group, so the order here must match the group numbers in the unit
// table; selectconvertergroup shows these texts by menu row.
const char *const convertergroupnames[convertergroupcount] = {
    "Time",   "Length / Distance", "Temperature", "Area",  "Volume",   "Speed",
    "Weight", "Fuel Cons.",        "Energy",      "Power", "Pressure", "Coverage"};

// Factors in decimal, so that an exact factor converts exactly; a factor that
// is a ratio (a per-hour unit, a reciprocal) is kept as its two exact terms.
// Each unit that has a defined value uses it; the converter's own conventions
// stay: months of 365/12 days and years of 365, cubits of 0.45 m, leagues of
// 4500 m, the food Calorie of 4186 J, the fuel units' rounded factors and
// mach 331.5 m/s.
const converterunit converterunits[converterunitcount] = {
    // Time, base "secs".
    {0, "seconds", "seconds", "secs", "1", "1", "0"},
    {0, "minutes", "minutes", "mins", "60", "1", "0"},
    {0, "hours", "hours", "hours", "3600", "1", "0"},
    {0, "days", "days", "days", "86400", "1", "0"},
    {0, "weeks", "weeks", "weeks", "604800", "1", "0"},
    {0, "months", "months", "months", "2628000", "1", "0"}, // a twelfth of 365 days
    {0, "years", "years", "years", "31536000", "1", "0"},
    // Length / Distance, base "m".
    {1, "millimetres", "millimetres", "mm", "0.001", "1", "0"},
    {1, "centimetres", "centimetres", "cm", "0.01", "1", "0"},
    {1, "metres", "metres", "m", "1", "1", "0"},
    {1, "kilometres", "kilometres", "km", "1000", "1", "0"},
    {1, "inches", "inches", "\"", "0.0254", "1", "0"},
    {1, "feet", "feet", "'", "0.3048", "1", "0"},
    {1, "miles", "miles", "miles", "1609.344", "1", "0"},
    {1, "naut. miles", "naut. miles", "n.mile", "1852", "1", "0"},
    {1, "yards", "yards", "yards", "0.9144", "1", "0"},
    {1, "chains", "chains", "chains", "20.1168", "1", "0"},
    {1, "furlongs", "furlongs", "fur", "201.168", "1", "0"},
    {1, "hands", "hands", "hands", "0.1016", "1", "0"},
    {1, "cubits", "cubits", "cubits", "0.45", "1", "0"},
    {1, "fathoms", "fathoms", "faths", "1.8288", "1", "0"},
    {1, "leagues", "leagues", "leags", "4500", "1", "0"},
    {1, "light years", "light years", "l.year", "9460730472580800", "1", "0"},
    {1, "astron. units", "astron. units", "a.unit", "149597870700", "1", "0"},
    {1, "parsecs", "parsecs", "parsec", "30856775814913672.7891394", "1", "0"}, // 648000 / pi astronomical units,
    {1, "angstroms", "angstroms", "angstr", "1", "10000000000", "0"},
    {1, "picas", "picas", "picas", "0.0254", "6", "0"},
    {1, "points", "points", "points", "0.0254", "72", "0"},
    // Temperature, base "deg. C".
    {2, "degrees Celsius", "degrees Celsius", "deg. C", "1", "1", "0"},
    {2, "degrees Fahrenheit", "degrees Fahrenheit", "deg. F", "5", "9", "-32"},
    // Area, base "sq.m".
    {3, "sq millimetres", "sq millimetres", "sq.mm", "0.000001", "1", "0"},
    {3, "sq centimetres", "sq centimetres", "sq.cm", "0.0001", "1", "0"},
    {3, "sq metres", "sq metres", "sq.m", "1", "1", "0"},
    {3, "sq kms", "sq kms", "sq.km", "1000000", "1", "0"},
    {3, "sq inches", "sq inches", "sq.\"", "0.00064516", "1", "0"},
    {3, "sq feet", "sq feet", "sq.'", "0.09290304", "1", "0"},
    {3, "sq miles", "sq miles", "sq.mi", "2589988.110336", "1", "0"},
    {3, "acres", "acres", "sq.acr", "4046.8564224", "1", "0"},
    {3, "hectares", "hectares", "sq.hec", "10000", "1", "0"},
    {3, "sq yards", "sq yards", "sq.yar", "0.83612736", "1", "0"},
    // Volume, base "L".
    {4, "millilitres", "millilitres", "mL", "0.001", "1", "0"},
    {4, "litres", "litres", "L", "1", "1", "0"},
    {4, "cubic cm", "cubic cm", "cu.cm", "0.001", "1", "0"},
    {4, "cubic metres", "cubic metres", "cu.m", "1000", "1", "0"},
    {4, "cubic inches", "cubic inches", "cu.\"", "0.016387064", "1", "0"},
    {4, "cubic feet", "cubic feet", "cu.'", "28.316846592", "1", "0"},
    {4, "cubic yards", "cubic yards", "cu.yar", "764.554857984", "1", "0"},
    {4, "fluid ounces (UK)", "fluid ounces (UK)", "fl.ouK", "0.0284130625", "1", "0"},
    {4, "fluid ounces (US)", "fluid ounces (US)", "fl.ouS", "0.0295735295625", "1", "0"},
    {4, "gallons (UK)", "gallons (UK)", "gal K", "4.54609", "1", "0"},
    {4, "gallons (US dry)", "gallons (US dry)", "gal SD", "4.40488377086", "1", "0"},
    {4, "gallons (US wet)", "gallons (US wet)", "gal SW", "3.785411784", "1", "0"},
    {4, "pints (UK)", "pints (UK)", "pint K", "0.56826125", "1", "0"},
    {4, "pints (US dry)", "pints (US dry)", "pintSD", "4.40488377086", "8", "0"},
    {4, "pints (US wet)", "pints (US wet)", "pintSW", "3.785411784", "8", "0"},
    {4, "bushels (UK)", "bushels (UK)", "bush K", "36.36872", "1", "0"},
    {4, "bushels (US)", "bushels (US)", "bush S", "35.23907016688", "1", "0"},
    {4, "barrels (oil)", "barrels (oil)", "barrel", "158.987294928", "1", "0"},
    // Speed, base "m/s".
    {5, "cm/sec", "cm/sec", "cm/s", "0.01", "1", "0"},
    {5, "metres/sec", "metres/sec", "m/s", "1", "1", "0"},
    {5, "metres/hour", "metres/hour", "m/h", "1", "3600", "0"},
    {5, "km/sec", "km/sec", "km/s", "1000", "1", "0"},
    {5, "km/hour", "km/hour", "km/h", "1", "3.6", "0"},
    {5, "inches/sec", "inches/sec", "\"/s", "0.0254", "1", "0"},
    {5, "feet/sec", "feet/sec", "'/s", "0.3048", "1", "0"},
    {5, "feet/hour", "feet/hour", "'/h", "0.3048", "3600", "0"},
    {5, "yards/sec", "yards/sec", "yar/s", "0.9144", "1", "0"},
    {5, "yards/hour", "yards/hour", "yar/h", "0.9144", "3600", "0"},
    {5, "miles/sec", "miles/sec", "M/s", "1609.344", "1", "0"},
    {5, "miles/hour", "miles/hour", "M/h", "0.44704", "1", "0"},
    {5, "knots", "knots", "knots", "1852", "3600", "0"},
    {5, "mach #", "mach #", "mach #", "331.5", "1", "0"},
    // Weight, base "kg".
    {6, "milligrams", "milligrams", "mg", "0.000001", "1", "0"},
    {6, "grams", "grams", "g", "0.001", "1", "0"},
    {6, "kilograms", "kilograms", "kg", "1", "1", "0"},
    {6, "ounces (Avoir)", "ounces (Avoir)", "ounceA", "0.028349523125", "1", "0"},
    {6, "ounces (Troy)", "ounces (Troy)", "ounceT", "0.0311034768", "1", "0"},
    {6, "pounds", "pounds", "pounds", "0.45359237", "1", "0"},
    {6, "stones", "stones", "stones", "6.35029318", "1", "0"},
    {6, "tons (UK long)", "tons (UK long)", "tons K", "1016.0469088", "1", "0"},
    {6, "tons (US short)", "tons (US short)", "tons S", "907.18474", "1", "0"},
    {6, "tonnes", "tonnes", "tonnes", "1000", "1", "0"},
    {6, "carats", "carats", "carats", "0.0002", "1", "0"},
    // Fuel Cons., base "K/L" (km per litre).
    {7, "miles/gallon (US)", "miles/gallon (US)", "M/galS", "0.4251", "1", "0"},
    {7, "kms/gallon (US)", "kms/gallon (US)", "K/galS", "0.2642", "1", "0"},
    {7, "miles/gallon (UK)", "miles/gallon (UK)", "M/galK", "0.354", "1", "0"},
    {7, "kms/gallon (UK)", "kms/gallon (UK)", "K/galK", "0.22", "1", "0"},
    {7, "km/litre", "km/litre", "K/L", "1", "1", "0"},
    {7, "miles/litre", "miles/litre", "M/L", "1.609344", "1", "0"},
    // Energy, base "joules".
    {8, "joules", "joules", "joules", "1", "1", "0"},
    {8, "kilojoules", "kilojoules", "kJ", "1000", "1", "0"},
    {8, "megajoules", "megajoules", "MJ", "1000000", "1", "0"},
    {8, "calories (IT)", "calories (IT)", "cal IT", "4.1868", "1", "0"},
    {8, "Calories (food)", "Calories (food)", "Cal F", "4186", "1", "0"},
    {8, "watt hours", "watt hours (Wh)", "Wh", "3600", "1", "0"},
    {8, "kilowatt hours", "kilowatt hours", "kWh", "3600000", "1", "0"},
    {8, "horsepower hours", "horsepower hours", "HPh", "2684519.537696172792", "1",
     "0"}, // 550 foot pounds-force a second,
    {8, "newton metre", "newton metres", "Nm", "1", "1", "0"},
    {8, "btus (IT)", "btus (IT)", "btuIT", "1055.05585262", "1", "0"},
    // Power, base "watts".
    {9, "watts", "watts", "watts", "1", "1", "0"},
    {9, "kilowatts", "kilowatts", "kW", "1000", "1", "0"},
    {9, "horsepower (electric)", "horsepower (electric)", "HP ele", "746", "1", "0"},
    {9, "horsepower (metric)", "horsepower (metric)", "HP met", "735.49875", "1", "0"},
    {9, "joules/hour", "joules/hour", "joul/h", "1", "3600", "0"},
    {9, "calories/hour", "calories/hour", "cal/h", "0.001163", "1", "0"},
    {9, "btus/hour (IT)", "btus/hour (IT)", "btu/h", "1055.05585262", "3600", "0"},
    // Pressure, base "pascal".
    {10, "pascals", "pascals", "pascal", "1", "1", "0"},
    {10, "hectopascals", "hectopascals", "hectop", "100", "1", "0"},
    {10, "millibars", "millibars", "milbar", "100", "1", "0"},
    {10, "bars", "bars", "bars", "100000", "1", "0"},
    {10, "atmospheres", "atmospheres", "atmos", "101325", "1", "0"},
    {10, "pounds/sq inch", "pounds/sq inch", "p/sq.\"", "4.4482216152605", "0.00064516", "0"}, // pound-force,
    {10, "pounds/sq feet", "pounds/sq feet", "p/sq.'", "4.4482216152605", "0.09290304", "0"},
    {10, "kgs/sq cm", "kgs/sq cm", "k/sq.c", "98066.5", "1", "0"},
    {10, "kgs/sq metre", "kgs/sq metre", "k/sq.m", "9.80665", "1", "0"},
    {10, "mm of mercury", "mm of mercury", "mm mer", "133.322387415", "1", "0"}, // conventional,
    {10, "cm of mercury", "cm of mercury", "cm mer", "1333.22387415", "1", "0"},
    {10, "inches of mercury", "inches of mercury", "\" mer", "3386.388640341", "1", "0"},
    // Coverage, base "L/sq.m": a millimetre of water over a square metre is a litre.
    {11, "litres/sq metre", "litres/sq metre", "L/sq.m", "1", "1", "0"},
    {11, "litres/hectare", "litres/hectare", "L/hec", "0.0001", "1", "0"},
    {11, "mm/sq metre", "mm/sq metre", "mm/sqm", "1", "1", "0"},
    {11, "mm of rainfall", "mm of rainfall", "mm rain", "1", "1", "0"},
    {11, "inches of rainfall", "inches of rainfall", "\" rain", "25.4", "1", "0"},
    {11, "gallons/acre (UK)", "gallons/acre (UK)", "gal/aK", "4.54609", "4046.8564224", "0"},
    {11, "gallons/acre (US)", "gallons/acre (US)", "gal/aS", "3.785411784", "4046.8564224", "0"},
    {11, "gallons/hectare (UK)", "gallons/hectare (UK)", "gal/hK", "4.54609", "10000", "0"},
    {11, "gallons/hectare (US)", "gallons/hectare (US)", "gal/hS", "3.785411784", "10000", "0"},
};

// The single converter state; the three references below are bound to its members at static
// initialisation.
converterstate converterkept;
// Because these are references into converterkept, resetconverterstate's whole-object assignment
// reaches them, and they stay bound afterwards because assignment replaces the contents, not the
// object.
std::string (&converterunitnames)[convertergroupcount][convertergroupunitcount] = converterkept.converterunitnames;
calcnumber &converterresultvalue = converterkept.converterresultvalue;
std::uint8_t &converterexponentflag = converterkept.converterexponentflag;

void resetconverterstate()
{
    // Every member returns to converterstate's defaults; the unit codes are filled again only when
    // initconverterunitnames runs.
    converterkept = converterstate{};
}

namespace
{

// The result of readcalcnumber is not checked here; the table's factor and offset texts are plain
// decimals such as "0.0254" or "-32".
calcnumber factor(const char *text)
{
    calcnumber value;
    readcalcnumber(text, value);
    return value;
}

// runconverterconversion shows a value with finite cleared as "Error"; the two conversion
// functions return it for an unknown unit code.
calcnumber nofinitevalue()
{
    calcnumber value;
    value.finite = 0;
    return value;
}

// Row r of a menu, or row 0 while it has none or one past the group's units.
int selectedrow(std::uint16_t menu, int group)
{
    // A stale row is replaced by row 0, e.g. row 5 left in a menu of the Temperature group, which
    // has two units.
    const std::uint16_t row = mywindows[menu].selecteditem;
    return row < convertergroupsize(group) ? row : 0;
}

// An element the skin does not define is skipped without error.
void setcaption(std::string_view element, std::string_view caption)
{
    const std::int16_t index = findskinelement(element);
    if (index >= 0)
        skinelements[index].caption = caption;
}

// An element the skin does not define reads as an empty caption, which findconverterunit then
// matches to no unit.
std::string captionof(std::string_view element)
{
    const std::int16_t index = findskinelement(element);
    return index >= 0 ? skinelements[index].caption : std::string();
}

// Adds one to the digit string's last digit, carrying leftwards past the
// point; a carry out of the first digit puts a 1 before it.
void roundup(std::string &digits, std::size_t start)
{
    // start lets a leading '-' stay outside the carry. For example, "-9.99" with start 1 carries
    // through every digit to "-0.00", and the final insert gives "-10.00".
    std::size_t i = digits.size();
    while (i > start) {
        --i;
        if (digits[i] == '.')
            continue;
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(start, 1, '1');
}

} // namespace

// Each group's slot index equals the unit's position among that group's rows in the table, which
// is the row number its menus use. Units past convertergroupunitcount in a group get no slot.
void initconverterunitnames()
{
    for (auto &group : converterunitnames)
        for (std::string &slot : group)
            slot.clear();
    // One running row counter per group, so the groups can interleave in the table and still fill
    // their slots in order.
    int row[convertergroupcount]{};
    for (const converterunit &unit : converterunits)
        if (row[unit.group] < convertergroupunitcount)
            converterunitnames[unit.group][row[unit.group]++] = unit.code;
}

// Linear search, exact match on the short code; the first row with that code wins.
const converterunit *findconverterunit(std::string_view code)
{
    for (const converterunit &unit : converterunits)
        if (code == unit.code)
            return &unit;
    return nullptr;
}

// Counted from the table on each call, e.g. 2 for group 2 (Temperature), 9 for group 11
// (Coverage).
int convertergroupsize(int group)
{
    int count = 0;
    for (const converterunit &unit : converterunits)
        if (unit.group == group)
            ++count;
    return count;
}

// Base value = (amount + offset) × multiplier ÷ divisor. Worked example: 212 deg. F gives (212 −
// 32) × 5 ÷ 9 = 100 deg. C. Another: 36 km/h gives 36 × 1 ÷ 3.6 = 10 m/s.
calcnumber converttobaseunit(std::string_view code, const calcnumber &amount)
{
    const converterunit *unit = findconverterunit(code);
    if (!unit)
        return nofinitevalue();
    const calcnumber shifted = calcadd(amount, factor(unit->offset));
    return calcdivide(calcmultiply(shifted, factor(unit->multiplier)), factor(unit->divisor));
}

// The exact inverse of converttobaseunit: value × divisor ÷ multiplier − offset. Worked example:
// 100 deg. C gives 100 × 9 ÷ 5 = 180, and 180 − (−32) = 212 deg. F.
calcnumber convertfrombaseunit(std::string_view code, const calcnumber &value)
{
    const converterunit *unit = findconverterunit(code);
    if (!unit)
        return nofinitevalue();
    const calcnumber scaled = calcdivide(calcmultiply(value, factor(unit->divisor)), factor(unit->multiplier));
    return calcsubtract(scaled, factor(unit->offset));
}

// Cuts the mantissa to at most decimals places and rounds half up from the first dropped digit
// only. A negative decimals leaves every digit. A text holding 'E' is split, and the flag set here
// tells the later steps that the result is in exponent form.
std::string formatconverternumber(std::string_view text, int decimals)
{
    std::string mantissa(text);
    std::string exponent;
    const std::size_t e = text.find('E');
    converterexponentflag = e != std::string_view::npos ? 1 : 0;
    if (converterexponentflag) {
        mantissa = std::string(text.substr(0, e));
        exponent = std::string(text.substr(e + 1));
    }
    const std::size_t point = mantissa.find('.');
    const std::size_t start = !mantissa.empty() && mantissa[0] == '-' ? 1 : 0;
    if (point != std::string::npos && decimals >= 0) {
        // For example, "2.34567" at 2 decimals drops '5', keeps "2.34" and rounds it up to "2.35".
        // "3.7" at 0 decimals becomes "3.", then "4." and, once the bare point goes, "4".
        const std::size_t after = mantissa.size() - point - 1;
        if (after > std::size_t(decimals)) {
            const char dropped = mantissa[point + 1 + decimals];
            mantissa.resize(point + 1 + decimals);
            if (dropped >= '5')
                roundup(mantissa, start);
            if (mantissa.back() == '.')
                mantissa.pop_back();
        }
    }
    // A mantissa rounded up to 10 is written 1 with the next exponent.
    if (converterexponentflag && mantissa.compare(start, 2, "10") == 0 &&
        (mantissa.size() == start + 2 || mantissa[start + 2] == '.')) {
        // For example, a mantissa "9.99996" at 4 decimals rounds to "10.0000"; removing the digit
        // after the first gives "1.0000", and an exponent of 5 becomes 6. An exponent that
        // readcalcnumber cannot read is left as it was.
        mantissa.erase(start + 1, 1);
        calcnumber power;
        if (readcalcnumber(exponent, power))
            exponent = calcfulltext(calcadd(power, calcfrominteger(1)));
    }
    // A negative value that rounds to zero is zero.
    if (start == 1 && mantissa.find_first_not_of("0.", 1) == std::string::npos)
        mantissa.erase(0, 1);
    if (converterexponentflag)
        mantissa += "x10" + exponent;
    return mantissa;
}

std::string insertthousandseparators(std::string_view text)
{
    calcnumber value;
    // Exponent texts, unreadable texts and values below 1, which include every negative value,
    // come back unchanged. This must run after formatconverternumber because it reads the flag
    // that function sets.
    if (converterexponentflag || !readcalcnumber(text, value) || calccompare(value, calcfrominteger(1)) < 0)
        return std::string(text);
    const std::size_t start = !text.empty() && text[0] == '+' ? 1 : 0;
    std::size_t wholeend = text.find('.');
    if (wholeend == std::string_view::npos)
        wholeend = text.size();
    std::string separated(text.substr(0, start));
    const std::size_t wholedigits = wholeend - start;
    // A comma goes before every digit that has a multiple of three whole digits after it. With
    // seven whole digits, commas fall before positions 1 and 4: "1234567.25" becomes
    // "1,234,567.25".
    for (std::size_t i = 0; i < wholedigits; ++i) {
        if (i > 0 && (wholedigits - i) % 3 == 0)
            separated += ',';
        separated += text[start + i];
    }
    // The fraction, with its point, is appended untouched.
    separated += text.substr(wholeend);
    return separated;
}

std::uint8_t readconverteramount(std::string_view text, calcnumber &amount)
{
    // What the field's own check takes, and read as it reads it: one "." or
    // "," is the decimal point. The value is read again in full precision.
    if (double checked = 0; !wholetextnumber(text, checked))
        return converteramountnotanumber;
    // The double from the field's check is not used; only its acceptance counts, e.g. "1,5" passes
    // and is read as 1.5.
    std::string typed(text);
    std::replace(typed.begin(), typed.end(), ',', '.');
    if (!readcalcnumber(typed, amount))
        return converteramountnotanumber;
    // Both limits are inclusive: an amount equal to convertersmallestamount or
    // converterlargestamount is acceptable.
    if (calccompare(amount, calcfrominteger(convertersmallestamount)) < 0 ||
        calccompare(amount, calcfrominteger(converterlargestamount)) > 0)
        return converteramountoutofrange;
    return converteramountacceptable;
}

std::string converterresulttext(const calcnumber &result)
{
    // As many decimals as the general text has, four at most, all of them
    // shown: 60 shows 60, 1234567.25 shows 1,234,567.25 and 9.99996 10.0000.
    const std::string general = generalnumbertext(result, calcgeneraldigits);
    // Only the mantissa is searched for a point, so an exponent's digits never count as decimals;
    // e.g. "1.25E12" gives 2 decimals.
    const std::size_t e = general.find('E');
    const std::string_view mantissa = std::string_view(general).substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int decimals =
        point == std::string_view::npos ? 0 : std::min(converterdecimals, int(mantissa.size() - point - 1));
    // Rounded once, from every kept digit: the mantissa of a scientific text
    // to its decimals, a fixed text at its last shown decimal.
    std::string text = e != std::string::npos ? generalnumbertext(result, 1 + decimals) : calcfulltext(result);
    text = formatconverternumber(text, decimals);
    if (converterexponentflag) {
        // The shorter text has no trailing zeros: the mantissa gets its decimals back.
        const std::size_t times = text.find("x10");
        std::size_t shown = text.find('.');
        // shown counts the digits between the point and "x10", or 0 when the mantissa has no
        // point. For example, decimals 2 and "3x105" becomes "3.00x105".
        shown = shown == std::string::npos || shown > times ? 0 : times - shown - 1;
        if (int(shown) < decimals)
            text.insert(times, (shown == 0 ? "." : "") + std::string(std::size_t(decimals) - shown, '0'));
    }
    // The flag is still set from formatconverternumber, so exponent texts pass through without
    // separators.
    return insertthousandseparators(text);
}

void runconverterconversion()
{
    // Each early return below leaves converterresultvalue and the result text as they were, so a
    // bad amount or a unit pair from different groups keeps the previous result showing.
    const std::int16_t field = findtextfield("converteramount");
    if (field < 0)
        return;
    const std::string from = captionof("convertfrom"), to = captionof("convertto");
    const converterunit *fromunit = findconverterunit(from), *tounit = findconverterunit(to);
    if (!fromunit || !tounit || fromunit->group != tounit->group)
        return;
    calcnumber amount;
    if (readconverteramount(textfields[field].text, amount) != converteramountacceptable)
        return;
    // Passing through the group's base unit means each unit needs only its own factors, e.g. feet
    // to yards goes feet → m → yards.
    converterresultvalue = convertfrombaseunit(to, converttobaseunit(from, amount));
    const std::int16_t item = findtextitem("converterresult");
    if (item >= 0)
        textitems[item].text =
            converterresultvalue.finite ? converterresulttext(converterresultvalue) : std::string("Error");
}

int convertercurrentgroup()
{
    // A selected row at or past the group count falls back to group 0, Time.
    const std::uint16_t row = mywindows[mywindowid::convertergroup].selecteditem;
    return row < convertergroupcount ? row : 0;
}

// Each group has its own from and to menus, at firstconverterfrom + row and firstconverterto +
// row. Switching groups therefore restores that group's earlier unit picks into the two captions.
void selectconvertergroup(int row)
{
    if (row < 0 || row >= convertergroupcount)
        return;
    mywindows[mywindowid::convertergroup].selecteditem = std::uint16_t(row);
    const std::int16_t item = findtextitem("categoryname");
    if (item >= 0)
        textitems[item].text = convertergroupnames[row];
    // selectedrow guards against a stale row, so the slot read is always within the group's filled
    // codes.
    setcaption("convertfrom",
               converterunitnames[row][selectedrow(std::uint16_t(mywindowid::firstconverterfrom + row), row)]);
    setcaption("convertto",
               converterunitnames[row][selectedrow(std::uint16_t(mywindowid::firstconverterto + row), row)]);
}

void selectconverterunit(std::uint16_t menu, int row)
{
    // Accepts every menu id from firstconverterfrom up to the last to menu. The group is the id's
    // offset from firstconverterfrom, taken modulo the group count.
    if (menu < mywindowid::firstconverterfrom || menu >= mywindowid::firstconverterto + convertergroupcount)
        return;
    const int group = (menu - mywindowid::firstconverterfrom) % convertergroupcount;
    // The row must name a unit of that group; a larger row leaves the menu and caption unchanged.
    if (row < 0 || row >= convertergroupsize(group))
        return;
    mywindows[menu].selecteditem = std::uint16_t(row);
    // Ids below firstconverterto are from menus, so they set "convertfrom"; the rest set
    // "convertto".
    setcaption(menu < mywindowid::firstconverterto ? "convertfrom" : "convertto", converterunitnames[group][row]);
}

void openconverterwindow()
{
    // The window that was open is recorded before openmywindow is replaced.
    previousmywindow = openmywindow;
    openmywindow = mywindowid::converter;
    showmywindow(mywindowid::converter);
    showconverterinmainwindow();
}

void insertconverterresult()
{
    // The full-precision text of the last result is inserted, not the rounded display text. The
    // calculator's displays are redrawn only when insertcalcnumber reports that it took the
    // number.
    if (insertcalcnumber(calcfulltext(converterresultvalue))) {
        updatecalcdisplays();
        drawcalculatorwindow();
    }
}
