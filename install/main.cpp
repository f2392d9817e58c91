// install: puts the calculator and its help file into QUORVANE on a chosen drive.
#include "install/installer.h"

int main(int argc, char** argv) {
    return install::InstallerMain(argc, argv);
}
