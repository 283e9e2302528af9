#include "platform/forms.h"

#include "platform/editbox.h"
#include "qtapp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace
{

TEST(Forms, ComingBackFromMinimisedReportsARestore)
{
    ensureqtapplication();
    int restores = 0;
    formhandlers handlers;
    handlers.restored = [&restores] { ++restores; };
    createform(0, "Orvane", handlers);
    setformgeometry(0, 10, 10, 200, 100);
    showform(0);
    minimiseform(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(restores, 0);
    restoreform(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(restores, 1);
    hideform(0);
}

TEST(Forms, EnterAndEscInTheEditBoxReachTheBoxOnlyNotTheWindowBehindIt)
{
    ensureqtapplication();
    static int formkeys = 0;
    static int boxkeys = 0;
    formkeys = boxkeys = 0;
    formhandlers handlers;
    handlers.keydown = [](int, bool, bool) { ++formkeys; };
    createform(0, "Orvane", handlers);
    createeditbox(0, {[](int, bool, bool) { ++boxkeys; }, nullptr});
    setformgeometry(0, 10, 10, 200, 100);
    showform(0);
    placeeditbox(0, 5, 5, 100, 20);
    showeditbox(0, true);
    QLineEdit *box = nullptr;
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && edit->isVisible())
            box = edit;
    ASSERT_NE(box, nullptr);
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(boxkeys, 3);
    EXPECT_EQ(formkeys, 0) << "a key the box's handler took is not the window's too";
    showeditbox(0, false);
    hideform(0);
}

} // namespace
