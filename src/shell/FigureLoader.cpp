/*
 * Loads the player's figure and then the computer's in a chain of callbacks: each is made by the
 * factory, published in the root's Variables and polled until it is ready. The player's callback
 * starts the computer figure, whose callback removes the loading cover, sets up the toggles and
 * enters the start screen. One timer id serves both waits, so they must not overlap.
 */
#include "shell/FigureLoader.h"

#include "platform/Clip.h"
#include "platform/ObjectRef.h"
#include "platform/Stage.h"
#include "shell/GameRoot.h"
#include "shell/MascotSwitch.h"
#include "shell/StartScreen.h"

namespace shell {

FigureLoader::FigureLoader(GameRoot& root)
    : root_(root), factory_([&root](const std::string& list) {
          return std::make_unique<Figure>(mascot::ZumbelContext::from(root.rt), list);
      }) {}

void FigureLoader::LoadZumbeles() {
    auto& profile = root_.screens().container(ScreenId::ScreenProfile);
    auto& player = profile.addChild(factory_(kPlayerList));
    root_.Variables.set("QW_ZumbelPlayer", player);
    waitForReady(player, [this] { onPlayerReady(); });
}

void FigureLoader::waitForReady(Figure& figure, std::function<void()> then) {
    // A reference that can be tested, because the figure may be gone by a later tick.
    const platform::ObjectRef<Figure> target(figure);
    pollId_ = root_.Every(kPollMs, [this, target, then = std::move(then)] {
        // A figure taken away while it loads never reports; stop waiting for it.
        if (!target) {
            root_.rt.loop.cancel(pollId_);
            pollId_ = 0;
            return;
        }
        if (target->Mode != mascot::FigureMode::Ready)
            return;
        // The timer is ended and its id cleared before `then` runs: onPlayerReady starts the next
        // wait, which stores a new id in pollId_. Clearing afterwards would cancel that new wait.
        root_.rt.loop.cancel(pollId_);
        pollId_ = 0;
        then();
    });
}

void FigureLoader::onPlayerReady() {
    if (auto* player = root_.playerFigure())
        player->setPosition(250, 0);
    // Loads hidden in storage, off the stage, until onPcReady places it.
    auto& pc = root_.storage().addChild(factory_(kPcList));
    pc.setVisible(false);
    root_.Variables.set("QW_ZumbelPC", pc);
    waitForReady(pc, [this] { onPcReady(); });
}

void FigureLoader::onPcReady() {
    // Looked up again instead of being passed along; if it is gone, the chain stops here and the
    // start screen is not entered.
    auto* pc = root_.pcFigure();
    if (!pc)
        return;
    auto& c = root_.controls;
    if (c.PrepareData)
        root_.park(*c.PrepareData);
    pc->setPosition(428, -107);
    // The stored choice decides both the figure's visibility and the toggles' frame: 1 while
    // shown, 2 while hidden.
    const bool shown = root_.stores.SharedZumbelData->Shown();
    pc->setVisible(shown);
    pc->Speaking = root_.stores.SharedZumbelData->Speaking();
    root_.putOnTop(*pc);
    for (auto* toggle : {c.ShowZumbelNew1Button, c.ShowZumbelNew2Button}) {
        if (!toggle)
            continue;
        toggle->setVisible(true);
        toggle->gotoAndStop(shown ? 1 : 2);
        toggle->addClick("ZumbelShowing", [this] { root_.mascotSwitch().ZumbelShowing(); });
    }
    root_.screens().pageAs<StartScreen>(ScreenId::Screen1).GoToScreen1Plus();
}

} // namespace shell
