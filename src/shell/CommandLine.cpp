/*
 * Turns the argument list into options, a help text or a one-line error, driven by one table of
 * flags. parse splits off an inline value, looks the name up with find, checks whether a value is
 * due and lets the flag's own function store it. The first mistake ends the parse with a fresh
 * result, so options read before it are not handed on.
 */
#include "shell/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace shell {

namespace {

using Options = CommandLine::Options;

// One option: its name, the name of its value (nullptr for a switch), its help line, and how it sets the
// options (false when the value is not acceptable).
struct Flag {
    const char* name;
    const char* value;
    const char* help;
    bool (*apply)(Options& options, const std::string& value);
};

// Accepts a whole, finite, non-negative number and leaves `out` alone otherwise. Comparing ptr
// with the end rejects trailing text such as "12ms"; the isfinite test is needed because
// from_chars also reads "inf" and "nan".
bool parseMs(const std::string& text, double& out) {
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v) || v < 0)
        return false;
    out = v;
    return true;
}

constexpr const char* kHelp = "--help";

// The order here is the order in the help text. The lambdas capture nothing, which lets them
// convert to the plain function pointer in Flag. An option given twice simply stores again, so the
// last one wins.
const Flag kFlags[] = {
    {"--screenshot", "FILE", "draw, save the frame as a picture (FILE) and quit",
     [](Options& o, const std::string& v) {
         o.screenshot = v;
         return !v.empty();
     }},
    {"--after", "MS", "keep running MS milliseconds before the screenshot (default: the first frame)",
     [](Options& o, const std::string& v) { return parseMs(v, o.afterMs); }},
    {"--measure-startup", nullptr, "print the time from entry to the first drawn frame and quit",
     [](Options& o, const std::string&) { return o.measureStartup = true; }},
    {"--frame-stats", nullptr,
     "on leaving, print how long the frames' work took (min, avg, p99, max); each frame then waits for its "
     "drawing to finish, so the figures are whole",
     [](Options& o, const std::string&) { return o.frameStats = true; }},
    {"--service", "HOST:PORT", "the multiplayer service (else VORLIK_SERVICE, else 127.0.0.1:7350)",
     [](Options& o, const std::string& v) {
         o.service = v;
         return !v.empty();
     }},
    {"--service-tls", nullptr, "talk to the service over TLS",
     [](Options& o, const std::string&) { return o.serviceTls = true; }},
    {"--service-ca", "FILE", "trust the service certificates in FILE (implies --service-tls)",
     [](Options& o, const std::string& v) {
         o.serviceCa = v;
         return !v.empty();
     }},
    {kHelp, nullptr, "print these options and quit", [](Options&, const std::string&) { return true; }},
};

const Flag* find(const std::string& name) {
    for (const Flag& f : kFlags)
        if (name == f.name)
            return &f;
    return nullptr;
}

CommandLine::Result error(std::string message) {
    CommandLine::Result r;
    r.outcome = CommandLine::Outcome::Error;
    r.message = "vorlik: " + std::move(message) + " (see vorlik --help)";
    return r;
}

} // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result result;
    bool help = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--name value" or "--name=value".
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // Split at the first '=', so --screenshot=a=b.png gives the value a=b.png. Arguments
        // without a leading "--" are not split.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            inlineValue = true;
        }
        const Flag* flag = find(name);
        if (!flag)
            return error(name.rfind("-", 0) == 0 ? "unknown option " + name : "unexpected argument " + name);
        if (flag->value && !inlineValue) {
            if (i + 1 >= args.size())
                return error(name + " needs a value (" + flag->value + ")");
            // The next argument is taken whatever it looks like: "--screenshot --after" names a
            // file "--after". Advancing i keeps it from being read as an option.
            value = args[++i];
        } else if (!flag->value && inlineValue) {
            return error(name + " takes no value");
        }
        // An empty inline value, as in "--screenshot=", counts as given and is refused here.
        if (!flag->apply(result.options, value))
            return error("bad value for " + name + ": '" + value + "'");
        // Only noted, so later arguments are still checked: "--help --bogus" ends in an error, not
        // in the help text.
        help = help || name == kHelp;
    }
    if (help) {
        result.outcome = Outcome::Help;
        result.message = usage();
    }
    return result;
}

std::string CommandLine::usage() {
    std::string text = "Usage: vorlik [options]\n\nOptions:\n";
    for (const Flag& f : kFlags) {
        std::string left = std::string("  ") + f.name + (f.value ? std::string(" ") + f.value : "");
        // Pads the left column to 24 characters, or to two spaces past a longer entry: 12
        // characters grow to 24, 23 grow to 25.
        left.resize(std::max<std::size_t>(left.size() + 2, 24), ' ');
        text += left + f.help + "\n";
    }
    return text;
}

} // namespace shell
