// The unit converter: 127 units in 12 groups, each converted through its
// group's base unit in decimal arithmetic, the result text of the converter
// window, and what its group and unit menus, "Go!" and "Insert" do.
#pragma once

#include "calculator/calcnumber.h"
#include "skin/mywindowids.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr int convertergroupcount = 12;
constexpr int convertergroupunitcount = 21; // slots per group in converterunitnames
constexpr int converterunitcount = 127;

// Decimals the converter window shows.
constexpr int converterdecimals = 4;

// One unit: value in base units = (amount + offset) x multiplier / divisor;
// amount = value x divisor / multiplier - offset. The factors are decimal
// texts, so that exact factors convert exactly.
struct converterunit {
    std::uint8_t group;
    const char *fromname; // row text of the "Convert From" menu
    const char *toname;   // row text of the "Convert To" menu
    const char *code;     // caption of "convertfrom" and "convertto"
    const char *multiplier;
    const char *divisor;
    const char *offset;
};

// In group order and, within a group, in menu order.
extern const converterunit converterunits[converterunitcount];
extern const char *const convertergroupnames[convertergroupcount];

// What the converter keeps, given up whole by resetconverterstate.
struct converterstate {
    // The codes of each group in menu order; the other slots are empty.
    std::string converterunitnames[convertergroupcount][convertergroupunitcount];
    // The result of the last conversion.
    calcnumber converterresultvalue;
    // 1 while the result being formatted has an exponent.
    std::uint8_t converterexponentflag = 0;
};
extern converterstate converterkept;
void resetconverterstate();

// The names the converter uses, into converterkept.
extern std::string (&converterunitnames)[convertergroupcount][convertergroupunitcount];
extern calcnumber &converterresultvalue;
extern std::uint8_t &converterexponentflag;

// Fills converterunitnames; called once at program start.
void initconverterunitnames();
// The unit with exactly this code; nullptr when none.
const converterunit *findconverterunit(std::string_view code);
// Number of units of a group (0 for a group that does not exist).
int convertergroupsize(int group);

// The amount in the base unit of the code's group, and the base-unit value in
// the code's unit. An unknown code gives a value without finite value.
calcnumber converttobaseunit(std::string_view code, const calcnumber &amount);
calcnumber convertfrombaseunit(std::string_view code, const calcnumber &value);

// A general number text cut to at most the given decimals, the last kept one
// rounded up by a dropped 5 or more (9.99996 gives 10.0000); an exponent "E"
// becomes "x10" before it ("1.5E-5" gives "1.5x10-5") and sets
// converterexponentflag.
std::string formatconverternumber(std::string_view text, int decimals);
// "," before every third digit of the whole part of a number of 1000 or
// more, unless the text has an exponent: a negative result, however large,
// has none ("-300000").
std::string insertthousandseparators(std::string_view text);

// The largest amount the converter takes, and the smallest: below zero too,
// for temperatures.
constexpr std::int32_t converterlargestamount = 999999999;
constexpr std::int32_t convertersmallestamount = -converterlargestamount;
// What readconverteramount finds.
constexpr std::uint8_t converteramountacceptable = 0;
constexpr std::uint8_t converteramountnotanumber = 1;
constexpr std::uint8_t converteramountoutofrange = 2;
// Reads the amount field's text as the field's bounds check reads it (one "."
// or "," as the decimal point), in full precision.
std::uint8_t readconverteramount(std::string_view text, calcnumber &amount);
// The result as "converterresult" shows it: as many decimals as its general
// text with 18 digits has, four at most (of the mantissa when it has an
// exponent), rounded once, every one shown, with thousands separators.
std::string converterresulttext(const calcnumber &result);

// "Go!" and Enter in "converteramount": converts the amount from the unit on
// "convertfrom" to the one on "convertto" and shows it in "converterresult".
// The field holds only an amount from convertersmallestamount to
// converterlargestamount (its commit puts back the previous text or the
// bound); any other text, or units of different groups, convert nothing and
// change nothing.
void runconverterconversion();
// The group of the group menu's selected row (0 before any choice).
int convertercurrentgroup();
// A row chosen in the group menu: it becomes the current group; "categoryname"
// and both unit buttons show the group and its selected units. The last
// result stays, shown and for "Insert", until the next conversion.
void selectconvertergroup(int row);
// A row chosen in a unit menu (24 to 47): that unit goes onto its button.
void selectconverterunit(std::uint16_t menu, int row);
// The calculator's "A2B" key: the converter opens in the main window.
void openconverterwindow();
// "Insert": the last result becomes the calculator's current token; the
// caller opens the calculator first when it is not showing.
void insertconverterresult();
