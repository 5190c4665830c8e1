#pragma once

#include <string>
#include <vector>

namespace shell {

// The game's command line: the options for headless checks, declared once in one table that both the
// parser and --help read, so an option cannot be parsed without being listed or listed without being parsed.
// Anything the table does not know is refused with a message instead of being ignored.
class CommandLine {
  public:
    struct Options {
        std::string screenshot; // empty: no screenshot
        double afterMs = 0;
        bool measureStartup = false;
        bool frameStats = false;
        // The multiplayer service, as given; the online part reads and checks them.
        std::string service;
        bool serviceTls = false;
        std::string serviceCa;
    };
    enum class Outcome { Run, Help, Error };
    struct Result {
        Outcome outcome = Outcome::Run;
        Options options;
        // For Help the usage text, for Error what was wrong (one line); empty for Run.
        std::string message;
    };

    // args without the program name.
    static Result parse(const std::vector<std::string>& args);
    // Every option with its value and what it does.
    static std::string usage();
};

} // namespace shell
