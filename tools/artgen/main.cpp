// vorlik_artgen <outdir>: draws every clip, synthesizes the sounds and copies the bundled fonts into the
// asset folder. vorlik_artgen --table <assetdir> <out.png> [background [deck [back]]] composes a mock table;
// vorlik_artgen --sheet <out.png> <clip.vclip> [scale [first [last]]] renders a contact sheet of a clip.
#include "ClipBuilder.h"
#include "ContactSheet.h"
#include "FontSet.h"
#include "TablePreview.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

int generate(const fs::path& out) {
    // Creates missing parents too and accepts folders that already exist, so a rerun into the same
    // output works. This must come before the font copies and the generators, which write below
    // it.
    for (const char* dir : {"clips", "sounds", "fonts", "Documents/Parts", "Xml"})
        fs::create_directories(out / dir);
    const fs::path fonts = artgen::FontSet::fontDir();
    // Without overwrite_existing, copy_file would throw on the second run because the target is
    // already there.
    fs::copy_file(fonts / "DejaVuSans.ttf", out / "fonts/MainFont.ttf", fs::copy_options::overwrite_existing);
    fs::copy_file(fonts / "DejaVuSans-Bold.ttf", out / "fonts/MainFont-Bold.ttf",
                  fs::copy_options::overwrite_existing);

    const auto started = std::chrono::steady_clock::now();
    std::mutex lock;
    std::vector<std::string> failures;
    std::vector<std::thread> workers;
    for (const auto& g : artgen::generators()) {
        // Each generator gets its own thread. The entry g is copied into the lambda, while out,
        // lock and failures are shared by reference and must outlive the threads, which the join
        // loop below ensures.
        workers.emplace_back([&out, &lock, &failures, g] {
            // An exception leaving a thread function would terminate the whole process, so it is
            // turned into a message here and the other generators carry on.
            try {
                g.fn(out.string());
            } catch (const std::exception& e) {
                // Several threads may fail at once, and push_back on a shared vector needs the
                // mutex.
                std::lock_guard<std::mutex> guard(lock);
                failures.push_back(std::string(g.name) + ": " + e.what());
            }
        });
    }
    // After the joins no worker is left, so failures can be read without the lock.
    for (auto& w : workers)
        w.join();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    for (const auto& f : failures)
        std::fprintf(stderr, "vorlik_artgen: %s\n", f.c_str());
    std::printf("vorlik_artgen: %zu generators in %lld ms\n", artgen::generators().size(),
                static_cast<long long>(ms));
    // One failed generator is enough for exit code 1, even though the others have finished.
    return failures.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc >= 4 && std::string(argv[1]) == "--sheet") {
            const double scale = argc >= 5 ? std::stod(argv[4]) : 1.0;
            const int first = argc >= 6 ? std::stoi(argv[5]) : 1;
            const int last = argc >= 7 ? std::stoi(argv[6]) : 0;
            // The command line names the PNG first, but render takes the clip first, hence the
            // swapped arguments.
            artgen::ContactSheet::render(argv[3], argv[2], scale, first, last);
            return 0;
        }
        if (argc >= 4 && std::string(argv[1]) == "--table") {
            // Omitted trailing values fall back to 2, 0, 0: "--table out t.png 3" gives background
            // 3, deck 0, back 0.
            artgen::TablePreview::render(argv[2], argv[3], argc >= 5 ? std::stoi(argv[4]) : 2,
                                         argc >= 6 ? std::stoi(argv[5]) : 0,
                                         argc >= 7 ? std::stoi(argv[6]) : 0);
            return 0;
        }
        // A mode with too few arguments, such as "--sheet a.png", also lands here and returns 2,
        // distinct from the 1 used for failures.
        if (argc != 2) {
            std::fprintf(
                stderr,
                "usage: vorlik_artgen <outdir> | --sheet <out.png> <clip.vclip> [scale [first [last]]]\n");
            return 2;
        }
        return generate(argv[1]);
    } catch (const std::exception& e) {
        // Also reached when stoi or stod throws on a non-numeric argument.
        std::fprintf(stderr, "vorlik_artgen: %s\n", e.what());
        return 1;
    }
}
