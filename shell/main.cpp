#include "platform/workingmemory.h"
#include "shell/startup.h"

int main(int argc, char **argv)
{
    reserveworkingmemory();
    return programmain(argc, argv);
}
