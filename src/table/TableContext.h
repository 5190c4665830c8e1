#pragma once

#include <functional>

namespace platform {
class Clip;
}
namespace base {
struct AppContext;
class LayoutTables;
struct MatchSettings;
class SceneSteps;
struct Sounds;
} // namespace base

namespace table {

struct TableState;

// What the tables see of the app: their own state, the chosen match, the layout tables, the sounds, what
// every subsystem shares (settings, stores, runtime, figures, timers, ads), the mascot's timed remarks, the
// mascot toggle and the ways out to other screens. GameRoot builds it once and owns everything it refers
// to; a new need of the tables gets a field here, never a way back to GameRoot.
struct TableContext {
    TableState& table;
    base::MatchSettings& match;
    const base::LayoutTables& layout;
    base::Sounds& sounds;
    base::AppContext& app;
    base::SceneSteps& scenes;

    // The shared mascot toggle the two-player table shows (frame 1 shown, 2 hidden), and the switch every
    // toggle follows.
    struct MascotToggle {
        // The toggle; null before start-up makes it.
        std::function<platform::Clip*()> button;
        // The frame the toggle shows for the figure's current state.
        std::function<int()> frame;
        // Shows or hides the figure (the toggle's tap).
        std::function<void()> ZumbelShowing;
        // Registers another toggle (the four-player table's) so every switch flips it too.
        std::function<void(platform::Clip&)> add;
    } mascotToggle;

    // Leaving to another screen (or entering the two-player table).
    struct Exits {
        std::function<void()> MainMenu;
        std::function<void()> Tournament;
        std::function<void()> TwoPlayerTable;
    } exits;
};

} // namespace table
