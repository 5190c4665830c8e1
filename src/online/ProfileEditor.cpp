/*
 * Moves the avatar between the player record, the live player figure and the two picker clips,
 * whose current frames hold the pending flag and picture. ShowRecord and SetAvatar copy the record
 * outward; SaveAvatar copies the frames back, sends the record and redraws the portrait. Picture
 * and part values are stored as frame minus 1 while the flag is stored as its plain frame, so
 * reading and writing must keep the same offsets.
 */
#include "online/ProfileEditor.h"

#include "base/AppContext.h"
#include "mascot/QW_Zumbel.h"
#include "online/AccountState.h"
#include "online/MedalClass.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/Portrait.h"
#include "online/ProfileScreen.h"
#include "online/ProfileValues.h"
#include "online/ServiceAccess.h"
#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/net/ServiceClient.h"

#include <algorithm>

namespace online {

namespace {
constexpr int kDefaultPartFrame = 2;
constexpr int kOwnFigure = 1;
const char* const kReactions[] = {"You_are_good", "U_la_la",     "Uau",
                                  "Ou_dear",      "I_like_this", "Exellent",
                                  "Nice",         "Good_choice", "You_don't_have_the_animations"};
} // namespace

int ProfileEditor::medalFrame(int rating) {
    return medalClass(rating) + 1;
}

std::string ProfileEditor::winPercentage(int won, int lost) {
    // Negative counts are taken as 0, and the 64-bit type keeps the sum and 100 * w from
    // overflowing int. Won 2 and lost 1 give 200 / 3 = 66.
    const long long w = std::max(0, won), total = w + std::max(0, lost);
    return total == 0 ? "0" : std::to_string(100 * w / total);
}

int ProfileEditor::avatarChoice() const {
    const int value = ProfileValues::intOf(screen_.ctx().account.PlayerObject, "Avatar", kOwnFigure);
    const int frames = screen_.ProfileAvatar.totalFrames();
    // Value v is shown on frame v + 1, so a picker of 10 frames accepts 1 to 9; 0 and 10 both fall
    // back to 1.
    return value >= kOwnFigure && value + 1 <= frames ? value : kOwnFigure;
}

void ProfileEditor::SetMedal() {
    screen_.ProfileMedal.gotoAndStop(
        medalFrame(ProfileValues::intOf(screen_.ctx().account.PlayerObject, "Rating", 1000)));
}

void ProfileEditor::ShowRecord() {
    auto& s = screen_;
    const auto& record = s.ctx().account.PlayerObject;
    const auto value = [&](const char* key, int fallback) {
        return ProfileValues::intOf(record, key, fallback);
    };
    s.ProfilePlayerName.setText(ProfileValues::textOf(record, "UserId"));
    s.ProfilePlayerRating.setText(std::to_string(value("Rating", 1000)));
    s.ProfilFlag.gotoAndStop(ProfileValues::choice(value("Flag", 1), s.ProfilFlag.totalFrames()));
    SetMedal();
    const int won = value("Won", 0), lost = value("Lost", 0);
    s.GamesWin.setText(std::to_string(won));
    s.GamesLose.setText(std::to_string(lost));
    s.WinPercentage.setText(winPercentage(won, lost));
    s.ProfileAvatar.gotoAndStop(avatarChoice() + 1);
}

void ProfileEditor::SetAvatar() {
    screen_.portrait().SetAvatar(ProfileValues::partsOf(screen_.ctx().account.PlayerObject));
}

double ProfileEditor::tapX(const platform::DisplayObject& obj) const {
    // The result is in obj's unscaled coordinates: on the picker buttons, scaled to 0.3,
    // kPickerMiddle 400 lies 120 screen units from the button's origin.
    return obj.globalToLocal(screen_.ctx().app.rt.stage.clickPoint()).x;
}

void ProfileEditor::showHolder(bool shown) {
    auto* holder = screen_.ctx().state.ZumbelAvatarPicture;
    if (!holder)
        return;
    holder->setVisible(shown);
    // Adding a child again moves it to the front, above the picker's own art. A holder with
    // another parent keeps its place.
    if (shown && holder->parent() == &screen_.ProfileAvatar)
        screen_.ProfileAvatar.addChild(*holder);
}

void ProfileEditor::say(const std::string& label) {
    screen_.ctx().app.WithPC([&](mascot::QW_Zumbel& f) { f.SpecialAnimation(label); });
}

void ProfileEditor::ChangeZumbelPart(platform::DisplayObject& target) {
    auto& s = screen_;
    int id = -1;
    // A target counts only when its parent and its name carry the same index: Zumbel_Change_3
    // inside ChangeParts[3] gives id 3.
    for (std::size_t n = 0; n < s.ChangeParts.size(); ++n)
        if (s.ChangeParts[n] && target.parent() == s.ChangeParts[n] &&
            target.name() == "Zumbel_Change_" + std::to_string(n))
            id = static_cast<int>(n);
    if (id < 0)
        return;
    if (auto* figure = s.ctx().app.playerFigure())
        figure->ChangePart(id, tapX(target) < 0 ? -1 : 1);
    // Frame 2 stands for the own figure, so a save right after a part tap stores Avatar as 2 - 1 =
    // 1.
    s.ProfileAvatar.gotoAndStop(kPortraitFrame);
}

void ProfileEditor::ChangeZumbelReset() {
    if (auto* figure = screen_.ctx().app.playerFigure())
        for (int k = 0; k < ProfileValues::kParts; ++k)
            figure->ChangeAnimation(k, {kDefaultPartFrame});
}

void ProfileEditor::ChangeZumbelRandom() {
    auto* figure = screen_.ctx().app.playerFigure();
    if (!figure)
        return;
    auto& random = screen_.ctx().app.rt.random;
    for (int k = 0; k < ProfileValues::kParts; ++k) {
        const int count = figure->partFrameCount(k);
        // Frame 1 is left out: with 10 frames and next() below 1 the product is cut to 0 to 8,
        // which gives frames 2 to 10.
        figure->ChangeAnimation(k, {static_cast<int>(random.next() * (count - 1)) + kDefaultPartFrame});
    }
}

void ProfileEditor::ChangeFlag() {
    auto& flag = screen_.ProfilFlag;
    const int last = std::max(1, flag.totalFrames());
    const int frame = flag.currentFrame();
    // A tap left of the middle steps back, any other steps forward, and both ends wrap: of 5
    // frames, back from 1 shows 5.
    if (tapX(screen_.FlagProfileButton) < kPickerMiddle)
        flag.gotoAndStop(frame <= 1 ? last : frame - 1);
    else
        flag.gotoAndStop(frame >= last ? 1 : frame + 1);
}

void ProfileEditor::ChangeAvatar() {
    auto& picker = screen_.ProfileAvatar;
    // The cycle runs from frame 2 to the last, so tapping never lands on frame 1.
    const int last = std::max(kPortraitFrame, picker.totalFrames());
    const int frame = picker.currentFrame();
    if (tapX(screen_.AvatarProfileButton) < kPickerMiddle)
        picker.gotoAndStop(frame <= kPortraitFrame ? last : frame - 1);
    else
        picker.gotoAndStop(frame >= last ? kPortraitFrame : frame + 1);
    showHolder(picker.currentFrame() == kPortraitFrame);
}

void ProfileEditor::SaveAvatar() {
    auto& s = screen_;
    auto& ctx = s.ctx();
    s.PhotoTarget.setVisible(false);
    ctx.app.Delay(kPhotoAgainMs, [this] { ShowPhotoAgain(); });
    auto& profile = ctx.account.PlayerObject.data["Profile"];
    // A missing Profile arrives here as null, and one of another type would make the keyed writes
    // below throw; both become an empty object.
    if (!profile.is_object())
        profile = nlohmann::json::object();
    profile["Flag"] = s.ProfilFlag.currentFrame();
    profile["Avatar"] = s.ProfileAvatar.currentFrame() - 1;
    if (auto* figure = ctx.app.playerFigure())
        for (int k = 0; k < ProfileValues::kParts; ++k)
            // A part whose clip never arrived keeps the value it has.
            if (figure->partClip(k))
                profile[ProfileValues::partKey(k)] = figure->partFrame(k) - 1;
    // The record in memory is changed either way; this decides only whether it is sent.
    if (ctx.account.HasPlayerObject)
        ctx.service.PlayerClient().save(ctx.account.PlayerObject);
    // This has to follow the writes above, because avatarChoice reads the picture choice back from
    // the record.
    CreateAvatarPicture();
    // The product is clamped to 0 to 8 and cut to an index: 0.5 gives 4.495, so entry 4,
    // "I_like_this".
    say(kReactions[static_cast<std::size_t>(std::clamp(ctx.app.rt.random.next() * 8.99, 0.0, 8.0))]);
}

void ProfileEditor::ShowPhotoAgain() {
    screen_.PhotoTarget.setVisible(true);
}

void ProfileEditor::CreateAvatarPicture() {
    auto& o = screen_.ctx().state;
    auto* holder = o.ZumbelAvatarPicture;
    if (!holder)
        return;
    holder->setVisible(false);
    holder->setScale(1);
    o.BMD = screen_.portrait().DrawPortrait();
    if (o.BitMapa) {
        o.BitMapa->setBitmapData(o.BMD);
        holder->addChild(*o.BitMapa);
    }
    holder->setY(kHolderY);
    // With a preset chosen the holder stays hidden but already carries the new drawing, ready for
    // ChangeAvatar to reveal.
    if (avatarChoice() == kOwnFigure)
        showHolder(true);
}

} // namespace online
