/*
 * Records each system message as "caption: text" and prints it to standard error. It shows a
 * blocking critical box kept on top only when not headless and the application is a widget
 * QApplication.
 */
#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace
{
bool headlessmessages = false;
std::string lastmessage;
} // namespace

void showsystemmessage(const std::string &caption, const std::string &text)
{
    lastmessage = caption + ": " + text;
    std::fprintf(stderr, "Orvane: %s\n", lastmessage.c_str());
    // A core application without widgets gets no box.
    if (headlessmessages || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

void setsystemmessagesheadless(bool headless)
{
    headlessmessages = headless;
}

const std::string &lastsystemmessage()
{
    return lastmessage;
}

void clearlastsystemmessage()
{
    lastmessage.clear();
}
