#include "platform/childprocess.h"

#include "platform/descriptors.h"
#include "platform/files.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace
{

// The program's arguments and environment as the exec takes them, made
// before the fork: the child may only make calls that are safe after it.
struct execution {
    std::vector<std::string> texts;
    std::vector<char *> arguments;
    std::vector<char *> environment; // empty: the organiser's own
};

std::vector<char *> pointersto(std::vector<std::string> &texts, std::size_t from, std::size_t to)
{
    std::vector<char *> pointers;
    for (std::size_t at = from; at < to; ++at)
        pointers.push_back(texts[at].data());
    pointers.push_back(nullptr);
    return pointers;
}

std::shared_ptr<execution> executionof(const QProcess &process)
{
    auto run = std::make_shared<execution>();
    run->texts.push_back(process.program().toStdString());
    for (const QString &argument : process.arguments())
        run->texts.push_back(argument.toStdString());
    const std::size_t arguments = run->texts.size();
    const QProcessEnvironment environment = process.processEnvironment();
    if (!environment.inheritsFromParent())
        for (const QString &variable : environment.toStringList())
            run->texts.push_back(variable.toStdString());
    run->arguments = pointersto(run->texts, 0, arguments);
    if (!environment.inheritsFromParent())
        run->environment = pointersto(run->texts, arguments, run->texts.size());
    return run;
}

// Runs in the child, between the fork and the exec, on memory the organiser
// may share (a vfork): it only reads, and it never returns. The sanitizer's
// marks for its frames would stay behind in the organiser's memory.
[[noreturn]] __attribute__((no_sanitize("address"))) void runprogram(const execution &run, int program, pid_t organiser)
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != organiser)
        ::_exit(1);
    char *const *environment = run.environment.empty() ? environ : run.environment.data();
    ::fexecve(program, run.arguments.data(), environment);
    // A script's interpreter opens it by the handle's name, which must then
    // stay open in the program.
    if (errno == ENOENT && ::fcntl(program, F_SETFD, 0) == 0)
        ::fexecve(program, run.arguments.data(), environment);
    // Never the name instead: another file may be under it by now.
    ::_exit(127);
}

} // namespace

programlaunch startownprogram(QProcess &process)
{
    linkedfile way = linkedfile::notalink;
    const int program = openprogramfile(process.program().toStdString(), &way);
    if (program < 0)
        return way == linkedfile::refused || way == linkedfile::openfolder ? programlaunch::refused
                                                                           : programlaunch::missing;
    process.setChildProcessModifier(
        [run = executionof(process), program, organiser = ::getpid()] { runprogram(*run, program, organiser); });
    process.start();
    closedescriptor(program);
    return programlaunch::started;
}
