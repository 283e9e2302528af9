#include "platform/childprocess.h"

#include "platform/descriptors.h"
#include "platform/files.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalBlocker>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The program's arguments and environment as the exec takes them, made
// before the fork: the child may only make calls that are safe after it.
struct execution {
    std::vector<std::string> texts;
    std::vector<char *> arguments;
    std::vector<char *> environment; // empty: the organiser's own
    int program = -1;                // the file checked, executed by its handle
    int standardinput = -1;
    // Where the child says why the exec failed (its errno); closed by a
    // successful one.
    int failurereport = -1;
};

std::vector<char *> pointersto(std::vector<std::string> &texts, std::size_t from, std::size_t to)
{
    std::vector<char *> pointers;
    for (std::size_t at = from; at < to; ++at)
        pointers.push_back(texts[at].data());
    pointers.push_back(nullptr);
    return pointers;
}

// How much of a script's beginning the system reads for its "#!" line, and
// how many interpreters it lets one program go through.
constexpr std::size_t scriptlinelimit = 256;
constexpr int longestinterpreterchain = 4;

// A program's "#!" line as the system reads it: the interpreter's path up to
// the first blank, then the rest, its blanks at both ends left out, as one
// argument. Not valid where the system would not run it (no interpreter
// named, or a name that the first bytes cut short).
struct interpreterline {
    bool script = false;
    bool valid = false;
    std::string interpreter;
    std::optional<std::string> argument;
};

interpreterline interpreterof(std::string_view beginning)
{
    interpreterline line;
    if (beginning.substr(0, 2) != "#!")
        return line;
    line.script = true;
    constexpr std::string_view blanks = " \t";
    constexpr std::string_view nameends(" \t\0", 3);
    std::string_view text = beginning.substr(2);
    if (const std::size_t newline = text.find('\n'); newline != text.npos)
        text = text.substr(0, newline);
    else if (const std::size_t name = text.find_first_not_of(blanks);
             name == text.npos || text.find_first_of(nameends, name) == text.npos)
        return line;
    while (!text.empty() && blanks.find(text.back()) != blanks.npos)
        text.remove_suffix(1);
    const std::size_t start = text.find_first_not_of(blanks);
    if (start == text.npos)
        return line;
    text = text.substr(start);
    const std::size_t end = text.find_first_of(nameends);
    line.interpreter = std::string(text.substr(0, end));
    if (end != text.npos && text[end] != '\0') {
        const std::string_view rest = text.substr(end);
        if (const std::size_t argument = rest.find_first_not_of(blanks); argument != rest.npos)
            line.argument = std::string(rest.substr(argument, rest.find('\0', argument) - argument));
    }
    line.valid = true;
    return line;
}

programlaunch launchof(linkedfile way, int error)
{
    if (way == linkedfile::refused || way == linkedfile::openfolder)
        return programlaunch::refused;
    return error == ENOEXEC ? programlaunch::notexecutable : programlaunch::missing;
}

// Whether the interpreter held is env, known by the file that is executed
// however the "#!" line names it ("/usr/bin//env", a link of the user's to
// it): the file the system's env is. A program of many names that tells by
// its name what to be (busybox) is env only by the name "env".
bool isenv(int interpreter, const std::string &name)
{
    struct stat held {
    };
    if (::fstat(interpreter, &held) != 0)
        return false;
    for (const char *system : {"/usr/bin/env", "/bin/env"}) {
        struct stat status {
        };
        if (::stat(system, &status) != 0 || status.st_dev != held.st_dev || status.st_ino != held.st_ino)
            continue;
        char resolved[PATH_MAX];
        if (::realpath(system, resolved) && splitpath(resolved).name == "env")
            return true;
        return splitpath(name).name == "env";
    }
    return false;
}

// A path as the child reads it: a relative one from its working folder.
std::string inchildfolder(const std::string &path, const std::string &here)
{
    return here.empty() || path.empty() || path.front() == '/' ? path : joinpath(here, path);
}

// A variable's value in an environment set on the process, as the exec
// takes it: where it is the organiser's own, the organiser's very bytes (a
// value that is no UTF-8 has no QString to come back from).
std::string valuebytes(const QProcessEnvironment &environment, const QString &name)
{
    const QString value = environment.value(name);
    const char *own = std::getenv(QFile::encodeName(name).constData());
    if (own && QFile::decodeName(own) == value)
        return own;
    return QFile::encodeName(value).toStdString();
}

// The folders a program's name is looked for in, as the child's PATH gives
// them (the system's default without one).
std::string searchpathof(const QProcess &process)
{
    const QProcessEnvironment environment = process.processEnvironment();
    if (!environment.inheritsFromParent())
        return environment.contains(QStringLiteral("PATH")) ? valuebytes(environment, QStringLiteral("PATH"))
                                                            : "/bin:/usr/bin";
    const char *path = std::getenv("PATH");
    return path ? path : "/bin:/usr/bin";
}

// The program env would start by that name: the first file of the name in
// the PATH's folders that may be executed, held to the rule, and the path
// env names it by. A folder where none is found is passed over, as env
// passes it; what then starts is the file held, whatever appears there
// afterwards. A file found in a place others could change refuses the
// start: env would have started it.
int findonpath(const std::string &name, const std::string &searchpath, const std::string &here, std::string *found,
               programlaunch *outcome)
{
    for (std::size_t start = 0; start <= searchpath.size();) {
        const std::size_t end = std::min(searchpath.find(':', start), searchpath.size());
        const std::string folder = searchpath.substr(start, end - start);
        start = end + 1;
        linkedfile way = linkedfile::notalink;
        int error = 0;
        *found = folder.empty() ? name : joinpath(folder, name);
        const int program = openprogramfile(inchildfolder(*found, here), &way, &error);
        if (program >= 0)
            return program;
        const bool none =
            error == ENOENT || error == ENOTDIR || error == ENOEXEC || (error == EACCES && way == linkedfile::notalink);
        if (!none) {
            *outcome = launchof(way, error);
            return -1;
        }
    }
    *outcome = programlaunch::missing;
    return -1;
}

// What is executed for a program, worked out before the start: the program
// checked and held; where it is a script, each interpreter in turn, held to
// the same rule, with the arguments the system would give it (the
// interpreter's path, the line's argument, the script by the path it was
// checked by, then the arguments after the first). The script's
// interpreter reads it by that path, as the system has it, which no one
// else can change: the check held every folder on it to the rule.
struct startplan {
    programlaunch outcome = programlaunch::started;
    std::vector<int> held; // every file checked (the caller closes them)
    int run = -1;
    std::vector<std::string> arguments;
};

startplan planstart(const QProcess &process, const std::vector<std::string> &command)
{
    startplan plan;
    const std::string here = QFile::encodeName(process.workingDirectory()).toStdString();
    plan.arguments = command;
    // The path of the file held, as the child names it.
    std::string path = inchildfolder(plan.arguments.front(), here);
    linkedfile way = linkedfile::notalink;
    int error = 0;
    int current = openprogramfile(path, &way, &error);
    for (int depth = 0; current >= 0; ++depth) {
        plan.held.push_back(current);
        const std::optional<std::string> beginning = readprogrambeginning(current, scriptlinelimit);
        const interpreterline line = beginning ? interpreterof(*beginning) : interpreterline{true, false, {}, {}};
        if (!line.script) {
            plan.run = current;
            return plan;
        }
        if (!line.valid || depth == longestinterpreterchain) {
            plan.outcome = programlaunch::uncheckable;
            return plan;
        }
        const std::string script = std::exchange(path, line.interpreter);
        std::vector<std::string> arguments{line.interpreter};
        if (line.argument)
            arguments.push_back(*line.argument);
        current = openprogramfile(inchildfolder(line.interpreter, here), &way, &error);
        if (current >= 0 && isenv(current, line.interpreter)) {
            // env is checked as the script names it, and not run: the
            // program it would find is, held to the rule in its turn. Its
            // options (-S, -u, -C and the rest) and assignments would change
            // what it runs or how: the line is not judged.
            plan.held.push_back(current);
            const std::string name = line.argument.value_or("");
            if (name.empty() || name.front() == '-' || name.find('=') != name.npos) {
                plan.outcome = programlaunch::uncheckable;
                return plan;
            }
            arguments = {name};
            if (name.find('/') != name.npos) {
                path = name;
                current = openprogramfile(inchildfolder(name, here), &way, &error);
            } else if ((current = findonpath(name, searchpathof(process), here, &path, &plan.outcome)) < 0) {
                return plan;
            }
        }
        arguments.push_back(script);
        arguments.insert(arguments.end(), plan.arguments.begin() + 1, plan.arguments.end());
        plan.arguments = std::move(arguments);
    }
    plan.outcome = launchof(way, error);
    return plan;
}

std::shared_ptr<execution> executionof(const QProcess &process, const startplan &plan, int standardinput)
{
    auto run = std::make_shared<execution>();
    run->texts = plan.arguments;
    const std::size_t arguments = run->texts.size();
    const QProcessEnvironment environment = process.processEnvironment();
    if (!environment.inheritsFromParent())
        for (const QString &name : environment.keys())
            run->texts.push_back(QFile::encodeName(name).toStdString() + '=' + valuebytes(environment, name));
    run->arguments = pointersto(run->texts, 0, arguments);
    if (!environment.inheritsFromParent())
        run->environment = pointersto(run->texts, arguments, run->texts.size());
    run->program = plan.run;
    run->standardinput = standardinput;
    return run;
}

// Runs in the child, between the fork and the exec, on memory the organiser
// may share (a vfork): it only reads, and it never returns. The sanitizer's
// marks for its frames would stay behind in the organiser's memory.
[[noreturn]] __attribute__((no_sanitize("address"))) void runprogram(const execution &run, pid_t organiser)
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != organiser)
        ::_exit(1);
    if (run.standardinput < 0 || ::dup2(run.standardinput, STDIN_FILENO) >= 0) {
        char *const *environment = run.environment.empty() ? environ : run.environment.data();
        ::fexecve(run.program, run.arguments.data(), environment);
        // A program the system hands to a registered interpreter of its own
        // opens it by the handle's name, which must then stay open in it.
        if (errno == ENOENT && ::fcntl(run.program, F_SETFD, 0) == 0)
            ::fexecve(run.program, run.arguments.data(), environment);
        // Never the name instead: another file may be under it by now.
    }
    const int number = errno;
    std::ignore = ::write(run.failurereport, &number, sizeof number);
    ::_exit(127);
}

// What the child said of its exec: nothing (0) once the exec closed the
// report, or the errno of a failed one.
int execfailure(int report)
{
    int number = 0;
    std::size_t got = 0;
    while (got < sizeof number) {
        const ssize_t count = ::read(report, reinterpret_cast<char *>(&number) + got, sizeof number - got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        got += std::size_t(count);
    }
    return got == sizeof number ? number : 0;
}

} // namespace

programlaunch startownprogram(QProcess &process, const std::vector<std::string> &command, int standardinput)
{
    if (command.empty())
        return programlaunch::missing;
    // Qt's own account of the start, for its messages: what runs is what
    // the plan holds.
    process.setProgram(QFile::decodeName(QByteArray::fromStdString(command.front())));
    QStringList arguments;
    for (auto argument = command.begin() + 1; argument != command.end(); ++argument)
        arguments.push_back(QFile::decodeName(QByteArray::fromStdString(*argument)));
    process.setArguments(arguments);
    startplan plan = planstart(process, command);
    if (plan.outcome == programlaunch::started) {
        // Without a pipe to say it (no descriptor left), a failed exec is
        // only the program's end.
        int report[2] = {-1, -1};
        std::ignore = ::pipe2(report, O_CLOEXEC);
        const std::shared_ptr<execution> run = executionof(process, plan, standardinput);
        run->failurereport = report[1];
        process.setChildProcessModifier([run, organiser = ::getpid()] { runprogram(*run, organiser); });
        process.start();
        closedescriptor(report[1]);
        // The child has executed the program, or failed to, by the time
        // the report is closed or said: the wait is the exec's own.
        if (report[0] >= 0 && execfailure(report[0]) != 0) {
            // It ends at once: reaped here, its end heard by no one, as a
            // program never started.
            const QSignalBlocker quiet(process);
            process.waitForFinished(-1);
            plan.outcome = programlaunch::notexecutable;
        }
        closedescriptor(report[0]);
    }
    for (const int held : plan.held)
        closedescriptor(held);
    return plan.outcome;
}
