/*
 * Program entry point: passes the arguments to runApplication and returns its status.
 */
#include "windows/start/application.h"

int main(int argc, char *argv[])
{
    return quenzo::runApplication(argc, argv);
}
