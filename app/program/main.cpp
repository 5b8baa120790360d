#include "app/startup/ClientStartup.h"

int main(int argc, char** argv)
{
    return Vivor::main::runClient(argc, argv);
}
