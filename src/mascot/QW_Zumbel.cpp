/*
 * Builds the figure from its part list and then drives it from event-loop timers. The constructor
 * reads the list; loadingTick starts one part at a time, finishPart closes it, and becomeReady
 * follows once LoadingAnimation reaches NumberOfAnimation. The pose and part operations set frames
 * on the clips at once, while Move only fills NewX and NewY, which motionTick empties one step per
 * tick. Those operations and the glide steps raise IsChanged, and idleTick plays a remark only on
 * the visible computer figure and only when nothing has raised it since the tick before.
 */
#include "mascot/QW_Zumbel.h"

#include "mascot/AnimationPlayer.h"
#include "mascot/ClickReactions.h"
#include "mascot/PartList.h"
#include "mascot/PartNumber.h"
#include "mascot/QW_LoaderUniversal.h"
#include "mascot/SpecialAnimationTable.h"
#include "platform/DropShadowFilter.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace mascot {

QW_Zumbel::QW_Zumbel(ZumbelContext context, std::string partListName) : context_(context) {
    ThisObjectXmlLink = std::move(partListName);
    platform::DropShadowFilter shadow;
    shadow.distance = 30;
    shadow.angle = 45;
    shadow.color = 0x000000;
    shadow.alpha = 0.3;
    shadow.blurX = 50;
    shadow.blurY = 20;
    setFilters({shadow});
    Mode = FigureMode::Loading;

    LoaderHolder listHolder;
    QW_LoaderUniversal loader(listHolder, ThisObjectXmlLink);
    if (listHolder.Xml)
        if (auto items = PartList::parse(*listHolder.Xml))
            items_ = std::move(*items);
    // An unknown list name or a document without a Store leaves items_ empty, so the count is 0
    // and the first loading tick makes the figure ready without parts.
    NumberOfAnimation = static_cast<int>(items_.size());

    loadingTimer_ = context_.loop.every(kLoadingTickMs, [this] { loadingTick(); });
    motionTimer_ = context_.loop.every(kMotionTickMs, [this] { motionTick(); });
}

QW_Zumbel::QW_Zumbel(ZumbelContext context, std::string partListName, WithoutParts) : context_(context) {
    ThisObjectXmlLink = std::move(partListName);
    Mode = FigureMode::Ready;
    ready_ = true;
}

QW_Zumbel::~QW_Zumbel() {
    // The repeating timers call into this object without checking that it still exists, so they
    // must be cancelled here; delays armed through after() check the life token instead and may
    // stay armed.
    for (platform::TimerId id : {loadingTimer_, motionTimer_, idleTimer_, giveUpTimer_})
        if (id != 0)
            context_.loop.cancel(id);
    if (loadRequest_ != 0)
        context_.loader.cancel(loadRequest_);
}

// ------------------------------------------------------------------ loading

void QW_Zumbel::loadingTick() {
    if (ready_)
        return;
    if (LoadingAnimation >= NumberOfAnimation) {
        becomeReady();
        return;
    }
    if (!partPending_)
        startPart(LoadingAnimation);
}

void QW_Zumbel::startPart(int number) {
    const PartListItem& item = items_[static_cast<std::size_t>(number)];
    if (static_cast<int>(PartName.size()) <= number)
        PartName.resize(static_cast<std::size_t>(number) + 1);
    PartName[static_cast<std::size_t>(number)] = item.name;
    PartHolder& holder = addChild(std::make_unique<PartHolder>());
    holder.setName(item.name);
    // With a repeated name the later holder replaces the earlier one in this map, while holders_
    // keeps both by number.
    PartArray[item.name] = &holder;
    holders_.push_back(&holder);

    partPending_ = true;
    const std::uint64_t token = ++loadToken_;
    // A clip that neither arrives nor fails is given up after a while, so loading always ends.
    std::weak_ptr<void> life = lifeToken();
    giveUpTimer_ = context_.loop.delay(kGiveUpMs, [this, life, token] {
        if (life.expired())
            return;
        giveUpTimer_ = 0;
        // The request is left to report: its late outcome finds a newer token and is dropped.
        if (token == loadToken_ && partPending_)
            finishPart(token, nullptr);
    });
    if (item.link.empty()) {
        // Even this certain failure goes through the loop, so finishPart does its work outside
        // startPart; it also cancels the give-up timer armed above.
        after(0, [this, token] { finishPart(token, nullptr); });
        return;
    }
    loadRequest_ = context_.loader.load(
        item.link,
        [this, life, token](std::shared_ptr<const platform::ClipData> data) {
            if (!life.expired())
                finishPart(token, std::move(data));
        },
        [this, life, token] {
            if (!life.expired())
                finishPart(token, nullptr);
        });
}

void QW_Zumbel::finishPart(std::uint64_t token, std::shared_ptr<const platform::ClipData> data) {
    // Only the load in progress may finish; one that reports after it was given up is ignored, so no
    // part is ever counted twice.
    if (token != loadToken_ || !partPending_)
        return;
    partPending_ = false;
    loadRequest_ = 0;
    if (giveUpTimer_ != 0) {
        context_.loop.cancel(giveUpTimer_);
        giveUpTimer_ = 0;
    }
    // Parts start one at a time and only when none is pending, so the last holder is the one this
    // load belongs to.
    PartHolder* holder = holders_.back();
    if (data) {
        platform::Clip& clip = holder->addChild(std::make_unique<platform::Clip>(std::move(data)));
        clip.gotoAndStop(2);
        holder->Swf = &clip;
    }
    ++LoadingAnimation;
}

void QW_Zumbel::becomeReady() {
    ready_ = true;
    context_.loop.cancel(loadingTimer_);
    loadingTimer_ = 0;
    Mode = FigureMode::Ready;
    idleTimer_ = context_.loop.every(std::max(1, SpeakingSpeed), [this] { idleTick(); });
    // finishPart left each loaded clip on frame 2, so this pose mainly raises IsChanged, and the
    // first idle tick then passes without a remark.
    ShowAll(std::vector<int>(static_cast<std::size_t>(part::kCount), 2));
    if (isComputer())
        addClick("ClickOnZumbel", [this] { ClickOnZumbel(); });
}

// ------------------------------------------------------------------ ticks

void QW_Zumbel::motionTick() {
    bool applied = false;
    if (!NewX.empty()) {
        setX(x() + NewX.front());
        NewX.pop_front();
        IsChanged = true;
        applied = true;
    }
    if (!NewY.empty()) {
        setY(y() + NewY.front());
        NewY.pop_front();
        IsChanged = true;
        applied = true;
    }
    // Moving lasts until the first tick that finds both queues empty; a glide during loading
    // shifts the figure but leaves Mode at Loading.
    if (Mode == FigureMode::Ready && applied)
        Mode = FigureMode::Moving;
    else if (Mode == FigureMode::Moving && !applied)
        Mode = FigureMode::Ready;
}

void QW_Zumbel::idleTick() {
    bringComputerToFront();
    if (isComputer() && visible() && !IsChanged)
        SpecialAnimation("Recreation");
    else
        IsChanged = false;
}

void QW_Zumbel::bringComputerToFront() {
    if (isComputer())
        bringToFront();
}

// ------------------------------------------------------------------ parts

platform::Clip* QW_Zumbel::partClip(int part) const {
    // holders_ grows as parts start, so during loading a later part's number can be below
    // NumberOfAnimation and still have no holder.
    if (part < 0 || part >= NumberOfAnimation || part >= static_cast<int>(holders_.size()))
        return nullptr;
    return holders_[static_cast<std::size_t>(part)]->Swf;
}

int QW_Zumbel::partFrame(int part) const {
    const platform::Clip* c = partClip(part);
    return c ? c->currentFrame() : 0;
}

int QW_Zumbel::partFrameCount(int part) const {
    const platform::Clip* c = partClip(part);
    return c ? c->totalFrames() : 0;
}

// Only ChangeAnimation passes true: with Speaking off it cannot put the hand on frame 128, but a
// ShowAll pose still can.
bool QW_Zumbel::gateLets(int part, int frame, bool isChangeAnimation) const {
    if (part == part::kMouth)
        return Speaking;
    if (part == part::kHand)
        return !(isChangeAnimation && frame == 128 && !Speaking);
    return !BlockCap;
}

void QW_Zumbel::ShowAll(const std::vector<int>& pose) {
    const std::size_t n = std::min(pose.size(), static_cast<std::size_t>(std::max(0, NumberOfAnimation)));
    for (std::size_t i = 0; i < n; ++i) {
        const int part = static_cast<int>(i);
        platform::Clip* clip = partClip(part);
        if (!clip)
            continue;
        // Read as unsigned, so -1 exceeds every frame count and asks for a random look.
        std::uint32_t v = static_cast<std::uint32_t>(pose[i]);
        const auto count = static_cast<std::uint32_t>(clip->totalFrames());
        if (v > count) {
            // For r from 0 up to but not including 1, the cap lands on 2 to 76; another part with
            // 10 frames gets r * 8.99 + 2, cut down to 2 to 10.
            const double r = random().next();
            v = part == part::kCap ? static_cast<std::uint32_t>(r * 74.99 + 2)
                                   : static_cast<std::uint32_t>(r * (count - 1.01) + 2);
        }
        if (v == 1)
            v = 2;
        const int frame = static_cast<int>(v);
        if (v != 0 && frame != clip->currentFrame() && gateLets(part, frame, false))
            clip->gotoAndStop(frame);
    }
    IsChanged = true;
}

void QW_Zumbel::ChangeAnimation(int part, const std::vector<int>& frames) {
    platform::Clip* clip = partClip(part);
    if (!clip)
        return;
    std::vector<int> kept;
    for (int f : frames)
        if (f > 1 && f <= clip->totalFrames())
            kept.push_back(f);
    if (kept.empty())
        return;
    const int pick = kept[static_cast<std::size_t>(random().pick(static_cast<int>(kept.size())))];
    if (gateLets(part, pick, true)) {
        // Passing through frame 1 makes a frame change even when the pick is the frame already
        // showing.
        clip->gotoAndStop(1);
        clip->gotoAndStop(pick);
    }
    IsChanged = true;
}

void QW_Zumbel::ChangePart(int part, int value) {
    platform::Clip* clip = partClip(part);
    if (!clip)
        return;
    const int current = clip->currentFrame();
    const int last = clip->totalFrames();
    // On a clip of 5 frames, 1 takes frame 5 to 2 and -1 takes frame 2 to 5, so stepping skips
    // frame 1. gateLets is not asked here, so BlockCap and Speaking do not hold this change back.
    if (value == -1)
        clip->gotoAndStop(current > 2 ? current - 1 : last);
    else if (value == 1)
        clip->gotoAndStop(current >= last ? 2 : current + 1);
    else if (value >= 2 && value <= last)
        clip->gotoAndStop(value);
    IsChanged = true;
}

void QW_Zumbel::Move(double tx, double ty, int steps) {
    // The old queue goes first, so a call with steps at 0 or below just stops a running glide.
    NewX.clear();
    NewY.clear();
    steps = std::min(steps, kMaxGlideSteps);
    if (steps <= 0)
        return;
    // The steps are offsets added to the position: going from x 100 to 200 in 4 steps queues 25
    // four times.
    const double sx = (tx - x()) / steps, sy = (ty - y()) / steps;
    for (int i = 0; i < steps; ++i) {
        NewX.push_back(sx);
        NewY.push_back(sy);
    }
}

// ------------------------------------------------------------------ remarks and taps

void QW_Zumbel::SpecialAnimation(const std::string& actionName) {
    bringComputerToFront();
    const int id = random().pick(SpecialAnimationTable::kRecreationIds);
    after(kDispatchMs, [this, actionName, id] { AnimationPlayer(*this).dispatch(actionName, id); });
}

void QW_Zumbel::ClickOnZumbel() {
    if (isComputer())
        ClickReactions(*this).react();
}

void QW_Zumbel::after(double ms, std::function<void()> fn) {
    std::weak_ptr<void> life = lifeToken();
    // The weak pointer tells whether the figure still exists without keeping it alive; fn itself
    // may hold a raw this.
    context_.loop.delay(ms, [life, fn = std::move(fn)] {
        if (!life.expired())
            fn();
    });
}

} // namespace mascot
