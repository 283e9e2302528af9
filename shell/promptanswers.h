// The answers of the main window's message and prompt boxes: the message's
// OK, and No and Yes acted on by the question's prompt id.
#pragma once

#include <cstdint>

// The release of "generalmessagewindowok": the message closes and the box it
// covered opens again.
void generalmessagewindowokrelease();
// The releases of "promptwindowno" and "promptwindowyes". No is tried before
// Yes within one release, so a No that asks a new question cannot chain into
// a Yes.
void promptwindownorelease();
void promptwindowyesrelease();
// Esc in the prompt box: the question closes unanswered. A feature's own
// question takes it as No; the exit questions leave the program running.
void promptwindowescape();
