#include "platform/forms.h"

#include "platform/editbox.h"
#include "qtapp.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRect>
#include <vector>

#include <gtest/gtest.h>

namespace
{

TEST(Forms, ComingBackFromMinimisedReportsARestore)
{
    ensureqtapplication();
    int restores = 0;
    formhandlers handlers;
    handlers.restored = [&restores] { ++restores; };
    createform(form::id(0), "Orvane", handlers);
    setformgeometry(form::id(0), 10, 10, 200, 100);
    showform(form::id(0));
    minimiseform(form::id(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(restores, 0);
    restoreform(form::id(0));
    QCoreApplication::processEvents();
    EXPECT_EQ(restores, 1);
    hideform(form::id(0));
    // Without a window manager the native window may keep its minimised
    // state and refuse later sizes: a later test's show makes a new one.
    releaseformwindow(form::id(0));
}

// A window asked for past an edge of the area is moved back whole inside it,
// as little as it needs; one larger than the area keeps its corner inside.
TEST(Forms, APlaceOutsideTheScreenIsPulledInside)
{
    const screenrect area{0, 0, 1280, 1024};
    struct placecase {
        int x, y, width, height;
        int wantx, wanty;
    };
    for (const placecase c : {placecase{1200, 40, 300, 400, 980, 40},   // past the right edge
                              placecase{-50, -20, 300, 400, 0, 0},      // above and left of it
                              placecase{100, 900, 300, 400, 100, 624},  // below the bottom
                              placecase{500, 300, 300, 400, 500, 300},  // inside already
                              placecase{200, 100, 1500, 1200, 0, 0}}) { // larger than the screen
        const screenpoint at = insidearea(area, c.x, c.y, c.width, c.height);
        EXPECT_EQ(at.x, c.wantx) << c.x << "," << c.y;
        EXPECT_EQ(at.y, c.wanty) << c.x << "," << c.y;
    }
    const screenpoint offset = insidearea({1280, 0, 1024, 768}, 2200, 10, 200, 100);
    EXPECT_EQ(offset.x, 2104);
    const screenpoint noscreen = insidearea({}, 5000, -3, 200, 100);
    EXPECT_EQ(noscreen.x, 5000);
    EXPECT_EQ(noscreen.y, -3);
}

// A window opened beside another near the screen's right edge opens on its
// left, whole on the screen; with room on the right it stays there.
TEST(Forms, AWindowBesideAnotherOpensInsideTheScreen)
{
    ensureqtapplication();
    // Forms of their own, so the order the tests run in does not matter.
    constexpr form::id mainform{3}, besideform{4};
    createform(mainform, "Orvane", {});
    createform(besideform, "Calculator", {});
    const screenrect area = primaryscreen();
    ASSERT_GT(area.width, 700);
    setformgeometry(mainform, area.x + area.width - 400, area.y + 20, 360, 300);
    setformgeometry(besideform, 0, 0, 250, 200);
    moveformbeside(besideform, mainform);
    EXPECT_EQ(formleft(besideform), formleft(mainform) - 250);
    EXPECT_EQ(formtop(besideform), formtop(mainform));
    EXPECT_LE(formleft(besideform) + formwidth(besideform), area.x + area.width);

    setformgeometry(mainform, area.x + 10, area.y + 20, 360, 300);
    moveformbeside(besideform, mainform);
    EXPECT_EQ(formleft(besideform), formleft(mainform) + 360);

    // Moved inside: a place past the bottom right corner.
    moveforminside(besideform, area.x + area.width - 10, area.y + area.height - 10);
    EXPECT_EQ(formleft(besideform), area.x + area.width - 250);
    EXPECT_EQ(formtop(besideform), area.y + area.height - 200);
}

TEST(Forms, EnterAndEscInTheEditBoxReachTheBoxOnlyNotTheWindowBehindIt)
{
    ensureqtapplication();
    static int formkeys = 0;
    static int boxkeys = 0;
    formkeys = boxkeys = 0;
    // A form of its own: a form and its box, once made, keep their handlers.
    constexpr form::id keyform{5};
    formhandlers handlers;
    handlers.keydown = [](int, bool, bool) { ++formkeys; };
    createform(keyform, "Orvane", handlers);
    createeditbox(keyform, {[](int, bool, bool) { ++boxkeys; }, nullptr});
    setformgeometry(keyform, 10, 10, 200, 100);
    showform(keyform);
    placeeditbox(keyform, 5, 5, 100, 20);
    showeditbox(keyform, true);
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
    showeditbox(keyform, false);
    hideform(keyform);
}

// A window's box put away or emptied before it is first used (a skin load
// wipes and parks the unlock window's) is not made for that: it is made when
// used, hidden and in the place it was put, even while its window shows.
TEST(Forms, AnEditBoxPutAwayBeforeItsFirstUseIsMadeWhenUsedHiddenWhereItWasPut)
{
    ensureqtapplication();
    constexpr form::id parkedform{7};
    createform(parkedform, "Parked", {});
    createeditbox(parkedform, {});
    auto boxesofform = [] {
        std::vector<QLineEdit *> found;
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && edit->window()->windowTitle() == "Parked")
                found.push_back(edit);
        return found;
    };
    putawayeditbox(parkedform, -1, -1, 1, 1);
    seteditboxtext(parkedform, ""); // emptied, as a load wipes the unlock window's
    setformgeometry(parkedform, 10, 10, 200, 100);
    showform(parkedform);
    EXPECT_TRUE(boxesofform().empty()) << "a box put away or emptied is not made for it";
    EXPECT_FALSE(editboxshown(parkedform));

    seteditboxtext(parkedform, "typed");
    const std::vector<QLineEdit *> made = boxesofform();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(made[0]->isVisible()) << "made hidden, though its window shows";
    EXPECT_EQ(made[0]->geometry(), QRect(-1, -1, 1, 1));
    EXPECT_EQ(editboxtext(parkedform), "typed");

    placeeditbox(parkedform, 5, 5, 100, 20);
    showeditbox(parkedform, true);
    EXPECT_TRUE(editboxshown(parkedform));
    EXPECT_EQ(made[0]->geometry(), QRect(5, 5, 100, 20));
    showeditbox(parkedform, false);
    hideform(parkedform);
}

} // namespace

// A hidden window given back to the system comes back as it was on its next
// show: in its place, at its size, painted from its picture. One that shows
// is not given back.
TEST(Forms, AReleasedWindowComesBackWhereItWasAndPaints)
{
    ensureqtapplication();
    constexpr form::id releasedform{6};
    createform(releasedform, "Released", {});
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    int paints = 0;
    setformpicture(releasedform, [&picture, &paints] {
        ++paints;
        return &picture;
    });
    setformgeometry(releasedform, 30, 40, 120, 80);
    showform(releasedform);
    releaseformwindow(releasedform);
    EXPECT_TRUE(formvisible(releasedform));

    hideform(releasedform);
    releaseformwindow(releasedform);
    EXPECT_FALSE(formvisible(releasedform));
    releaseformwindow(releasedform); // a second release finds nothing to give back

    bool painted = false;
    paints = 0;
    showform(releasedform);
    whenformpainted(
        releasedform, [&painted] { painted = true; }, 5000);
    for (int turn = 0; turn < 500 && !painted; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(painted);
    EXPECT_GE(paints, 1);
    EXPECT_TRUE(formvisible(releasedform));
    EXPECT_EQ(formleft(releasedform), 30);
    EXPECT_EQ(formtop(releasedform), 40);
    EXPECT_EQ(formwidth(releasedform), 120);
    EXPECT_EQ(formheight(releasedform), 80);
    hideform(releasedform);
    releaseformwindow(releasedform);
}
