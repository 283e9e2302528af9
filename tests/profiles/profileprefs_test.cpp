#include "profiles/profileprefs.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "platform/soundplayer.h"
#include "profiles/editions.h"
#include "profiles/password.h"
#include "profiles/profilelock.h"
#include "profiles/profilesaving.h"
#include "shell/startup.h"
#include "shell/timeprocessing.h"
#include "skin/dates.h"
#include "skin/formids.h"
#include "skin/skinloader.h"
#include "skin/textcode.h"

#include "qtapp.h"
#include "wavefixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace
{

using lines = std::vector<std::string>;

std::string enc(const std::string &text)
{
    return encodefiletext(text);
}

std::string dec(const std::string &line)
{
    std::string text;
    EXPECT_TRUE(decodefiletext(line, text)) << line;
    return text;
}

std::string joined(const lines &file, const char *end = "\r\n")
{
    std::string text;
    for (const std::string &line : file)
        text += line + end;
    return text;
}

lines splitcrlf(const std::string &text)
{
    lines result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        result.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return result;
}

// Every flag of the record, in the file's order (lines 5 to 26).
std::uint8_t options::*const flagsinfileorder[22] = {
    &options::keeporvaneontop,
    &options::displaymilitarytime,
    &options::showremindersiflocked,
    &options::usegeneralasrandom,
    &options::usebillsasrandom,
    &options::usetodosasrandom,
    &options::usepersonalcontactsasrandom,
    &options::playnormalsound,
    &options::playurgentsound,
    &options::playhighprioritysound,
    &options::playrandomsound,
    &options::playtimersound,
    &options::repeatremindersound,
    &options::switchtogeneralview,
    &options::autosaveprofile,
    &options::autolockprogramatusertime,
    &options::autolockprofileafterinactivity,
    &options::deletetodoitemonfirstclick,
    &options::showfullcontactinfo,
    &options::showcontactbirthdays,
    &options::showsevendaybillreminders,
    &options::drawwindowshadows,
};

// A profile as the program writes it, made by hand: flags alternate from on,
// every number differs from its default, stamp 15 June 2026 at 14:35.
lines samplefile()
{
    lines file = {enc("1.11"), enc(""), enc("the usual"), enc("Ocean")};
    for (int flag = 0; flag < 22; ++flag)
        file.push_back(flag % 2 == 0 ? "TRUE" : "FALSE");
    for (const char *number : {"10", "2", "3", "20", "14", "5", "1"})
        file.push_back(number);
    for (const char *sound : {"chime.wav", "digitalhorn.wav", "messenger.wav", "chime.wav", "messenger.wav"})
        file.push_back(enc(sound));
    for (const char *number : {"25", "45", "2030", "4", "50", "250", "6", "11", "14", "16"})
        file.push_back(number);
    // The stamp, the last processed minute (14 June 2026 23:59 on the file's
    // scale: 2026 x 525,600 + 164 days + 1,439 minutes), the counter, the window.
    for (const char *line : {"2026", "5", "15", "1435", " 1.06510319900000E+0009", "4", "0", "0"})
        file.push_back(line);
    return file;
}

class ProfilePrefs : public ::testing::Test
{
  protected:
    std::filesystem::path root;

    void SetUp() override
    {
        char pattern[] = "/tmp/orvane-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        for (const char *folder : {"Profiles", "Program/Sounds", "Data"})
            std::filesystem::create_directories(root / folder);
        profilefolder = (root / "Profiles").string();
        programfolder = (root / "Program").string();
        datafolder = (root / "Data").string();
        for (const char *sound : {"messenger.wav", "digitalhorn.wav", "chime.wav"})
            writebytes((root / "Program/Sounds" / sound).string(), pcmwave());
        skinnames[0] = "RUrov";
        skinnames[1] = "Ocean";
        skincount = 2;
        standat(2026, 6, 15, 14, 35);
        setaudiooutputdisabled(true);
        resetprofile();
        showsystemmessage("test", "no message yet");
    }

    void TearDown() override
    {
        std::filesystem::remove_all(root);
    }

    static void resetprofile()
    {
        clearprofilepassword();
        profileoptions = options{};
        optionsbackup = options{};
        lastcheckstamp = {};
        lastprocessedminute = 0.0;
        sevendaycounter = 0;
        activeprofilefile = "myprofile.pro";
        activedatafile.clear();
        resetprofilesavingstate();
        profileloaderrortext.clear();
        tempprofileactive = 0;
        ignoreprofileskin = 0;
        audiounavailable = 0;
        currentskinindex = 0;
    }

    static void standat(int year, int month, int day, int hour, int minute)
    {
        setclocksource([=] { return datetime{year, month, day, hour, minute, 0, 0}; });
    }

    std::string path(const std::string &name) const
    {
        return (root / "Profiles" / name).string();
    }

    std::string contents(const std::string &name) const
    {
        return readwholefile(path(name)).value_or("<missing>");
    }

    void writeprofile(const std::string &name, const std::string &text) const
    {
        writebytes(path(name), text);
    }

    // Writes the file and loads it as the active profile.
    void load(const std::string &name, const std::string &text)
    {
        writeprofile(name, text);
        activeprofilefile = name;
        loadprofilepreferences();
    }

    // Until the held write has ended; a hang fails the test.
    static void waitforheldsave()
    {
        for (int step = 0; step < 2000 && heldpreferenceswriting(); ++step)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_FALSE(heldpreferenceswriting());
    }

    std::string errorlog() const
    {
        return readwholefile((root / "Data" / "ErrorLog.txt").string()).value_or("");
    }

    // Defaults throughout; the password only where the damaged file still
    // held a readable hash, which the profile keeps.
    static void expectdefaults(const std::string &password = std::string())
    {
        const options defaults;
        for (auto flag : flagsinfileorder)
            EXPECT_EQ(profileoptions.*flag, defaults.*flag);
        EXPECT_EQ(profileoptions.dailysnoozedelay, 5);
        EXPECT_EQ(profileoptions.autosaveinterval, 60);
        EXPECT_EQ(profileoptions.logorder, 15);
        EXPECT_EQ(profileoptions.normalsound, "messenger.wav");
        EXPECT_EQ(profileoptions.urgentsound, "digitalhorn.wav");
        EXPECT_EQ(profileoptions.password, password);
        EXPECT_TRUE(profileoptions.hint.empty());
        EXPECT_EQ(sevendaycounter, 0);
        EXPECT_EQ(lastprocessedminute, 0.0);
    }
};

TEST_F(ProfilePrefs, thedefaults)
{
    profileoptions.skinname = "Ocean";
    profileoptions.skinindex = 1;
    profileoptions.hint = "old";
    sevendaycounter = 9;
    ASSERT_TRUE(setprofilepassword("old"));
    programlocked = 1;
    setdefaultpreferences();
    expectdefaults();
    const std::uint8_t expectedflags[22] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1};
    for (int flag = 0; flag < 22; ++flag)
        EXPECT_EQ(profileoptions.*flagsinfileorder[flag], expectedflags[flag]) << "flag line " << flag + 5;
    const std::int16_t numbers[] = {profileoptions.dailysnoozedelay, profileoptions.generalsnoozedelay,
                                    profileoptions.billssnoozedelay, profileoptions.remindersounddelay,
                                    profileoptions.dailypreevent,    profileoptions.generalpreevent,
                                    profileoptions.billspreevent,    profileoptions.randomfrequency,
                                    profileoptions.autosaveinterval, profileoptions.priorityreminderpreevent,
                                    profileoptions.autolocktime,     profileoptions.autolockinactivitydelay,
                                    profileoptions.maxsearchresults, profileoptions.personalsort,
                                    profileoptions.businesssort,     profileoptions.billsort,
                                    profileoptions.logorder};
    const std::int16_t expectednumbers[] = {5, 1, 1, 15, 15, 7, 7, 2, 60, 3, 1700, 30, 100, 9, 13, 3, 15};
    for (std::size_t n = 0; n < std::size(numbers); ++n)
        EXPECT_EQ(numbers[n], expectednumbers[n]) << n;
    EXPECT_EQ(profileoptions.randomsound, "messenger.wav");
    EXPECT_EQ(profileoptions.timersound, "messenger.wav");
    EXPECT_EQ(profileoptions.highprioritysound, "digitalhorn.wav");
    // The skin stays; the lock is left; the stamp is now.
    EXPECT_EQ(profileoptions.skinname, "Ocean");
    EXPECT_EQ(profileoptions.skinindex, 1);
    EXPECT_EQ(programlocked, 0);
    EXPECT_FALSE(checkprofilepassword("old"));
    EXPECT_EQ(lastcheckstamp.year, 2026);
    EXPECT_EQ(lastcheckstamp.month, 5);
    EXPECT_EQ(lastcheckstamp.day, 15);
    EXPECT_EQ(lastcheckstamp.hhmm, 1435);
}

TEST_F(ProfilePrefs, everylineofthefilelandsinitsfield)
{
    load("myprofile.pro", joined(samplefile()));
    ASSERT_TRUE(profileloaderrortext.empty()) << profileloaderrortext;
    EXPECT_EQ(lastsystemmessage(), "test: no message yet");
    EXPECT_EQ(profileoptions.hint, "the usual");
    EXPECT_FALSE(profilehaspassword());
    EXPECT_EQ(profileoptions.skinname, "Ocean");
    EXPECT_EQ(profileoptions.skinindex, 1);
    EXPECT_EQ(currentskinindex, 1);
    for (int flag = 0; flag < 22; ++flag)
        EXPECT_EQ(profileoptions.*flagsinfileorder[flag], flag % 2 == 0 ? 1 : 0) << "flag line " << flag + 5;
    const options &o = profileoptions;
    EXPECT_EQ(o.dailysnoozedelay, 10);
    EXPECT_EQ(o.generalsnoozedelay, 2);
    EXPECT_EQ(o.billssnoozedelay, 3);
    EXPECT_EQ(o.dailypreevent, 20);
    EXPECT_EQ(o.generalpreevent, 14);
    EXPECT_EQ(o.billspreevent, 5);
    EXPECT_EQ(o.randomfrequency, 1);
    EXPECT_EQ(o.normalsound, "chime.wav");
    EXPECT_EQ(o.urgentsound, "digitalhorn.wav");
    EXPECT_EQ(o.highprioritysound, "messenger.wav");
    EXPECT_EQ(o.randomsound, "chime.wav");
    EXPECT_EQ(o.timersound, "messenger.wav");
    EXPECT_EQ(o.remindersounddelay, 25);
    EXPECT_EQ(o.autosaveinterval, 45);
    EXPECT_EQ(o.autolocktime, 2030);
    EXPECT_EQ(o.priorityreminderpreevent, 4);
    EXPECT_EQ(o.autolockinactivitydelay, 50);
    EXPECT_EQ(o.maxsearchresults, 250);
    EXPECT_EQ(o.billsort, 6);
    EXPECT_EQ(o.personalsort, 11);
    EXPECT_EQ(o.businesssort, 14);
    EXPECT_EQ(o.logorder, 16);
    EXPECT_EQ(lastcheckstamp.year, 2026);
    EXPECT_EQ(lastcheckstamp.month, 5);
    EXPECT_EQ(lastcheckstamp.day, 15);
    EXPECT_EQ(lastcheckstamp.hhmm, 1435);
    EXPECT_EQ(lastprocessedminute, datetominutes(2026, 5, 14, 2359));
    EXPECT_EQ(sevendaycounter, 4);
    EXPECT_EQ(activedatafile, "myprofile.d26");
    EXPECT_EQ(audiounavailable, 0);
}

TEST_F(ProfilePrefs, savingaloadedfilewritesitbackbyteforbyte)
{
    const std::string original = joined(samplefile());
    load("myprofile.pro", original);
    ASSERT_TRUE(saveprofilepreferences("copy.pro"));
    EXPECT_EQ(contents("copy.pro"), original);
}

TEST_F(ProfilePrefs, asaveandloadroundtripisexact)
{
    // Every value away from its default, a hashed password, a hint with
    // characters the file must carry through its text code.
    for (int flag = 0; flag < 22; ++flag)
        profileoptions.*flagsinfileorder[flag] = std::uint8_t(flag % 3 == 0);
    ASSERT_TRUE(setprofilepassword("pass word"));
    profileoptions.hint = "Zürich\r\nline two = 3";
    profileoptions.skinindex = 1;
    profileoptions.normalsound = "chime.wav";
    profileoptions.dailysnoozedelay = 99;
    profileoptions.dailypreevent = 0;
    profileoptions.randomfrequency = 3;
    profileoptions.autolocktime = 2400;
    profileoptions.maxsearchresults = 499;
    profileoptions.billsort = 8;
    profileoptions.personalsort = 12;
    profileoptions.logorder = 16;
    lastcheckstamp = {2026, 5, 15, 900};
    lastprocessedminute = datetominutes(2026, 5, 15, 1434);
    sevendaycounter = 6;
    ASSERT_TRUE(saveprofilepreferences("myprofile.pro"));
    const std::string first = contents("myprofile.pro");
    EXPECT_EQ(splitcrlf(first).size(), 56u);

    const options saved = profileoptions;
    resetprofile();
    loadprofilepreferences();
    ASSERT_TRUE(profileloaderrortext.empty());
    EXPECT_TRUE(checkprofilepassword("pass word"));
    EXPECT_EQ(profileoptions.hint, saved.hint);
    EXPECT_EQ(profileoptions.password, saved.password);
    EXPECT_EQ(lastprocessedminute, datetominutes(2026, 5, 15, 1434));
    ASSERT_TRUE(saveprofilepreferences("myprofile.pro"));
    EXPECT_EQ(contents("myprofile.pro"), first);
}

TEST_F(ProfilePrefs, thestampandthelastprocessedminuteonfile)
{
    struct stampcase {
        checkstamp stamp;
        double minute;
        const char *lines[5]; // lines 49 to 53
    };
    const stampcase cases[] = {
        // Saving at 14:35 writes the moment of writing as the stamp's time.
        {{2026, 2, 3, 0}, 0.0, {"2026", "2", "3", "1435", " 0.00000000000000E+0000"}},
        {{2026, 0, 1, 0}, datetominutes(2026, 0, 1, 0), {"2026", "0", "1", "1435", " 1.06486560000000E+0009"}},
        // 31 December of a leap year shares its number with the next 1 January.
        {{2028, 11, 31, 2359},
         datetominutes(2028, 11, 31, 2359),
         {"2028", "11", "31", "1435", " 1.06644383900000E+0009"}},
    };
    for (const stampcase &c : cases) {
        lastcheckstamp = c.stamp;
        lastprocessedminute = c.minute;
        ASSERT_TRUE(saveprofilepreferences("stamp.pro"));
        const lines file = splitcrlf(contents("stamp.pro"));
        ASSERT_EQ(file.size(), 56u);
        for (int line = 0; line < 5; ++line)
            EXPECT_EQ(file[48 + line], c.lines[line]) << "line " << 49 + line;
        EXPECT_EQ(file[52].size(), 23u);

        // Read back, the count is the same moment on the real calendar.
        resetprofile();
        standat(c.stamp.year, c.stamp.month + 1, c.stamp.day, 14, 35);
        activeprofilefile = "stamp.pro";
        loadprofilepreferences();
        EXPECT_EQ(lastprocessedminute, c.minute) << file[52];
        standat(2026, 6, 15, 14, 35);
    }
}

TEST_F(ProfilePrefs, anoldyearlessminutecountisplacedinthestampsyear)
{
    lines file = samplefile();
    file[52] = " 2.33280000000000E+0005"; // 162 days into a year: 12 June 00:00
    load("old.pro", joined(file));
    EXPECT_EQ(lastprocessedminute, datetominutes(2026, 5, 12, 0));
}

// A count the writer could not have written is not read: it would load as
// some other moment and be saved back as yet another number.
TEST_F(ProfilePrefs, aminutecountthewritercouldnotwriteisnotread)
{
    struct countcase {
        const char *line;
        bool read;
    };
    const countcase cases[] = {
        {" 5.65411000000000E+0005", false}, // a date in year 1 or 2: more than a year of minutes
        {" 5.24999000000000E+0008", false}, // year 998
        {" 5.25600000000000E+0008", true},  // 1 January 1000, 00:00
        {" 5.25599999900000E+0009", true},  // 31 December 9999, 23:59
        {" 5.25601440000000E+0009", false}, // past the end of year 9999
        {" 5.27039000000000E+0005", true},  // the last minute of a leap year, in an old count within the year
    };
    for (const countcase &c : cases) {
        resetprofile();
        lines file = samplefile();
        file[52] = c.line;
        load("count.pro", joined(file));
        EXPECT_TRUE(profileloaderrortext.empty()) << c.line;
        EXPECT_EQ(lastprocessedminute != 0.0, c.read) << c.line;
    }
}

TEST_F(ProfilePrefs, thetutorialhas51lines)
{
    sevendaycounter = 2;
    std::string text;
    ASSERT_TRUE(formatprofilepreferences(true, text));
    const lines tutorial = splitcrlf(text);
    ASSERT_EQ(tutorial.size(), 51u);
    ASSERT_TRUE(formatprofilepreferences(false, text));
    const lines full = splitcrlf(text);
    // The tutorial's file is the full one without lines 49 to 53.
    lines shortened = full;
    shortened.erase(shortened.begin() + 48, shortened.begin() + 53);
    EXPECT_EQ(tutorial, shortened);
    EXPECT_EQ(tutorial[48], "2");

    // Read in June: the stamp is the moment it is opened, so nothing before
    // it is raised as missed.
    lines file = samplefile();
    file.erase(file.begin() + 48, file.begin() + 53);
    file[49] = "300";
    file[50] = "200";
    ASSERT_EQ(file.size(), 51u);
    const std::string shipped = joined(file);
    load("tutorial.pro", shipped);
    ASSERT_TRUE(profileloaderrortext.empty());
    EXPECT_EQ(profileoptions.logorder, 16) << "the lines before the gap";
    EXPECT_EQ(lastcheckstamp.year, 2026);
    EXPECT_EQ(lastcheckstamp.month, 5);
    EXPECT_EQ(lastcheckstamp.day, 15);
    EXPECT_EQ(lastcheckstamp.hhmm, 1435);
    EXPECT_EQ(lastprocessedminute, 0.0);
    EXPECT_EQ(sevendaycounter, 4); // no whole day since the stamp
    EXPECT_EQ(activedatafile, "tutorial.d26");

    // The tutorial is never written, not by itself and not over it.
    EXPECT_TRUE(saveprofilepreferences("tutorial.pro"));
    EXPECT_EQ(contents("tutorial.pro"), shipped);
    activeprofilefile = "myprofile.pro";
    EXPECT_FALSE(saveprofilepreferences("tutorial.pro"));
    EXPECT_EQ(contents("tutorial.pro"), shipped);
}

TEST_F(ProfilePrefs, thewindowpositionisappliedandwrittenbutnotthetutorials)
{
    ensureqtapplication();
    createform(form::mainwindow, "orvanemainprogramform", {});
    moveform(form::mainwindow, 10, 20);
    lines file = samplefile();
    file[54] = "1700";
    file[55] = "-30";
    load("myprofile.pro", joined(file));
    EXPECT_EQ(formleft(form::mainwindow), 1700);
    EXPECT_EQ(formtop(form::mainwindow), -30);
    ASSERT_TRUE(saveprofilepreferences("myprofile.pro"));
    EXPECT_EQ(contents("myprofile.pro"), joined(file));

    file.erase(file.begin() + 48, file.begin() + 53);
    file[49] = "5";
    file[50] = "5";
    load("tutorial.pro", joined(file));
    EXPECT_EQ(formleft(form::mainwindow), 1700);
    EXPECT_EQ(formtop(form::mainwindow), -30);
    moveform(form::mainwindow, 0, 0);
}

TEST_F(ProfilePrefs, flagsareoffonlyforFALSE)
{
    struct flagcase {
        const char *line;
        std::uint8_t value;
    };
    const flagcase cases[] = {{"FALSE", 0}, {"TRUE", 1}, {"false", 1}, {"", 1}, {"False", 1}, {"FALSE ", 1}, {"0", 1}};
    for (const flagcase &c : cases) {
        lines file = samplefile();
        file[5] = c.line; // displaymilitarytime
        load("flags.pro", joined(file));
        EXPECT_EQ(profileoptions.displaymilitarytime, c.value) << '"' << c.line << '"';
        EXPECT_TRUE(profileloaderrortext.empty());
    }
}

TEST_F(ProfilePrefs, numbersoutoftheirrangetaketheirdefaults)
{
    struct numbercase {
        int line;
        const char *text;
        std::int16_t options::*field;
        std::int16_t value;
    };
    const numbercase cases[] = {
        {27, "0", &options::dailysnoozedelay, 5},
        {27, "99", &options::dailysnoozedelay, 99},
        {27, "100", &options::dailysnoozedelay, 5},
        {27, "70000", &options::dailysnoozedelay, 5},  // past 16 bits: not wrapped to 4464
        {27, "-65531", &options::dailysnoozedelay, 5}, // would wrap to 5 in 16 bits
        {27, "99999999999999999999", &options::dailysnoozedelay, 5},
        {27, "  42  ", &options::dailysnoozedelay, 42},
        {27, "+7", &options::dailysnoozedelay, 7},
        {27, "8 9", &options::dailysnoozedelay, 8}, // the first word of the line
        {27, "", &options::dailysnoozedelay, 5},    // blank: 0, out of range
        {30, "0", &options::dailypreevent, 0},
        {30, "-1", &options::dailypreevent, 15},
        {33, "4", &options::randomfrequency, 2},
        {33, "", &options::randomfrequency, 0},
        {40, "61", &options::autosaveinterval, 60},
        {41, "1275", &options::autolocktime, 1700}, // 75 minutes past the hour
        {41, "2400", &options::autolocktime, 2400}, // 12 PM as the window stores it
        {41, "2401", &options::autolocktime, 1700},
        {44, "499", &options::maxsearchresults, 499},
        {44, "500", &options::maxsearchresults, 100},
        {45, "0", &options::billsort, 3},
        {45, "9", &options::billsort, 3},
        {46, "13", &options::personalsort, 9},
        {47, "12", &options::businesssort, 13},
        {48, "17", &options::logorder, 15},
    };
    for (const numbercase &c : cases) {
        lines file = samplefile();
        file[std::size_t(c.line - 1)] = c.text;
        load("numbers.pro", joined(file));
        EXPECT_TRUE(profileloaderrortext.empty()) << c.line << " " << c.text;
        EXPECT_EQ(profileoptions.*c.field, c.value) << "line " << c.line << " \"" << c.text << '"';
    }
}

TEST_F(ProfilePrefs, outofrangebookkeepingfallsbacktonow)
{
    struct stampcase {
        int line;
        const char *text;
    };
    const stampcase cases[] = {{49, "0"}, {49, "26"}, {50, "12"}, {51, "31"}, {51, "0"}, {52, "2360"}, {52, "1299"}};
    for (const stampcase &c : cases) {
        lines file = samplefile();
        file[50] = "30"; // 30 June
        file[std::size_t(c.line - 1)] = c.text;
        load("stamp.pro", joined(file));
        EXPECT_TRUE(profileloaderrortext.empty());
        EXPECT_EQ(lastcheckstamp.year, 2026) << c.line << " " << c.text;
        EXPECT_EQ(lastcheckstamp.month, 5);
        EXPECT_EQ(lastcheckstamp.day, 15);
        EXPECT_EQ(lastcheckstamp.hhmm, 1435);
        // A year that is no year would have named the data file "stamp.d".
        EXPECT_EQ(activedatafile, "stamp.d26");
    }
    for (const char *minute : {"-5", " 9.99999999999999E+0099", "inf"}) {
        lines file = samplefile();
        file[52] = minute;
        load("minute.pro", joined(file));
        EXPECT_TRUE(profileloaderrortext.empty());
        EXPECT_EQ(lastprocessedminute, 0.0) << minute;
    }
    for (const char *counter : {"-1", "40000"}) {
        lines file = samplefile();
        file[53] = counter;
        load("counter.pro", joined(file));
        EXPECT_EQ(sevendaycounter, 0) << counter;
    }
}

TEST_F(ProfilePrefs, thedayssincethestampcount)
{
    struct daycase {
        const char *year, *month, *day;
        std::int16_t counter;
        const char *datafile;
    };
    const daycase cases[] = {
        {"2026", "5", "15", 4, "days.d26"},        {"2026", "5", "12", 7, "days.d26"},
        {"2025", "11", "31", 4 + 166, "days.d25"}, // across the year end
        {"2024", "1", "29", 4 + 837, "days.d24"},  // across a leap day
        {"2026", "5", "20", 0, "days.d26"},        // a stamp in the future never counts below 0
    };
    for (const daycase &c : cases) {
        lines file = samplefile();
        file[48] = c.year;
        file[49] = c.month;
        file[50] = c.day;
        load("days.pro", joined(file));
        EXPECT_EQ(sevendaycounter, c.counter) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(activedatafile, c.datafile);
    }
}

TEST_F(ProfilePrefs, linesendedbylfaloneorcraloneread)
{
    load("crlf.pro", joined(samplefile()));
    const options crlf = profileoptions;
    for (const char *end : {"\n", "\r"}) {
        resetprofile();
        load("other.pro", joined(samplefile(), end));
        EXPECT_TRUE(profileloaderrortext.empty()) << int(end[0]);
        EXPECT_EQ(profileoptions.hint, crlf.hint);
        EXPECT_EQ(profileoptions.logorder, crlf.logorder) << int(end[0]);
        EXPECT_EQ(profileoptions.timersound, crlf.timersound);
        EXPECT_EQ(lastcheckstamp.hhmm, 1435);
        EXPECT_EQ(sevendaycounter, 4);
    }
}

// A file cut short (a copy that broke off, say): cut before its password line
// ends, it is damaged and kept, never read as defaults, which would drop its
// password; cut after, it loads. The lines it lacks read as empty lines do:
// flags on, numbers 0 (or their defaults where 0 is out of range), the hint
// empty, the sounds their defaults; a line cut inside is not read.
TEST_F(ProfilePrefs, afilecutshortloadsonceitspasswordlineiswhole)
{
    ASSERT_TRUE(setprofilepassword("kept"));
    const std::string hash = profileoptions.password;
    lines sample = samplefile();
    sample[1] = enc(hash);
    const std::string full = joined(sample);
    // Where line n (from 1) starts in the whole file.
    const auto line = [&full](int n) {
        std::size_t at = 0;
        for (int i = 1; i < n; ++i)
            at = full.find("\r\n", at) + 2;
        return at;
    };
    struct cutcase {
        const char *what;
        std::size_t bytes;
        bool loads;
        const char *hint = "";
        std::int16_t dailysnoozedelay = 0;    // line 27: 10 in the file, 1-99, default 5
        std::int16_t dailypreevent = 0;       // line 30: 20 in the file, 0-99
        std::uint8_t displaymilitarytime = 0; // line 6: FALSE in the file
        const char *normalsound = "";         // line 34: chime.wav in the file
        std::int16_t skinindex = 0;           // line 4: Ocean in the file
        std::int16_t logorder = 0;            // line 48: 16 in the file, default 15
    };
    const cutcase cases[] = {
        {"nothing left", 0, false},
        {"cut inside the version line", 3, false},
        {"cut after the version line", line(2), false},
        {"cut inside the password line", line(2) + 9, false},
        {"cut after the password line", line(3), true, "", 5, 0, 1, "messenger.wav", 0, 15},
        {"cut inside the hint", line(3) + 5, true, "", 5, 0, 1, "messenger.wav", 0, 15},
        {"cut inside line 27", line(27) + 1, true, "the usual", 5, 0, 0, "messenger.wav", 1, 15},
        {"cut after line 30", line(31), true, "the usual", 10, 20, 0, "messenger.wav", 1, 15},
        {"whole but its last line end", full.size() - 2, true, "the usual", 10, 20, 0, "chime.wav", 1, 16},
    };
    for (const cutcase &c : cases) {
        SCOPED_TRACE(c.what);
        resetprofile();
        for (const auto &entry : std::filesystem::directory_iterator(root / "Profiles"))
            std::filesystem::remove(entry.path());
        const std::string cut = full.substr(0, c.bytes);
        load("short.pro", cut);
        EXPECT_EQ(contents("short.pro"), cut) << "the file stays as it was";
        if (!c.loads) {
            EXPECT_EQ(profileloaderrortext,
                      "Error loading Profile Preferences. Orvane will now revert to default settings");
            expectdefaults();
            EXPECT_EQ(activeprofilefile, "short-recovered.pro");
            continue;
        }
        EXPECT_EQ(profileloaderrortext, "");
        EXPECT_EQ(activeprofilefile, "short.pro");
        EXPECT_TRUE(checkprofilepassword("kept"));
        EXPECT_FALSE(checkprofilepassword(""));
        EXPECT_EQ(profileoptions.hint, c.hint);
        EXPECT_EQ(profileoptions.dailysnoozedelay, c.dailysnoozedelay);
        EXPECT_EQ(profileoptions.dailypreevent, c.dailypreevent);
        EXPECT_EQ(profileoptions.displaymilitarytime, c.displaymilitarytime);
        EXPECT_EQ(profileoptions.drawwindowshadows, c.bytes > line(27) ? 0 : 1) << "line 26: FALSE in the file";
        EXPECT_EQ(profileoptions.normalsound, c.normalsound);
        EXPECT_EQ(profileoptions.skinindex, c.skinindex);
        EXPECT_EQ(profileoptions.logorder, c.logorder);
        EXPECT_EQ(audiounavailable, 0) << "the sounds open";
    }
}

TEST_F(ProfilePrefs, anunreadablefilerevertstodefaultsandisneveroverwritten)
{
    struct damagecase {
        const char *what;
        int line;
        std::string text;
    };
    const damagecase cases[] = {
        {"a number that is not one", 27, "ten"},
        {"a number with a tail", 40, "45min"},
        {"a lone sign", 39, "-"},
        {"a text code with a letter", 3, "1x"},
        {"a text code of no number", 3, "09a"},
        {"a password line with a group of no number", 2, enc("hunter2").substr(0, 8) + "x"},
        {"a real that is not one", 53, "soon"},
        {"a stamp that is not a number", 49, "MMXXVI"},
    };
    for (const damagecase &c : cases) {
        resetprofile();
        for (const auto &entry : std::filesystem::directory_iterator(root / "Profiles"))
            std::filesystem::remove(entry.path());
        lines file = samplefile();
        file[std::size_t(c.line - 1)] = c.text;
        const std::string damaged = joined(file);
        load("damaged.pro", damaged);

        EXPECT_EQ(profileloaderrortext, "Error loading Profile Preferences. Orvane will now revert to default settings")
            << c.what;
        EXPECT_EQ(lastsystemmessage(), "Orvane Critical Error: " + profileloaderrortext) << c.what;
        expectdefaults();
        // Line 4 keeps its effect when the damage comes after it.
        EXPECT_EQ(profileoptions.skinindex, c.line > 4 ? 1 : 0) << c.what;
        EXPECT_EQ(activedatafile, "damaged.d26");
        EXPECT_EQ(activeprofilefile, "damaged-recovered.pro") << c.what;
        EXPECT_EQ(audiounavailable, 0);

        // Its preferences alone stand nowhere: the first save writes the whole profile.
        ASSERT_TRUE(saveprofilepreferences(activeprofilefile));
        EXPECT_FALSE(std::filesystem::exists(path("damaged-recovered.pro"))) << c.what;
        EXPECT_EQ(errorlog().find("saved"), std::string::npos) << "nothing saved is logged as saved: " << c.what;
        activedatafile = "damaged-recovered.d26"; // as the load of the data names it
        ASSERT_TRUE(saveactiveprofilefiles());
        EXPECT_EQ(contents("damaged.pro"), damaged) << "the unreadable file stays as it was: " << c.what;
        EXPECT_EQ(splitcrlf(contents("damaged-recovered.pro")).size(), 56u);
        EXPECT_NE(errorlog().find("Profile preferences unreadable - damaged.pro kept, the profile goes on as "
                                  "damaged-recovered.pro"),
                  std::string::npos);
        EXPECT_NE(errorlog().find("Recovered profile saved - damaged-recovered.pro beside damaged.pro"),
                  std::string::npos);
        std::filesystem::remove(root / "Data" / "ErrorLog.txt");
    }

    // Another failure finds a name that is still free.
    resetprofile();
    activeprofilefile = "damaged.pro";
    loadprofilepreferences();
    EXPECT_EQ(activeprofilefile, "damaged-recovered2.pro");
}

// Under the profile's name a link to an endless device, a pipe, a folder or
// a link that leads nowhere is as unreadable as a damaged file: the defaults
// go on under a free name beside it, passing over a recovered name that
// anything at all holds, and what is under the name stays as it was.
TEST_F(ProfilePrefs, whatisnoplainfileunderthenameisunreadableandstaysasitis)
{
    struct shapecase {
        const char *what;
        void (*make)(const std::string &at);
        std::filesystem::file_type kind;
    };
    const shapecase cases[] = {
        {"a link to /dev/zero", [](const std::string &at) { std::filesystem::create_symlink("/dev/zero", at); },
         std::filesystem::file_type::symlink},
        {"a pipe", [](const std::string &at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         std::filesystem::file_type::fifo},
        {"a folder", [](const std::string &at) { std::filesystem::create_directory(at); },
         std::filesystem::file_type::directory},
        {"a link that leads nowhere",
         [](const std::string &at) { std::filesystem::create_symlink("/nowhere/at/all", at); },
         std::filesystem::file_type::symlink},
    };
    for (const shapecase &c : cases) {
        SCOPED_TRACE(c.what);
        resetprofile();
        resetprofilesavingstate();
        std::filesystem::remove_all(root / "Profiles");
        std::filesystem::create_directory(root / "Profiles");
        c.make(path("odd.pro"));
        std::filesystem::create_symlink("/nowhere/at/all", path("odd-recovered.pro"));
        activeprofilefile = "odd.pro";
        currentskinindex = 1; // the skin the load took
        loadprofilepreferences();

        EXPECT_EQ(profileloaderrortext,
                  "Error loading Profile Preferences. Orvane will now revert to default settings");
        expectdefaults();
        EXPECT_EQ(activeprofilefile, "odd-recovered2.pro");
        EXPECT_EQ(activedatafile, "odd.d26");
        EXPECT_EQ(activeprofileunread, 1);
        activedatafile = "odd-recovered2.d26"; // as the load of the data names it
        ASSERT_TRUE(saveactiveprofilefiles());
        EXPECT_EQ(std::filesystem::symlink_status(path("odd.pro")).type(), c.kind);
        EXPECT_TRUE(std::filesystem::is_symlink(path("odd-recovered.pro")));
        EXPECT_EQ(splitcrlf(contents("odd-recovered2.pro")).size(), 56u);
        EXPECT_EQ(dec(splitcrlf(contents("odd-recovered2.pro"))[3]), "Ocean") << "saved in the skin it was shown in";
    }
}

// A damaged file of a password-protected profile: the recovered profile keeps
// the password while its hash is still readable, is saved with it and opens
// locked; a password line that is no hash (damage, or an old clear password
// in a damaged file) is not taken, which would lock the user out.
TEST_F(ProfilePrefs, arecoveredprofilekeepsareadablepasswordhash)
{
    ASSERT_TRUE(setprofilepassword("s3cret"));
    const std::string hash = profileoptions.password;
    clearprofilepassword();
    struct damagecase {
        const char *what;
        std::string passwordline;
        bool kept;
    };
    for (const damagecase &c : {damagecase{"a hash", enc(hash), true},
                                damagecase{"a hash cut short", enc(hash.substr(0, hash.size() - 9)), false},
                                damagecase{"an old clear password", enc("hunter2"), false}}) {
        resetprofile();
        for (const auto &entry : std::filesystem::directory_iterator(root / "Profiles"))
            std::filesystem::remove(entry.path());
        lines file = samplefile();
        file[1] = c.passwordline;
        file[26] = "ten"; // damaged further down
        load("guarded.pro", joined(file));

        EXPECT_EQ(activeprofilefile, "guarded-recovered.pro") << c.what;
        EXPECT_EQ(profilehaspassword(), c.kept) << c.what;
        EXPECT_EQ(checkprofilepassword("s3cret"), c.kept) << c.what;
        EXPECT_EQ(checkprofilepassword(""), !c.kept) << c.what;
        lockonload = 1;
        programlocked = 0;
        lockprofileafterload();
        EXPECT_EQ(programlocked, c.kept ? 1 : 0) << c.what;

        activedatafile = "guarded-recovered.d26"; // as the load of the data names it
        ASSERT_TRUE(saveactiveprofilefiles()) << c.what;
        EXPECT_EQ(dec(splitcrlf(contents("guarded-recovered.pro"))[1]), c.kept ? hash : "") << c.what;
    }
}

TEST_F(ProfilePrefs, amissingfilerevertsunderitsownname)
{
    activeprofilefile = "ghost.pro";
    loadprofilepreferences();
    EXPECT_FALSE(profileloaderrortext.empty());
    expectdefaults();
    EXPECT_EQ(activeprofilefile, "ghost.pro") << "nothing there to protect";
    EXPECT_EQ(activedatafile, "ghost.d26");
}

TEST_F(ProfilePrefs, ahostilefileloadsonlywhatissafe)
{
    lines file = samplefile();
    file[3] = enc("../../../tmp/skins"); // skin
    file[26] = "32767";                  // daily snooze
    file[33] = enc("../../etc/passwd");  // normal sound
    file[34] = enc("/dev/zero");         // urgent sound
    file[35] = enc(".hidden.wav");       // high-priority sound
    file[36] = enc("chime.wav\r\nmore"); // random sound with a line break
    file[54] = "99999";                  // window left
    const std::string hostile = joined(file, "\r");
    load("hostile.pro", hostile);

    EXPECT_TRUE(profileloaderrortext.empty());
    EXPECT_TRUE(profileoptions.skinname.empty());
    EXPECT_EQ(profileoptions.skinindex, 2) << "like a skin that is not installed";
    EXPECT_EQ(profileoptions.dailysnoozedelay, 5);
    EXPECT_EQ(profileoptions.normalsound, "messenger.wav");
    EXPECT_EQ(profileoptions.urgentsound, "digitalhorn.wav");
    EXPECT_EQ(profileoptions.highprioritysound, "digitalhorn.wav");
    EXPECT_EQ(profileoptions.randomsound, "messenger.wav");
    EXPECT_EQ(profileoptions.timersound, "messenger.wav") << "the good name after them";
    EXPECT_EQ(profileoptions.hint, "the usual");
    EXPECT_EQ(lastsystemmessage(), "Orvane Critical Error: Error loading Profile Audio Resources");
    EXPECT_EQ(audiounavailable, 1);
    EXPECT_NE(errorlog().find("Profile sound file name refused"), std::string::npos);
    EXPECT_EQ(errorlog().find("passwd"), std::string::npos);

    // A save writes none of it back.
    ASSERT_TRUE(saveprofilepreferences("hostile.pro"));
    const std::string saved = contents("hostile.pro");
    EXPECT_EQ(saved.find(enc("../")), std::string::npos);
    EXPECT_EQ(saved.find(enc("passwd")), std::string::npos);
}

TEST_F(ProfilePrefs, afileofanysizeorbytesneverbreaksthereader)
{
    const std::string cases[] = {
        "",
        std::string(3u << 20, '7'), // larger than any preferences file
        std::string("\0\0\0\r\n\xFF\xFE", 7),
        std::string(200000, '\n'),
        joined(lines(80, "TRUE")),
    };
    for (const std::string &text : cases) {
        resetprofile();
        load("noise.pro", text);
        // Either it loads what it can or it reverts; the record is whole either way.
        EXPECT_GE(profileoptions.dailysnoozedelay, 1);
        EXPECT_LE(profileoptions.dailysnoozedelay, 99);
        EXPECT_GE(profileoptions.billsort, 1);
        EXPECT_LE(profileoptions.billsort, 8);
    }
}

TEST_F(ProfilePrefs, soundsthatcannotbeopenedturnsoundoff)
{
    writebytes((root / "Program/Sounds/notawave.wav").string(), "RIFF but nothing more");
    struct soundcase {
        const char *what;
        const char *name;
        bool opens;
    };
    const soundcase cases[] = {
        {"present", "chime.wav", true},
        {"missing", "gone.wav", false},
        {"not a wave", "notawave.wav", false},
        {"a folder", "", false},
    };
    for (const soundcase &c : cases) {
        resetprofile();
        showsystemmessage("test", "no message yet");
        lines file = samplefile();
        file[37] = enc(c.name); // timer sound, the last one opened
        load("sounds.pro", joined(file));
        EXPECT_TRUE(profileloaderrortext.empty());
        EXPECT_EQ(audiounavailable, c.opens ? 0 : 1) << c.what;
        EXPECT_EQ(lastsystemmessage(),
                  c.opens ? "test: no message yet" : "Orvane Critical Error: Error loading Profile Audio Resources")
            << c.what;
    }
    // No audio device is not an error.
    EXPECT_FALSE(audiooutputavailable());
}

TEST_F(ProfilePrefs, defaultsoundsthatcannotbeopenedaftertherevert)
{
    std::filesystem::remove(root / "Program/Sounds/messenger.wav");
    load("damaged.pro", "not\r\na\r\nprofile\r\n");
    EXPECT_EQ(lastsystemmessage(), "Orvane Critical Error: Error loading default Profile Audio Resources");
    EXPECT_EQ(audiounavailable, 1);
}

TEST_F(ProfilePrefs, theskinline)
{
    struct skincase {
        const char *name;
        std::uint8_t ignore;
        std::int16_t index;
        const char *skinname;
    };
    const skincase cases[] = {
        {"Ocean", 0, 1, "Ocean"}, {"RUrov", 0, 0, "RUrov"}, {"ocean", 0, 2, "ocean"}, // names match exactly
        {"Gone", 0, 2, "Gone"},   {"", 0, 2, ""},           {"Ocean", 1, 7, "kept"},
    };
    for (const skincase &c : cases) {
        resetprofile();
        profileoptions.skinname = "kept";
        profileoptions.skinindex = 7;
        currentskinindex = 7;
        ignoreprofileskin = c.ignore;
        lines file = samplefile();
        file[3] = enc(c.name);
        load("skin.pro", joined(file));
        EXPECT_EQ(profileoptions.skinindex, c.index) << c.name;
        EXPECT_EQ(currentskinindex, c.index) << c.name;
        EXPECT_EQ(profileoptions.skinname, c.skinname) << c.name;
    }
    ignoreprofileskin = 0;

    // The writer names the skin at the index in the list, empty past the installed ones.
    struct writecase {
        std::int16_t index;
        const char *line;
    };
    for (const writecase &c : {writecase{1, "Ocean"}, writecase{2, ""}, writecase{150, ""}, writecase{-1, ""}}) {
        profileoptions.skinname = "Ocean";
        profileoptions.skinindex = c.index;
        ASSERT_TRUE(saveprofilepreferences("skin.pro"));
        EXPECT_EQ(dec(splitcrlf(contents("skin.pro"))[3]), c.line) << c.index;
    }
}

TEST_F(ProfilePrefs, anoldclearpasswordisacceptedandsavedhashed)
{
    lines file = samplefile();
    file[1] = enc("hunter2");
    load("legacy.pro", joined(file));
    ASSERT_TRUE(profileloaderrortext.empty());
    EXPECT_TRUE(profilehaspassword());
    EXPECT_TRUE(checkprofilepassword("hunter2"));
    EXPECT_FALSE(checkprofilepassword("hunter3"));
    EXPECT_EQ(profileoptions.password.find("hunter2"), std::string::npos);

    ASSERT_TRUE(saveprofilepreferences("legacy.pro"));
    const std::string saved = contents("legacy.pro");
    EXPECT_EQ(saved.find(enc("hunter2")), std::string::npos);
    EXPECT_TRUE(ispasswordhash(dec(splitcrlf(saved)[1])));

    resetprofile();
    activeprofilefile = "legacy.pro";
    loadprofilepreferences();
    EXPECT_TRUE(checkprofilepassword("hunter2"));
    EXPECT_FALSE(checkprofilepassword("hunter3"));
    EXPECT_EQ(errorlog().find("hunter2"), std::string::npos);
}

TEST_F(ProfilePrefs, afailedsavekeepstheoldfileandislogged)
{
    load("myprofile.pro", joined(samplefile()));
    const std::string before = contents("myprofile.pro");
    profileoptions.logorder = 15;
    setfilewritesfail(true);
    EXPECT_FALSE(saveprofilepreferences("myprofile.pro"));
    setfilewritesfail(false);
    EXPECT_EQ(contents("myprofile.pro"), before);

    // A profile folder that has gone away (a drive pulled out): the line in the log.
    profilefolder = (root / "gone").string();
    EXPECT_FALSE(saveprofilepreferences("myprofile.pro"));
    EXPECT_NE(errorlog().find(": Save profile preferences failed\r\n"), std::string::npos);
    profilefolder = (root / "Profiles").string();

    // A name that is not a plain file name is never written.
    EXPECT_FALSE(saveprofilepreferences("../escape.pro"));
    EXPECT_FALSE(std::filesystem::exists(root / "escape.pro"));
}

// The start holds its saves of the preferences until its first window is up,
// then writes them on its worker: each file as the save made it then.
TEST_F(ProfilePrefs, aheldsaveiswrittenlaterasitwasmade)
{
    const std::string original = joined(samplefile());
    load("myprofile.pro", original);
    holdpreferencessaves();
    profileoptions.logorder = 16;
    EXPECT_TRUE(saveprofilepreferences("myprofile.pro"));
    // Made again before the write: the last text is the one written, once.
    profileoptions.logorder = 17;
    EXPECT_TRUE(saveprofilepreferences("myprofile.pro"));
    EXPECT_TRUE(saveprofilepreferences("other.pro"));
    std::string made;
    ASSERT_TRUE(formatprofilepreferences(false, made));
    EXPECT_EQ(contents("myprofile.pro"), original) << "nothing is written while held";
    EXPECT_FALSE(std::filesystem::exists(path("other.pro")));

    // The clock goes on before the write: the file says when the save was made.
    standat(2026, 6, 15, 14, 52);
    writeheldpreferences();
    waitforheldsave();
    EXPECT_EQ(contents("myprofile.pro"), made);
    EXPECT_EQ(contents("other.pro"), made);
    EXPECT_FALSE(heldpreferencesfailed());
    EXPECT_EQ(errorlog(), "");

    // The hold is over: a save writes at once.
    profileoptions.logorder = 18;
    EXPECT_TRUE(saveprofilepreferences("myprofile.pro"));
    EXPECT_FALSE(heldpreferenceswriting());
    EXPECT_NE(contents("myprofile.pro"), made);
}

TEST_F(ProfilePrefs, aheldsavethatfailsisloggedandansweredonce)
{
    const std::string original = joined(samplefile());
    load("myprofile.pro", original);
    holdpreferencessaves();
    profileoptions.logorder = 16;
    // A profile folder gone by the time of the write (a drive pulled out).
    profilefolder = (root / "gone").string();
    EXPECT_TRUE(saveprofilepreferences("myprofile.pro"));
    profilefolder = (root / "Profiles").string();
    writeheldpreferences();
    waitforheldsave();
    EXPECT_EQ(contents("myprofile.pro"), original);
    EXPECT_NE(errorlog().find(": Save profile preferences failed\r\n"), std::string::npos);
    EXPECT_TRUE(heldpreferencesfailed());
    EXPECT_FALSE(heldpreferencesfailed());
}

// A save while the held one is still being written waits for it: the newer
// text is the one left on disk.
TEST_F(ProfilePrefs, asavewhiletheheldoneiswrittenlandsafterit)
{
    load("myprofile.pro", joined(samplefile()));
    holdpreferencessaves();
    profileoptions.logorder = 16;
    EXPECT_TRUE(saveprofilepreferences("myprofile.pro"));
    setheldpreferenceswriter([](const std::string &path, const std::string &text) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return writefileatomic(path, text);
    });
    writeheldpreferences();
    profileoptions.logorder = 17;
    std::string newer;
    ASSERT_TRUE(formatprofilepreferences(false, newer));
    EXPECT_TRUE(saveprofilepreferences("myprofile.pro"));
    waitforheldsave();
    EXPECT_EQ(contents("myprofile.pro"), newer);
}

// The temporary profile's preferences are kept in memory: only its first load
// reads what an earlier run saved for it, and no save writes them.
TEST_F(ProfilePrefs, thetemporaryprofilereadsitssavedpreferencesonceandneverwritesthem)
{
    writeprofile("temp.pro", joined(samplefile()));
    activeprofilefile = "temp.pro";
    tempprofileactive = 1;
    loadprofilepreferences();
    EXPECT_EQ(profileoptions.logorder, 15) << "not its first load";
    readsavedtemporaryprofile = 1;
    loadprofilepreferences();
    EXPECT_EQ(profileoptions.logorder, 16);
    EXPECT_EQ(readsavedtemporaryprofile, 0);
    profileoptions.logorder = 15;
    loadprofilepreferences();
    EXPECT_EQ(profileoptions.logorder, 15) << "a reload keeps what the user chose since";
    EXPECT_TRUE(profileloaderrortext.empty());
    EXPECT_TRUE(saveprofilepreferences("new.pro"));
    EXPECT_FALSE(std::filesystem::exists(path("new.pro")));
}

} // namespace
