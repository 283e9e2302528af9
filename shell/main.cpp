/*
 * Starts the startup timeline, reserves working memory, then runs the program.
 */
#include "platform/startuptimeline.h"
#include "platform/workingmemory.h"
#include "shell/startup.h"

int main(int argc, char **argv)
{
    beginstartuptimeline();
    reserveworkingmemory();
    return programmain(argc, argv);
}
