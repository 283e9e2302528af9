// The pop-up program as the organiser's child: started without a shell, with
// the name of a local socket in a user-only folder in its environment and a
// fresh random token as the one line of its standard input (never in its
// environment or arguments, which other processes of the user can read). The program is kept running between pop-ups:
// each pop-up has a fresh token, which the running program is sent and presents back. Only the connection that presents
// the current pop-up's token is heard, and only while that pop-up is current.
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct popuplinkhandlers {
    std::function<void()> ready;                           // the current pop-up asks for its settings
    std::function<void(const std::string &word)> command;  // any other word of the current pop-up
    std::function<void(const std::string &reason)> failed; // it is gone without an answer, or never got ready
    // The program, started ahead of a pop-up or late for the last one, is
    // there and waits for the next one.
    std::function<void()> waiting;
};
void setpopuplinkhandlers(popuplinkhandlers handlers);

// Starts a pop-up: a pop-up still current is let go first; a program still
// running from an earlier pop-up, or started hidden, is sent the new token
// (once it has connected), otherwise the program is started with the argument
// "runbyorvane". A program that is missing, fails to start, ends or breaks its
// connection before the pop-up is let go, or does not say "ready" in time is
// reported through failed (never from inside this call), is no longer current
// and is ended; the next pop-up starts it afresh. One that is only slow, not
// connected yet when its time is up, is kept through the pop-ups that fail
// meanwhile: it reports waiting when it connects, and is ended only by a
// pop-up whose time is up when it has not connected within the start limit.
// A program that is there but in a place others could change (it, or a
// folder or link on its way: openprogramfile, platform/files.h; or, for a
// script, an interpreter it names) is never started: the pop-up fails with
// popupprogramrefused; a script whose interpreter cannot be told before the
// start (startownprogram, platform/childprocess.h) with
// popupprogramuncheckable; a file the system would not execute with
// popupprogramnotexecutable.
void startpopupprogram(const std::string &program);
inline constexpr const char *popupprogramrefused = "Popup program is in a place others can write to - not started";
inline constexpr const char *popupprogramuncheckable = "Popup program's interpreter cannot be checked - not started";
inline constexpr const char *popupprogramnotexecutable = "Popup program cannot be executed - not started";
// Starts the program hidden, with a token of its own, ahead of the first
// pop-up, so that the pop-up finds it running; nothing when a pop-up is current
// or the program is there already. Nothing is reported: a program that is
// missing, fails to start or ends is started afresh, and reported, by the next
// pop-up.
void preparepopupprogram(const std::string &program);
// Held, a pop-up started meanwhile starts its program only when the hold is
// let go (a pop-up let go before then starts nothing); the start holds it
// until its first window is shown, so that the two do not compete.
void holdpopupprogramlaunch(bool held);
// Sends one message (framed here) to the current pop-up; false when it has no
// connection yet.
bool sendpopupmessage(std::string_view bytes);
// The current pop-up is no longer current: nothing it says is heard any more
// until it presents the next pop-up's token. The program is kept for that.
void releasepopupprogram();
// Lets go of the current pop-up and of the program: its connection is closed
// once what was sent has gone, which ends it; one still there a little later
// is ended.
void endpopupprogram();
// A pop-up was started and is not let go (it may not be connected yet).
bool popupprogramcurrent();
// Why a pop-up's program could not be started at all (not there, refused,
// not executable, failed to start), the first time it is asked after the
// first such failure of a run, and never again that run; nullptr
// otherwise. The caller tells the user.
const char *untoldpopupstartfailure();
inline constexpr const char *popupnotstartedtitle = "Popup Program Not Started";
// What the pop-up is given: the socket's full name and the current token.
std::string popuplinkservername();
std::string currentpopuptoken();

// How long a started pop-up may take to say "ready"; tests shorten it.
constexpr int popupreadytimeoutms = 10000;
void setpopupreadytimeout(int milliseconds);
// How long a started program may take to connect before a pop-up that
// fails for want of it ends it, to start afresh; tests shorten it.
constexpr int popupstartlimitms = 5 * 60 * 1000;
void setpopupstartlimit(int milliseconds);
// The socket the pop-up program connects to goes, its name in the runtime
// folder with it: every way out of the organiser calls this, or the names
// would pile up there one a run. A later pop-up listens afresh.
void closepopuplinksocket();
// Lets go of the current pop-up, ends the program and closes the socket; the
// ready timeout and the start limit are put back.
void resetpopuplinkstate();
