// The skin's images by name: the index of each in skinimagelist. A button's
// pressed picture is at its index + 1; the icons have one picture each.
#pragma once

namespace imageslot
{
constexpr int deletebutton = 0;
constexpr int exitprogram = 2;
constexpr int largerectangle = 4;
constexpr int smallrectangle = 6;
constexpr int calendarday = 8;
constexpr int tickbox = 10; // every check box and option button
constexpr int downarrow = 12;
constexpr int uparrow = 14;
constexpr int hugerectangle = 16;
constexpr int previousitem = 18;
constexpr int nextitem = 20;
constexpr int monthlyview = 22;
constexpr int dailyview = 24;
constexpr int generalview = 26;
constexpr int lockprogram = 28;
constexpr int previousitemdisabled = 30; // single picture
constexpr int nextitemdisabled = 31;     // single picture
constexpr int timer = 32;
constexpr int closemywindow = 34;
constexpr int todoview = 36;
constexpr int billsview = 38;
constexpr int calculator = 40;
constexpr int largesquare = 42;
constexpr int calculatorclear = 44;
constexpr int calculatorroot = 46;
constexpr int payment = 48;
constexpr int contactsview = 50;
constexpr int unlockprogram = 52;
constexpr int calculatordivide = 54;
constexpr int calculatorsecond = 56;
constexpr int calculatorinverse = 58;
constexpr int calculatornaturallog = 60;
constexpr int calculatorlog = 62;
constexpr int calculatorxyroot = 64;
constexpr int calculatorexp = 66;
constexpr int calculatorsine = 68;
constexpr int calculatorcosine = 70;
constexpr int calculatortangent = 72;
constexpr int minimiseprogram = 74;
constexpr int reserved = 76; // 76 and 77: blank, so that the later images keep their indices
constexpr int widerectangle = 78;
constexpr int showpopupicon = 80;
constexpr int dailyicon = 81;
constexpr int generalicon = 82;
constexpr int todoicon = 83;
constexpr int billsicon = 84;
constexpr int contactsicon = 85;
constexpr int crosstodoicon = 86;
constexpr int unlockicon = 87;
constexpr int folderclosedicon = 88;
constexpr int folderopenicon = 89;
constexpr int quietmodeicon = 90;
} // namespace imageslot
