// wendax-gen: writes a synthetic regatta into a folder.
//   wendax-gen FOLDER            26 fleets of 120 boats, 30 races (regatta.evt)
//   wendax-gen FOLDER --single   one fleet of 500 boats, 40 races (single.evt)
#include "RegattaGenerator.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 2 || (argc > 2 && std::strcmp(argv[2], "--single") != 0)) {
        std::fprintf(stderr, "usage: wendax-gen FOLDER [--single]\n");
        return 2;
    }
    bool single = argc > 2;
    std::string path = RegattaGenerator::Write(argv[1], single ? "single" : "regatta",
                                               single ? RegattaGenerator::SingleFleet() : RegattaGenerator::Regatta());
    if (path.empty()) {
        std::fprintf(stderr, "wendax-gen: cannot write into %s\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}
