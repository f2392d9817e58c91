// install: puts the calculator and its help file into QUORVANE on a chosen drive.
#include "install/installer.h"
#include "resources/program_resources.h"

int main(int argc, char** argv) {
    platform::UseResources(resources::kInstallerResources);
    return install::InstallerMain(argc, argv);
}
