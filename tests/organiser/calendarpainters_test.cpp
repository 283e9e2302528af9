// The calendar's day notes as the default skin draws them: the notes of the
// event packs we ship fit their day cells.
#include "organiser/calendarpainters.h"

#include "organiser/eventpacks.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "skin/drawtext.h"
#include "skin/imageslots.h"
#include "skin/skinlines.h"
#include "skin/skinvalues.h"
#include "skinloadfixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

class calendarnotepainting : public loadedskin
{
};

// A word wider than the cell would run under its neighbours, cut; more lines
// than the cell holds would run out at its foot.
TEST_F(calendarnotepainting, EveryShippedEventFitsItsDayCell)
{
    const int cellwidth = skinimagewidth(imageslot::calendarday);
    const int cellheight = skinimageheight(imageslot::calendarday);
    const int top = skinsettings[skinline::headingfontheight].number;
    const std::string folder = std::string(ORVANE_PROGRAM_DIR) + "/Events";
    const std::vector<std::string> files = listfiles(folder, ".sep").value_or(std::vector<std::string>{});
    ASSERT_FALSE(files.empty());
    canvas picture(cellwidth, cellheight);
    int events = 0;
    for (const std::string &file : files) {
        const std::optional<std::string> contents = readwholefile(folder + "/" + file);
        ASSERT_TRUE(contents) << file;
        eventpackfile pack;
        ASSERT_TRUE(readeventpack(*contents, pack)) << file;
        for (const packevent &event : pack.events) {
            ++events;
            const std::vector<std::string> lines = calendarnotelines(picture, event.text);
            const int lineheight = picture.textheight("A");
            for (const std::string &line : lines)
                EXPECT_LE(measuredtextwidth(picture, line), cellwidth - 10) << file << ": \"" << line << "\"";
            EXPECT_LE(top + int(lines.size()) * lineheight, cellheight - 1) << file << ": " << event.text;
        }
    }
    EXPECT_GT(events, 100);
}

// A word too wide for the cell is drawn whole on its own line, never cut.
TEST_F(calendarnotepainting, WordsPackWhileAPairFits)
{
    canvas picture(1, 1);
    const std::vector<std::string> lines = calendarnotelines(picture, "A B Cccccccccccccccccccc D");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "A B");
    EXPECT_EQ(lines[1], "Cccccccccccccccccccc");
    EXPECT_EQ(lines[2], "D");
    EXPECT_EQ(calendarnotelines(picture, ""), std::vector<std::string>{});
}

} // namespace
