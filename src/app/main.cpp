// dicesiege: the game's executable.
//
//   parse the command line -> run the balance simulator (many headless battles)
//                          -> run headless (script, bot or a short unattended run)
//                          -> or open the window (the game, or a script shown in it)
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"
#include "app/simulate/Simulator.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "dicesiege: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::HelpText();
        return 0;
    }
    if (parsed.options.simulate) return app::RunSimulation(parsed.options, argv[0], std::cout, std::cerr);
    if (!parsed.options.headless) return app::RunWindow(parsed.options, argv[0], std::cout, std::cerr);
    return app::RunHeadless(parsed.options, argv[0], std::cout, std::cerr);
}
