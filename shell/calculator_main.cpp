// The calculator program: the desktop application around one run of the calculator.
#include "platform/app/application.h"
#include "resources/program_resources.h"
#include "shell/calculator_program.h"
#include "shell/information_options.h"

int main(int argc, char** argv) {
    if (std::optional<int> answered = shell::AnswerInformationOption(argc, argv)) {
        return *answered;
    }
    platform::UseResources(resources::kCalculatorResources);
    if (!platform::StartApplication(argc, argv)) {
        return 1;
    }
    int exit_code = shell::RunCalculator(platform::StartupShowCommand());
    platform::StopApplication();
    return exit_code;
}
