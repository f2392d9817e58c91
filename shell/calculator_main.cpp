// The calculator program: the desktop application around one run of the calculator.
#include "platform/app/application.h"
#include "resources/program_resources.h"
#include "shell/calculator_program.h"

int main(int argc, char** argv) {
    platform::UseResources(resources::kCalculatorResources);
    platform::StartApplication(argc, argv);
    int exit_code = shell::RunCalculator(platform::StartupShowCommand());
    platform::StopApplication();
    return exit_code;
}
