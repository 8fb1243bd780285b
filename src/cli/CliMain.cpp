#include "CliMain.h"

#include <cstdio>

int RunCli(int argc, char** argv)
{
    (void)argv;
    if (argc < 3) {
        std::fprintf(stderr, "usage: wendax-cli EVENT.evt COMMAND [OPTIONS]\n");
        return 2;
    }
    return 0;
}
